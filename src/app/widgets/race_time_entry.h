#pragma once
// The masked race time box "h:mm:ss.cc" of the pace calculator: one digit typed
// over at a time, starting where the race distance says (rules in
// athlete/pace_calculator.h).
#include <QLineEdit>
#include <functional>

#include "athlete/pace_calculator.h"

namespace trondavel {

class RaceTimeBox : public QLineEdit {
    Q_OBJECT
public:
    // `metres` gives the race distance when the box is entered.
    explicit RaceTimeBox(std::function<double()> metres, QWidget* parent = nullptr);

    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);
    const RaceTimeMask& mask() const { return mask_; }

signals:
    void timeEdited(const QString& text);
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void showMask();

    RaceTimeMask mask_;
    std::function<double()> metres_;
    // The click that brought the focus does not move the caret again.
    bool focusingClick_ = false;
};

}  // namespace trondavel
