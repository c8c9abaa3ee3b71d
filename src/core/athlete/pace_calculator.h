#pragma once
// "Cálculo de ritmos": the distance of a race or test and the time taken give the
// pace per km, the time per 400 m and the speed in metres per second. Nothing of
// the program's data is read or written.
#include <QString>

#include "units/unit_editor.h"

namespace trondavel {

// The overwrite rules of the time box "h:mm:ss.cc": one digit selected at a time;
// the caret walks 0, 2, 3, 5, 6, 8, 9 and wraps. Where typing starts depends on
// the distance: the hours for long races, the minutes for middle ones, the
// seconds for sprints.
class RaceTimeMask {
public:
    RaceTimeMask();

    static QString emptyText() { return QStringLiteral("0:00:00.00"); }
    QString text() const { return text_; }
    // Character selected (0-based); never a separator once the box is entered.
    int caret() const { return caret_ < 0 ? 0 : caret_; }

    // Tens of minutes and of seconds at most 5, digits in every digit place.
    static bool isValid(const QString& text);
    // Sets the text from the program (it becomes the last valid text).
    void setText(const QString& text);
    // Entering the box: the caret goes to the first digit worth typing for a race
    // of `metres` (the hours up to 60 m and from 15 km, tens of seconds up to
    // 300 m, minutes up to 3 km, tens of minutes up to 15 km); from 101 km on it
    // stays where it was.
    void enter(double metres);
    // A click in the box moves the caret on by one digit.
    void click();
    // A digit overwrites the selected one; the caret moves on. True when the text changed.
    bool typeDigit(int digit);
    void arrowForward();
    void arrowBackward();
    // Any other key, a colon too, brings back the last valid text.
    bool otherKey();
    bool typeColon() { return otherKey(); }

private:
    void advance();

    QString text_;
    QString lastValid_;
    int caret_ = 0;
};

// The three results as the window shows them.
struct PaceResults {
    QString pacePerKm;   // "4:05"
    QString per400;      // "1:36"
    QString speed;       // " 4.16" (the number with a leading blank, cut to five characters)
};
// nullopt when the first seven characters of the time do not read as a time.
std::optional<PaceResults> calculatePace(const QString& distanceText, const QString& timeText);

namespace pace_calculator_controls {
inline QString distanceBox() { return QStringLiteral("TextDistancia"); }
inline QString timeBox() { return QStringLiteral("TextTiempo"); }
}  // namespace pace_calculator_controls

class PaceCalculator {
public:
    QString distanceText() const { return distance_; }
    QString timeText() const { return time_; }
    const PaceResults& results() const { return results_; }
    // The unit labels are shown from the first calculation on.
    bool unitsShown() const { return unitsShown_; }
    double metres() const;

    void setDistanceText(const QString& text) { distance_ = text; }
    void setTimeText(const QString& text) { time_ = text; }
    Outcome enterInDistance();
    Outcome enterInTime();

private:
    bool calculate(Outcome& out);

    QString distance_;
    QString time_ = RaceTimeMask::emptyText();
    PaceResults results_;
    bool unitsShown_ = false;
};

}  // namespace trondavel
