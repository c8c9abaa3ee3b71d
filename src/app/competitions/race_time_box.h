#pragma once
// The masked race-time box "0:00:00,00" of the competition dialog and the
// best-marks editors (the rules live in competitions/race_time.h). The best-marks
// editors also take free text (the year column) and hand the up and down arrows,
// Enter and Esc to their table.
#include <QLineEdit>

#include "competitions/race_time.h"

namespace trondavel {

class RaceTimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit RaceTimeBox(QWidget* parent = nullptr);

    // Where the caret starts walking the next time the box is entered.
    void setStart(int start) { start_ = start; }
    // Sets the text from the program (no timeEdited signal).
    void setTime(const QString& text);
    const RaceTimeMask& mask() const { return mask_; }
    // Free text instead of the mask (the year column of the best marks).
    void setMasked(bool masked);
    bool isMasked() const { return masked_; }
    // The up and down arrows leave the box instead of walking the caret.
    void setVerticalArrowsLeave(bool leave) { verticalLeave_ = leave; }
    // Enters the box as focus would, then types the key that opened it.
    void enterWithKey(const QString& keyText);

signals:
    // A digit changed the time; the text keeps the mask.
    void timeEdited(const QString& text);
    void enterPressed();
    void escapePressed();
    // An up (-1) or down (+1) arrow when they leave the box.
    void rowStep(int delta);
    // A key went down in the box.
    void keyTyped();
    // The box lost the focus to another control of its window.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void showMask();
    bool typeKey(int key, const QString& text);

    RaceTimeMask mask_;
    int start_ = 0;
    bool masked_ = true;
    bool verticalLeave_ = false;
    bool focusByPress_ = false;
};

}  // namespace trondavel
