#pragma once
// FrmLista (the athlete's routes) and FrmListaFuerza (the athlete's strength
// circuits): a list of named entries with a description and a number each, kept
// with the athlete.
#include <QDialog>

#include "model/model.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace trondavel {

class AthleteListDialog : public QDialog {
    Q_OBJECT
public:
    QListWidget* list() const { return list_; }

protected:
    struct Texts {
        QString objectName, caption, listLabel, descriptionLabel, nameLabel, numberLabel, numberAfter, viewButton;
        bool helpButton = false;
        QString viewEntry;   // the registry entry of the "Ver" report
        int helpTopic = -1;  // the help page of "Ayuda"
    };
    AthleteListDialog(Stores& stores, const Texts& texts, QWidget* parent);

    // Rows shown in the list, in list order.
    virtual QStringList names() const = 0;
    // Entry i (1-based) into the boxes.
    virtual void showEntry(int index) = 0;
    // Adds from the boxes; false (after the messages) when refused.
    virtual bool add() = 0;
    virtual bool modify(int index) = 0;
    virtual void remove(int index) = 0;
    // Leaving the number box; false when its text is refused.
    virtual bool checkNumberBox() = 0;
    // Where the focus goes after an entry was added.
    virtual QWidget* focusAfterAdd() const = 0;
    virtual QWidget* focusAfterModify() const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void rebuild();
    void clearBoxes();
    int selected() const;  // 1-based, 0 = none
    void focusBox(const QString& objectName);

    Stores& stores_;
    QListWidget* list_ = nullptr;
    QTextEdit* description_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* number_ = nullptr;
};

class RouteListDialog : public AthleteListDialog {
    Q_OBJECT
public:
    explicit RouteListDialog(Stores& stores, QWidget* parent = nullptr);

protected:
    QStringList names() const override;
    void showEntry(int index) override;
    bool add() override;
    bool modify(int index) override;
    void remove(int index) override;
    bool checkNumberBox() override;
    QWidget* focusAfterAdd() const override;
    QWidget* focusAfterModify() const override;
};

class CircuitListDialog : public AthleteListDialog {
    Q_OBJECT
public:
    explicit CircuitListDialog(Stores& stores, QWidget* parent = nullptr);

protected:
    QStringList names() const override;
    void showEntry(int index) override;
    bool add() override;
    bool modify(int index) override;
    void remove(int index) override;
    bool checkNumberBox() override;
    QWidget* focusAfterAdd() const override;
    QWidget* focusAfterModify() const override;
};

}  // namespace trondavel
