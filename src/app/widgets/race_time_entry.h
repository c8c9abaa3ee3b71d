#pragma once
// The masked race time box "h:mm:ss.cc" of the pace calculator: one digit typed
// over at a time, starting where the race distance says (rules in
// athlete/pace_calculator.h).
#include <functional>

#include "athlete/pace_calculator.h"
#include "widgets/time_entry.h"

namespace trondavel {

class RaceTimeBox : public MaskBoundBox<RaceTimeMask> {
    Q_OBJECT
public:
    // `metres` gives the race distance when the box is entered.
    explicit RaceTimeBox(std::function<double()> metres, QWidget* parent = nullptr);

    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<double()> metres_;
    // The click that brought the focus does not move the caret again.
    bool focusingClick_ = false;
};

}  // namespace trondavel
