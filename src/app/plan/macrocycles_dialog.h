/*
 * Declares the modal macrocycle editor, whose add, acceptEntry and remove actions are public as
 * well as wired to its buttons.
 */
#pragma once
// `FrmMacrociclos`: lists, adds, changes and deletes the campaign's macrocycles.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace trondavel {

struct AppContext;

class MacrocyclesDialog : public QDialog {
    Q_OBJECT
public:
    MacrocyclesDialog(AppContext& app, QWidget* parent);

    // Set by add(); cleared by select() and by a successful acceptEntry().
    bool isAdding() const { return adding_; }
    int selectedIndex() const { return selected_; }  // 1-based, 0 = none
    void add();
    void acceptEntry();
    void remove();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void setEditing(bool on);
    void select(int row);

    AppContext& app_;
    bool adding_ = false;
    int selected_ = 0;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* first_ = nullptr;
    QComboBox* last_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* accept_ = nullptr;
    QToolButton* remove_ = nullptr;
    QToolButton* exit_ = nullptr;
};

}  // namespace trondavel
