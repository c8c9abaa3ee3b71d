#pragma once
// The masked race time box "h:mm:ss.cc" of the pace calculator: one digit typed
// over at a time, starting where the race distance says (rules in
// athlete/pace_calculator.h).
#include <functional>

#include "athlete/pace_calculator.h"
#include "widgets/time_entry.h"

namespace trondavel {

class RaceTimeBox : public MaskedEntryBox {
    Q_OBJECT
public:
    // `metres` gives the race distance when the box is entered.
    explicit RaceTimeBox(std::function<double()> metres, QWidget* parent = nullptr);

    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);
    const RaceTimeMask& mask() const { return mask_; }

protected:
    QString maskText() const override { return mask_.text(); }
    int maskCaret() const override { return mask_.caret(); }
    bool maskTypeDigit(int digit) override { return mask_.typeDigit(digit); }
    void maskForward() override { mask_.arrowForward(); }
    void maskBackward() override { mask_.arrowBackward(); }
    void maskOtherKey() override { mask_.otherKey(); }

    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RaceTimeMask mask_;
    std::function<double()> metres_;
    // The click that brought the focus does not move the caret again.
    bool focusingClick_ = false;
};

}  // namespace trondavel
