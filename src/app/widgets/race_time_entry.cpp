#include "widgets/race_time_entry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trondavel {

RaceTimeBox::RaceTimeBox(std::function<double()> metres, QWidget* parent)
    : QLineEdit(parent), metres_(std::move(metres)) {
    setText(mask_.text());
    setMaxLength(static_cast<int>(RaceTimeMask::emptyText().size()));
    setToolTip(QStringLiteral("h:mm:ss.cc"));
}

void RaceTimeBox::setTime(const QString& text) {
    mask_.setText(text);
    showMask();
}

void RaceTimeBox::showMask() {
    if (QLineEdit::text() != mask_.text()) QLineEdit::setText(mask_.text());
    if (hasFocus()) setSelection(mask_.caret(), 1);
}

void RaceTimeBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    event->accept();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool changed = mask_.typeDigit(key - Qt::Key_0);
        showMask();
        if (changed) emit timeEdited(mask_.text());
        return;
    }
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        mask_.arrowForward();
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        mask_.arrowBackward();
    else if (!event->text().isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        mask_.otherKey();
    showMask();
}

void RaceTimeBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        mask_.enter(metres_ ? metres_() : 0.0);
    showMask();
}

void RaceTimeBox::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus()) {
        focusingClick_ = true;
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void RaceTimeBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!focusingClick_) mask_.click();
    focusingClick_ = false;
    showMask();
    event->accept();
}

void RaceTimeBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void RaceTimeBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void RaceTimeBox::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

}  // namespace trondavel
