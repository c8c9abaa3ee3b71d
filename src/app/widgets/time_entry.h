#pragma once
// The masked time entry boxes: one digit selected at a time and typed over. The
// unit editors' "h:mm:ss" and "mm:ss" boxes and the pace boxes follow the rules
// of units/time_mask.h; the race time box of the pace calculator those of
// athlete/pace_calculator.h.
#include <QLineEdit>
#include <utility>

#include "units/time_mask.h"

namespace trondavel {

// What the boxes share: digits and colons go to the mask, arrows walk its caret,
// other keys bring back its last valid text, Return is reported; Tab, Esc and
// shortcuts stay with the window.
class MaskedEntryBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // A key changed the text; the text is valid.
    void timeEdited(const QString& text);
    // Return or Enter was pressed in the box.
    void enterPressed();

protected:
    virtual QString maskText() const = 0;
    virtual int maskCaret() const = 0;
    // Returns true when the text changed.
    virtual bool maskTypeDigit(int digit) = 0;
    // A colon typed; returns true when the text changed.
    virtual bool maskTypeColon() = 0;
    virtual void maskForward() = 0;
    virtual void maskBackward() = 0;
    virtual void maskOtherKey() = 0;
    // The mask's text in the box, its caret's character selected.
    void showMask();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// A box bound to a mask with the operations of TimeMask.
template <class Mask>
class MaskBoundBox : public MaskedEntryBox {
public:
    template <class... Args>
    explicit MaskBoundBox(QWidget* parent, Args&&... maskArgs)
        : MaskedEntryBox(parent), mask_(std::forward<Args>(maskArgs)...) {}
    const Mask& mask() const { return mask_; }

protected:
    QString maskText() const override { return mask_.text(); }
    int maskCaret() const override { return mask_.caret(); }
    bool maskTypeDigit(int digit) override { return mask_.typeDigit(digit); }
    bool maskTypeColon() override { return mask_.typeColon(); }
    void maskForward() override { mask_.arrowForward(); }
    void maskBackward() override { mask_.arrowBackward(); }
    void maskOtherKey() override { mask_.otherKey(); }

    Mask mask_;
};

class TimeEntryBox : public MaskBoundBox<TimeMask> {
    Q_OBJECT
public:
    explicit TimeEntryBox(TimeMask::Kind kind, QWidget* parent = nullptr);

    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);

signals:
    // The box lost the focus to another control of its window.
    void left();
    // The box received the focus.
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace trondavel
