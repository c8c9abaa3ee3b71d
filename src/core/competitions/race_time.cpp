/*
 * Reads race times written as "h:mm:ss,cc" and derives a competition's pace, and its progress
 * index from pace, heart rate, distance and difficulty. It also drives RaceTimeMask, which edits a
 * time over raceTimePattern one digit at a time. CalculaVelocidad must run before the index is
 * computed, because hasIndexInputs requires MinutesPerKm above 0. The mask keeps text_ and
 * lastGood_: a typed digit stays only when acceptable passes, and otherwise the text returns to
 * lastGood_.
 */
#include "competitions/race_time.h"

#include <cmath>

#include "metrics/time_text.h"
#include "model/timevalue.h"
#include "units/number_text.h"

namespace trondavel {

// For "1:02:03,45" the colons are at 1 and 4 and the comma at 7, giving 3600+120+3+0.45 = 3723.45.
// Text without any colon is read entirely as hours.
double raceTimeSeconds(const QString& text) {
    const qsizetype first = text.indexOf(QLatin1Char(':'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(':'), first + 1);
    const qsizetype comma = text.indexOf(QLatin1Char(','), second < 0 ? 0 : second + 1);
    const QString hours = first < 0 ? text.left(comma < 0 ? text.size() : comma) : text.left(first);
    QString minutes;
    QString seconds;
    if (first >= 0) {
        const qsizetype minutesEnd = second >= 0 ? second : (comma >= 0 ? comma : text.size());
        minutes = text.mid(first + 1, minutesEnd - first - 1);
    }
    if (second >= 0) seconds = text.mid(second + 1, (comma >= 0 ? comma : text.size()) - second - 1);
    // The hundredths are the (at most two) characters after the comma; a time
    // without a comma has none, so its seconds are not counted twice.
    QString hundredths;
    if (comma >= 0) hundredths = text.mid(std::max(comma + 1, text.size() - 2));
    return 3600.0 * readLeadingNumber(hours) + 60.0 * readLeadingNumber(minutes) + readLeadingNumber(seconds) +
           readLeadingNumber(hundredths) / 100.0;
}

// Only the first 7 characters are checked, so any hundredths after them are never validated.
bool raceTimeIsValid(const QString& text) { return ParseTimeToSeconds(text.left(7)).has_value(); }

bool CalculaVelocidad(Competition& c) {
    // An empty time, or one still equal to the bare pattern, leaves both pace fields unchanged.
    if (c.TimeText.isEmpty() || c.TimeText == raceTimePattern()) return false;
    const double t = raceTimeSeconds(c.TimeText);
    // A distance of 50 m or less, or a time that is not positive, gives s=0, so MinutesPerKm
    // becomes 0 and the index is refused later. For 3000 s over 10000 m, s is 300, giving 5.0
    // min/km and a pace of 5:00.
    const double s = c.DistanceMetres > 50 && t > 0 ? t * 1000.0 / c.DistanceMetres : 0.0;
    c.MinutesPerKm = static_cast<float>(s / 60.0);
    long long minutes = static_cast<long long>(std::floor(s / 60.0));
    // Seconds are rounded half up, and a result of 60 carries into the minutes: 299.6 s gives 4
    // and 60, which becomes 5:00.
    long long seconds = static_cast<long long>(std::floor(s - 60.0 * static_cast<double>(minutes) + 0.5));
    if (seconds >= 60) {
        ++minutes;
        seconds = 0;
    }
    // A pace above 58 minutes per km leaves PacePerKm as it was.
    if (minutes <= 58) c.PacePerKm = secondsToTimeValue(static_cast<double>(minutes * 60 + seconds));
    return true;
}

QString paceText(double pacePerKm) { return formatMmSs(pacePerKm); }

std::optional<double> progressIndexOf(double minutesPerKm, double heartRate, double distanceMetres, double difficulty,
                                      int maxHeartRate, int restHeartRate) {
    // The reserve takes 4 beats off for each difficulty level above 1. When max is not above rest,
    // the reserve is 0 and the index is nullopt.
    const double reserve =
        maxHeartRate > restHeartRate
            ? (heartRate - restHeartRate - 4.0 * (difficulty - 1.0)) / static_cast<double>(maxHeartRate - restHeartRate)
            : 0.0;
    const double divisor = minutesPerKm * heartRate * reserve / 10.0;
    if (divisor == 0.0 || !std::isfinite(divisor) || distanceMetres <= 0) return std::nullopt;
    return 4000.0 / divisor + 5.0 * std::log10(distanceMetres / 1000.0) + 4.0 * difficulty;
}

bool hasIndexInputs(const Competition& c) {
    // The heart rate must lie strictly between 100 and 220, and the distance below 101 km.
    return c.MinutesPerKm > 0 && c.AverageHeartRate > 100 && c.AverageHeartRate < 220 && c.DistanceMetres > 0 &&
           c.DistanceMetres < 101000;
}

std::optional<double> competitionIndex(const Competition& c, const Athlete& a) {
    if (!hasIndexInputs(c)) return std::nullopt;
    // A difficulty of 0 counts as 1. Only updateProgressIndex stores that 1 in the competition.
    const double difficulty = c.Difficulty == 0 ? 1.0 : c.Difficulty;
    return progressIndexOf(c.MinutesPerKm, c.AverageHeartRate, c.DistanceMetres, difficulty, a.MaxHeartRate,
                           a.RestHeartRate);
}

bool updateProgressIndex(Competition& c, const Athlete& a) {
    if (!hasIndexInputs(c)) return false;
    if (c.Difficulty == 0) c.Difficulty = 1;
    const auto index = competitionIndex(c, a);
    if (!index) return false;
    c.ProgressIndex = static_cast<float>(*index);
    return true;
}

// Rounding is half up: 75.164 gives 75.16 and 75.166 gives 75.17.
double roundHundredths(double value) { return std::floor(value * 100.0 + 0.5) / 100.0; }

QString indexText(double value, QChar point) {
    // Cutting to 5 characters drops digits from larger values: "123.45" becomes "123.4".
    QString text = numberText(roundHundredths(value)).left(5);
    if (point != QLatin1Char('.')) text.replace(QLatin1Char('.'), point);
    return text;
}

// ------------------------------------------------------------ the mask

RaceTimeMask::RaceTimeMask() : text_(raceTimePattern()), lastGood_(raceTimePattern()) {}

// An empty text becomes the pattern, and both copies are reset, so otherKey cannot restore an
// older text.
void RaceTimeMask::setText(const QString& text) { text_ = lastGood_ = text.isEmpty() ? raceTimePattern() : text; }

void RaceTimeMask::enter(int start) {
    if (text_.isEmpty()) text_ = raceTimePattern();
    lastGood_ = text_;
    position_ = nextPosition(start);
}

int RaceTimeMask::nextPosition(int p) {
    // From 0, 3 or 6 the step is two, so positions 1, 4 and 7 are never reached by stepping.
    // Anything past 9 wraps to 0, and a negative start gives 0.
    p += (p == 0 || p == 3 || p == 6) ? 2 : 1;
    if (p >= 10) p = 0;
    return p < 0 ? 0 : p;
}

void RaceTimeMask::arrowBackward() {
    // The step that leads to the current position, taken back.
    for (int p = 0; p < 10; ++p)
        if (p != position_ && nextPosition(p) == position_ && p != 1 && p != 4 && p != 7) {
            position_ = p;
            return;
        }
}

bool RaceTimeMask::acceptable(const QString& text) {
    if (text.size() > raceTimePattern().size()) return false;
    // A digit at index 2 or 5 above 5 makes the candidate unacceptable, so the digit is refused.
    for (int i : {2, 5})
        if (i < text.size() && text[i].isDigit() && text[i] > QLatin1Char('5')) return false;
    return true;
}

bool RaceTimeMask::typeDigit(int digit) {
    const QString before = text_;
    QString candidate = text_;
    // A shorter text is completed from the pattern.
    const QString pattern = raceTimePattern();
    while (candidate.size() < pattern.size()) candidate += pattern.at(candidate.size());
    candidate[position_] = QChar(u'0' + digit);
    if (acceptable(candidate))
        text_ = lastGood_ = candidate;
    else
        text_ = lastGood_;
    stepOn();
    return text_ != before;
}

bool RaceTimeMask::otherKey() {
    // Any other key throws away unaccepted edits. The result tells whether the text changed.
    const bool changed = text_ != lastGood_;
    text_ = lastGood_;
    return changed;
}

int raceTimeStart(double distanceMetres) {
    // Passed through nextPosition, these starts give position 0 from 15001 m up, 2 from 400 m to
    // 15000 m, and 3 below 400 m.
    if (distanceMetres >= 15001) return -2;
    if (distanceMetres >= 2500) return 0;
    if (distanceMetres >= 400) return 1;
    return 2;
}

}  // namespace trondavel
