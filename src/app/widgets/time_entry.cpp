/*
 * Wraps a line edit whose text is driven only by a TimeMask. Keys go to the mask, and showMask
 * copies the mask's text and selects the single character at the caret. timeEdited is emitted only
 * when a digit or colon changes the mask. entered and left ignore focus changes caused by window
 * activation or popups.
 */
#include "widgets/time_entry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trondavel {

TimeEntryBox::TimeEntryBox(TimeMask::Kind kind, QWidget* parent) : QLineEdit(parent), mask_(kind) {
    setText(mask_.text());
    // The box never holds more characters than the empty mask text.
    setMaxLength(mask_.emptyText().size());
    switch (kind) {
    case TimeMask::Kind::HoursMinutesSeconds: setToolTip(QStringLiteral("h:mm:ss")); break;
    case TimeMask::Kind::MinutesSeconds:
    case TimeMask::Kind::LevelPace: setToolTip(QStringLiteral("mm:ss")); break;
    case TimeMask::Kind::TestStartPace:
    case TimeMask::Kind::TestPace: setToolTip(QStringLiteral("m:ss")); break;
    }
}

void TimeEntryBox::setTime(const QString& text) {
    mask_.setText(text);
    showMask();
}

void TimeEntryBox::showMask() {
    if (QLineEdit::text() != mask_.text()) QLineEdit::setText(mask_.text());
    // Selecting the one character at the caret shows which digit the next key types over.
    if (hasFocus()) setSelection(mask_.caret(), 1);
}

void TimeEntryBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Moving on in the window and closing it stay with the window.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Tab, Esc and shortcut keys go to QLineEdit, which passes them to the window.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    // Every other key is consumed here and never reaches QLineEdit, so the text changes only
    // through the mask.
    event->accept();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool changed = mask_.typeDigit(key - Qt::Key_0);
        showMask();
        if (changed) emit timeEdited(mask_.text());
        return;
    }
    if (key == Qt::Key_Colon || event->text() == QStringLiteral(":")) {
        const bool changed = mask_.typeColon();
        showMask();
        if (changed) emit timeEdited(mask_.text());
        return;
    }
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        mask_.arrowForward();
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        mask_.arrowBackward();
    } else if (!event->text().isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        mask_.otherKey();
    }
    showMask();
}

void TimeEntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The mask is re-entered on every focus-in, but entered is emitted only for real entries.
    mask_.enter();
    showMask();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) emit entered();
}

void TimeEntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) emit left();
}

void TimeEntryBox::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    event->accept();
}

void TimeEntryBox::mouseReleaseEvent(QMouseEvent* event) {
    // Every release re-enters the mask, including the release of the click that brought the focus.
    mask_.enter();
    showMask();
    event->accept();
}

// Double clicks, the context menu and input-method text are swallowed so they cannot select or
// insert text outside the mask.
void TimeEntryBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void TimeEntryBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TimeEntryBox::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

}  // namespace trondavel
