#pragma once
// What the unit editor windows and the two lists share: the frame of a unit
// editor (title, subtitle, side label, "Aceptar", "Cancelar", "Ayuda"), labelled
// rows with accessible names, and carrying out an editor step's outcome through
// the dialog service.
#include <QDialog>
#include <QString>
#include <functional>

#include "units/unit_editor.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace trondavel {
class TimeEntryBox;
}

namespace trondavel {

struct AppContext;

// Shows the outcome's messages, moves the focus and closes the dialog when the
// outcome says so (accept() or reject()).
void carryOut(QDialog* dialog, const Outcome& outcome);

// Runs `action` when the widget loses the focus to another control of its window
// (not to a message box) and `enter` on Return or Enter in it.
void onLeave(QWidget* widget, std::function<void()> action);
void onEnterKey(QWidget* widget, std::function<void()> action);

// A label for a control: buddy, accessible name and objectName "Label" + control.
QLabel* labelFor(QWidget* control, const QString& text);
// A line edit / combo / label with its objectName.
QLineEdit* namedLineEdit(const QString& name, QWidget* parent);
QComboBox* namedCombo(const QString& name, QWidget* parent, const QString& accessibleName);
QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent);
QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent);
// Sets a box's text without the box reporting an edit.
void setTextQuietly(QLineEdit* edit, const QString& text);
// Fills a level list with the seven level names (no header row).
void fillLevels(QComboBox* combo, const Settings& settings);
// Row of a level list (levels 1..7 at index 0..6), -1 for none.
inline int levelIndex(int level) { return level >= 1 && level <= 7 ? level - 1 : -1; }

// The frame of a unit editor: title and subtitle on top, a content grid, the side
// label and the three buttons at the foot. Closing the window counts as "Cancelar".
class UnitDialogFrame : public QDialog {
    Q_OBJECT
public:
    UnitDialogFrame(const QString& objectName, const QString& caption, const QString& title, const QString& subtitle,
                    PlanSide side, QWidget* parent);

    QGridLayout* grid() const { return grid_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* cancelButton() const { return cancel_; }
    // "Ayuda" opens this help topic's page (enabled when the page can be opened).
    void setHelpTopic(int topic);

    void reject() override;
    // True once the dialog is closing: late events change nothing.
    bool isClosing() const { return closing_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Esc cancels; its release does not reach the window below.
    void keyPressEvent(QKeyEvent* event) override;
    // "Aceptar" and "Cancelar" of the editor; onCancel runs once, for every way of closing.
    virtual void onAccept() = 0;
    virtual void onCancel() = 0;
    // Closes without running onCancel (after an accepted or cancelled outcome).
    void finish(const Outcome& outcome);
    // Shows the editor's state in the controls.
    virtual void sync() = 0;
    // A box in column 1 of `row` (spanning `span` columns) with its label in column
    // 0; every edit of the box is reported to `edited`.
    QLineEdit* addTextRow(int row, const QString& name, const QString& label,
                          std::function<void(const QString&)> edited, int span = 1);
    TimeEntryBox* addMinutesSecondsRow(int row, const QString& name, const QString& label,
                                       std::function<void(const QString&)> edited);
    // Runs one editor step (unless the dialog is closing), shows the new state and
    // carries out the outcome.
    template <class F>
    void act(F&& stepFn) {
        if (closing_) return;
        const Outcome outcome = stepFn();
        sync();
        finish(outcome);
    }

private:
    QGridLayout* grid_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
    bool closing_ = false;
};

}  // namespace trondavel
