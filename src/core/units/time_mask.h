#pragma once
// The overwrite rules of the masked time boxes: "h:mm:ss" (running times),
// "mm:ss" (recoveries and stretches) and the pace boxes of the pace table and the
// progressive test. One character is always selected at the caret, a digit
// overwrites it, and the caret then walks on to the next digit, skipping the
// colons and wrapping round. A text that breaks the mask goes back to the last
// valid one.
//
// A time typed the way the box shows it, from the moment the caret was put at its
// start, gives that time whatever the caret does: with or without the hours and
// with or without the colons ("0:45:00", "45:00", "4500" are 45 minutes; in an
// "mm:ss" box "45:00" and "4500" are 45:00). Fewer than four digits without a
// colon keep to the caret rules ("45" in an "h:mm:ss" box is 45 minutes, "130" in
// an "mm:ss" box is 01:30). The pace boxes keep to the caret rules alone.
#include <QString>
#include <vector>

namespace trondavel {

class TimeMask {
public:
    enum class Kind {
        HoursMinutesSeconds,
        MinutesSeconds,
        // "mm:ss" pace per km of a level: the caret starts on the tens of minutes
        // (0, 1, 3, 4); only the tens of seconds are limited.
        LevelPace,
        // "m:ss" start pace of a progressive test (caret 0, 2, 3): minutes 3 to 9.
        TestStartPace,
        // "m:ss" pace whose heart rate is looked up on a test's curve: minutes 2 to 9.
        TestPace,
    };

    explicit TimeMask(Kind kind);

    Kind kind() const { return kind_; }
    // "0:00:00", "00:00" or "0:00" (the "m:ss" paces).
    QString emptyText() const;
    QString text() const { return text_; }
    QString lastValid() const { return lastValid_; }
    // Caret (0-based character index); the character at the caret is selected.
    int caret() const { return caret_; }
    // The caret positions in walking order: 2, 3, 5, 6, 0 or 1, 3, 4, 0 (units).
    const std::vector<int>& walk() const { return walk_; }

    // A text within the mask: tens of minutes and of seconds at most 5, no longer
    // than the mask. Texts that do not follow the pattern at all are not valid.
    bool isValid(const QString& text) const;
    // Sets the text (from the program). In the unit editors' boxes a valid text
    // becomes the last valid one and an invalid one is replaced by the last valid
    // text; the pace boxes take what the program writes as it stands (a disabled
    // box shows "0:00").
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
    // A typed candidate: kept when valid, else the last valid text comes back.
    void offer(const QString& candidate);
    bool isPaceKind() const;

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
