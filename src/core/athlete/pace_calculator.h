#pragma once
// "Cálculo de ritmos": the distance of a race or test and the time taken give the
// pace per km, the time per 400 m and the speed in metres per second. Nothing of
// the program's data is read or written.
#include <QString>

#include "units/unit_editor.h"

namespace trondavel {

// The time box "h:mm:ss.cc" is the race-time mask of competitions/race_time.h
// showing a point before the hundredths.
inline QString paceCalculatorEmptyTime() { return QStringLiteral("0:00:00.00"); }

// Where the time box starts walking for a race of `metres` (the mask's first step
// then selects the digit typed first): the hours up to 60 m and from 15 km, the
// tens of seconds up to 300 m, the units of minutes up to 3 km, the tens of minutes
// up to 15 km. From 101 km on the previous start stays.
int paceCalculatorTimeStart(double metres, int previous);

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
    QString time_ = paceCalculatorEmptyTime();
    PaceResults results_;
    bool unitsShown_ = false;
};

}  // namespace trondavel
