/*
 * A QLineEdit that, while masked_, sends every key, focus and mouse event into a RaceTimeMask and
 * shows the mask's text with its walking character selected; when not masked, events go to
 * QLineEdit as usual. showMask is the one place the widget's text and selection follow the mask.
 * Tab, Backtab and Ctrl or Alt keys always reach QLineEdit, while Enter, Esc and, when set, the
 * vertical arrows become signals for the owning window. focusInEvent sets focusByPress_ and
 * mouseReleaseEvent clears it, so that a click which brings the focus does not also take a click
 * step.
 */
#include "competitions/race_time_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace trondavel {

RaceTimeBox::RaceTimeBox(QWidget* parent) : QLineEdit(parent) {
    // The box shows the mask's own starting text, so it is never blank before setTime.
    setText(mask_.text());
    setToolTip(QStringLiteral("h:mm:ss,cc"));
    setMouseTracking(true);
}

void RaceTimeBox::setTime(const QString& text) {
    mask_.setText(text);
    // In free mode only the mask changes; the shown text stays as it is.
    if (masked_) showMask();
}

void RaceTimeBox::setMasked(bool masked) {
    masked_ = masked;
    setToolTip(masked ? QStringLiteral("h:mm:ss,cc") : QString());
}

void RaceTimeBox::showMask() {
    if (QLineEdit::text() != mask_.text()) QLineEdit::setText(mask_.text());
    // The character is selected only while the box has the focus.
    if (hasFocus()) setSelection(mask_.position(), 1);
}

void RaceTimeBox::enterWithKey(const QString& keyText) {
    if (masked_) {
        // Entering with a key starts from the blank pattern, so the old time is replaced rather
        // than edited; the mask then walks to start_ before a leading digit is typed.
        mask_.setText(raceTimePattern());
        mask_.enter(start_);
        showMask();
        if (!keyText.isEmpty() && keyText.front().isDigit()) {
            mask_.typeDigit(keyText.front().digitValue());
            showMask();
            emit timeEdited(mask_.text());
        }
        return;
    }
    // In free mode the key's text replaces the contents and the caret goes to its end.
    setText(keyText);
    setCursorPosition(static_cast<int>(keyText.size()));
}

bool RaceTimeBox::typeKey(int key, const QString& text) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_0 to Key_9 become the digits 0 to 9, and timeEdited is emitted only when the mask
        // reports a change.
        const bool changed = mask_.typeDigit(key - Qt::Key_0);
        showMask();
        if (changed) emit timeEdited(mask_.text());
        return true;
    }
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        mask_.arrowForward();
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        mask_.arrowBackward();
    } else if (!text.isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        mask_.otherKey();
    }
    showMask();
    return true;
}

void RaceTimeBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Checked before keyTyped, so focus moves and shortcuts neither count as typing nor reach the
    // mask.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    emit keyTyped();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Esc is taken only when something listens to escapePressed; otherwise it is ignored so
        // that it reaches the dialog.
        if (isSignalConnected(QMetaMethod::fromSignal(&RaceTimeBox::escapePressed))) {
            event->accept();
            emit escapePressed();
        } else {
            event->ignore();  // the dialog's own Esc
        }
        return;
    }
    // Tested before the masked check, so the vertical arrows leave the box in free mode too.
    if (verticalLeave_ && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        event->accept();
        emit rowStep(key == Qt::Key_Up ? -1 : 1);
        return;
    }
    if (!masked_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    typeKey(key, event->text());
}

void RaceTimeBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!masked_) return;
    // Coming back from another window or a popup keeps the mask's position and only redraws it.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        showMask();
        return;
    }
    // Read by the following mouseReleaseEvent.
    focusByPress_ = event->reason() == Qt::MouseFocusReason;
    mask_.enter(start_);
    showMask();
}

void RaceTimeBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) emit left();
}

void RaceTimeBox::mousePressEvent(QMouseEvent* event) {
    if (!masked_) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    // A press only gives the focus and never moves the caret; the click step waits for the
    // release.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    event->accept();
}

void RaceTimeBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!masked_) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // The click that brought the focus has already taken the first step.
    if (!focusByPress_) mask_.click();
    focusByPress_ = false;
    showMask();
    event->accept();
}

void RaceTimeBox::mouseMoveEvent(QMouseEvent* event) {
    if (!masked_) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    // Moving over the box selects the walking character again.
    if (hasFocus()) setSelection(mask_.position(), 1);
    event->accept();
}

void RaceTimeBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Swallowed in masked mode, like the context menu and input-method events below, so the text
    // can only change through the mask.
    if (!masked_) QLineEdit::mouseDoubleClickEvent(event);
    else event->accept();
}

void RaceTimeBox::contextMenuEvent(QContextMenuEvent* event) {
    if (!masked_) QLineEdit::contextMenuEvent(event);
    else event->accept();
}

void RaceTimeBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!masked_) QLineEdit::inputMethodEvent(event);
    else event->accept();
}

}  // namespace trondavel
