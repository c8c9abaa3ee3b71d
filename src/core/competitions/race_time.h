#pragma once
// Race times typed as "h:mm:ss,hh", the pace per kilometre they give over a
// distance, and the progress index that rates a run by its pace against the heart
// rate it cost, corrected for the distance and the course.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "model/model.h"

namespace trondavel {

// The pattern of a race time: hours, minutes, seconds and hundredths.
inline QString raceTimePattern() { return QStringLiteral("0:00:00,00"); }

// Seconds of a race time: the hours before the first ":", the minutes up to the
// second ":", the seconds up to the comma and the hundredths after it, each the
// leading number of its piece (an empty piece counts 0).
double raceTimeSeconds(const QString& timeText);
// The first seven characters form a time "h:mm:ss".
bool raceTimeIsValid(const QString& timeText);

// Pace of a competition from its distance and time: MinutesPerKm, and PacePerKm
// rounded to whole seconds (a rounding to 60 seconds carries into the minutes).
// Nothing changes while the time is empty or "0:00:00,00"; a pace of 59 minutes
// or more leaves PacePerKm as it was. False when nothing was computed.
bool CalculaVelocidad(Competition& competition);
// "mm:ss" of a pace, as the register and the detail dialog show it.
QString paceText(double pacePerKm);

// The progress index: 4000 / (minutes per km × heart rate × R / 10) + 5 log10(km)
// + 4 × course, with R the share of the heart-rate reserve the run took once
// 4 beats per course step above flat are taken off. nullopt when the divisor is 0.
std::optional<double> progressIndexOf(double minutesPerKm, double heartRate, double distanceMetres,
                                      double difficulty, int maxHeartRate, int restHeartRate);
// A competition has the pace, heart rate and distance its index needs.
bool hasIndexInputs(const Competition& competition);
// Index of a competition, a difficulty of 0 counting as 1; nullopt when its data
// are incomplete or the divisor is 0.
std::optional<double> competitionIndex(const Competition& competition, const Athlete& athlete);
// Recomputes and stores the competition's ProgressIndex (a difficulty of 0 becomes
// 1 and is stored). False when no index could be computed: the stored value stays.
bool updateProgressIndex(Competition& competition, const Athlete& athlete);

// Integer part of value × 100 + 0.5, divided by 100.
double roundHundredths(double value);
// An index as shown: rounded to two decimals, cut to its first five characters.
QString indexText(double value, QChar decimalPoint = QLatin1Char('.'));

// The overwrite mask of a race time on "0:00:00,00". One character, at position
// p, is selected; a digit replaces it and p walks on by one, by two from 0, 3 and
// 6 (over the separators), and from 9 back to 0. A text whose tens of minutes or
// tens of seconds is above 5, or that is longer than the pattern, goes back to the
// last good text.
class RaceTimeMask {
public:
    RaceTimeMask();

    QString text() const { return text_; }
    QString lastGood() const { return lastGood_; }
    // The selected character (0-based).
    int position() const { return position_; }

    // A text set by the program becomes the last good text; empty shows the pattern.
    void setText(const QString& text);
    // Entering the box: p starts at `start` and takes its first step, so that the
    // first digit typed lands where the start says (a negative p counts as 0).
    void enter(int start);
    // A click in the box: one step on.
    void click() { stepOn(); }
    // A digit key: replaces the selected character, checks the text, steps on.
    // True when the text changed.
    bool typeDigit(int digit);
    void arrowForward() { stepOn(); }
    void arrowBackward();
    // Any other key: the last good text comes back. True when the text changed.
    bool otherKey();

    // A text the mask lets stand.
    static bool acceptable(const QString& text);
    // The step of p after a key or a click.
    static int nextPosition(int p);

private:
    void stepOn() { position_ = nextPosition(position_); }

    QString text_;
    QString lastGood_;
    int position_ = 0;
};

// Where the race-time box starts walking, from the distance: the first step then
// selects the hours from 15001 m, the tens of minutes from 400 m, else the units
// of minutes.
int raceTimeStart(double distanceMetres);

}  // namespace trondavel
