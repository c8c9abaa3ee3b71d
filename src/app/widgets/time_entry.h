#pragma once
// The masked time entry box of the unit editors ("h:mm:ss" or "mm:ss", typed over
// one selected digit at a time, or typed whole as it is shown) and of the pace
// boxes (the rules live in units/time_mask.h).
#include <QLineEdit>

#include "units/time_mask.h"

namespace trondavel {

class TimeEntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeEntryBox(TimeMask::Kind kind, QWidget* parent = nullptr);

    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);
    const TimeMask& mask() const { return mask_; }

signals:
    // A key changed the text; the text is valid.
    void timeEdited(const QString& text);
    // The box lost the focus to another control of its window.
    void left();
    // Return or Enter was pressed in the box.
    void enterPressed();
    // The box received the focus.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void showMask();

    TimeMask mask_;
};

}  // namespace trondavel
