/*
 * Drives the pace calculator's race time box through its RaceTimeMask. When the box is entered, it
 * passes the race distance from metres_ to the mask, or 0 when no callback is set. The click that
 * gives the box focus does not also count as a caret click.
 */
#include "widgets/race_time_entry.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace trondavel {

RaceTimeBox::RaceTimeBox(std::function<double()> metres, QWidget* parent)
    : MaskBoundBox<RaceTimeMask>(parent), metres_(std::move(metres)) {
    setText(mask_.text());
    setMaxLength(static_cast<int>(RaceTimeMask::emptyText().size()));
    setToolTip(QStringLiteral("h:mm:ss.cc"));
}

void RaceTimeBox::setTime(const QString& text) {
    mask_.setText(text);
    showMask();
}

void RaceTimeBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Regaining focus after a message box or menu does not re-enter the mask, so the caret stays
    // put.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        mask_.enter(metres_ ? metres_() : 0.0);
    showMask();
}

void RaceTimeBox::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus()) {
        // The release of this same click then skips mask_.click().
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

}  // namespace trondavel
