#pragma once
// The about box: a borderless window with the product name, the version and a
// close picture. It is not modal; a click on the close picture or on the
// background picture closes it, and so does Esc.
#include <QWidget>

class QLabel;
class QToolButton;

namespace trondavel {

class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QToolButton* closeButton() const { return close_; }
    QLabel* versionLabel() const { return version_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* background_ = nullptr;
    QLabel* version_ = nullptr;
    QToolButton* close_ = nullptr;
};

// Shows the about box centred on the screen (one at a time) and returns it.
AboutBox* showAboutBox();

}  // namespace trondavel
