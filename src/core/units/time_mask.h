#pragma once
// The overwrite rules of the masked time boxes: "h:mm:ss" (running times) and
// "mm:ss" (recoveries and stretches). One character is always selected at the
// caret, a digit overwrites it, and the caret then walks on to the next digit,
// skipping the colons and wrapping round. A text that breaks the mask goes back
// to the last valid one.
//
// A time typed the way the box shows it, from the moment the caret was put at its
// start, gives that time whatever the caret does: with or without the hours and
// with or without the colons ("0:45:00", "45:00", "4500" are 45 minutes; in an
// "mm:ss" box "45:00" and "4500" are 45:00). Fewer than four digits without a
// colon keep to the caret rules ("45" in an "h:mm:ss" box is 45 minutes, "130" in
// an "mm:ss" box is 01:30).
#include <QString>
#include <vector>

namespace trondavel {

class TimeMask {
public:
    enum class Kind { HoursMinutesSeconds, MinutesSeconds };

    explicit TimeMask(Kind kind);

    Kind kind() const { return kind_; }
    // "0:00:00" or "00:00".
    QString emptyText() const;
    QString text() const { return text_; }
    QString lastValid() const { return lastValid_; }
    // Caret (0-based character index); the character at the caret is selected.
    int caret() const { return caret_; }
    // The caret positions in walking order: 2, 3, 5, 6, 0 or 1, 3, 4, 0.
    const std::vector<int>& walk() const { return walk_; }

    // A text within the mask: tens of minutes and of seconds at most 5, no longer
    // than the mask. Texts that do not follow the pattern at all are not valid.
    bool isValid(const QString& text) const;
    // Sets the text (from the program); a valid text becomes the last valid one,
    // an invalid one is replaced by the last valid text.
    void setText(const QString& text);
    // Focus or mouse release: the caret goes to its start position and a typed
    // time begins.
    void enter();
    // A digit key: overwrites the selected character, checks the mask and walks
    // on. Returns true when the text changed.
    bool typeDigit(int digit);
    // A colon key: part of a time typed as shown; otherwise like any other key.
    // Returns true when the text changed.
    bool typeColon();
    // Arrow keys walk the caret forwards (right, down) or backwards (left, up).
    void arrowForward();
    void arrowBackward();
    // Any other key: the text returns to the last valid text.
    bool otherKey();

private:
    enum class Reading { TooShort, Time, NotATime };
    Reading read(const QString& keys, QString* time) const;
    void walkOn(int step);
    void overwriteAtCaret(int digit);

    Kind kind_;
    QString text_;
    QString lastValid_;
    int caret_ = 0;
    std::vector<int> walk_;
    // Keys typed since the caret was put at its start, while they may still be a
    // time typed as shown.
    QString typed_;
    bool typing_ = false;
};

}  // namespace trondavel
