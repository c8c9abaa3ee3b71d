#pragma once
// The overwrite rules of the masked time boxes: "h:mm:ss" (running times),
// "mm:ss" (recoveries and stretches) and the pace boxes of the pace table and the
// progressive test. One character is always selected at the caret, a digit
// overwrites it, and the caret then walks on to the next digit, skipping the
// colons and wrapping round. A text that breaks the mask goes back to the last
// valid one.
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
    // "0:00:00", "00:00" or "0:00" (the pace kinds).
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
    // Focus or mouse release: the caret goes to its start position.
    void enter();
    // A digit key: overwrites the selected character, checks the mask and walks
    // on. Returns true when the text changed.
    bool typeDigit(int digit);
    // Arrow keys walk the caret forwards (right, down) or backwards (left, up).
    void arrowForward();
    void arrowBackward();
    // Any other key: the text returns to the last valid text.
    bool otherKey();

private:
    void walkOn(int step);
    // A typed candidate: kept when valid, else the last valid text comes back.
    void offer(const QString& candidate);
    bool isPaceKind() const;

    Kind kind_;
    QString text_;
    QString lastValid_;
    int caret_ = 0;
    std::vector<int> walk_;
};

}  // namespace trondavel
