#pragma once
// The list of training types shown under an empty slot; the 1-based row picked
// is the TypeCode.
#include <QListWidget>

namespace trondavel {

class TypeChooser : public QListWidget {
    Q_OBJECT
public:
    TypeChooser(const QString& objectName, QWidget* parent);
    void fill(const QStringList& rows);
    // Width that shows every row whole, at least `minimum` pixels.
    int widthFor(int minimum) const;

signals:
    void rowChosen(int row);  // 1-based

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace trondavel
