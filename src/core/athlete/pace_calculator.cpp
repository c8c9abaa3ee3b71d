/*
 * Turns a distance text and an "h:mm:ss.cc" time text into the pace per km, the time per 400 m and
 * the speed, and steers the focus between the two boxes of the pace window. calculatePace turns a
 * comma before the hundredths into a point, checks the first seven characters as a time and adds
 * up the hours, minutes and seconds of the colon-separated parts. PaceCalculator keeps both box
 * texts and the last results. Enter in either box calculates through calculate, which names the
 * bad time and sends the focus to the time box when the time does not read.
 */
#include "athlete/pace_calculator.h"

#include <QStringList>
#include <cmath>

#include "units/number_text.h"

namespace trondavel {

// ------------------------------------------------------------ time box

int paceCalculatorTimeStart(double metres, int previous) {
    // Tested before the 15 km bound, so from 101 km the previous start is kept instead of -1. For
    // example, 200 m gives 4, 400 m gives 2, 5000 m gives 1, 42195 m gives -1 and 30 m gives -1.
    if (metres >= 101000) return previous;
    if (metres < 60 || metres >= 15000) return -1;
    if (metres < 300) return 4;
    if (metres < 3000) return 2;
    return 1;
}

// ------------------------------------------------------------ results

namespace {

// Truncates rather than rounds, so 89.9 s shows as "1:29"; the seconds are zero-padded to two
// digits.
QString minutesSeconds(float seconds) {
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int secs = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f);
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(secs, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<PaceResults> calculatePace(const QString& distanceText, const QString& timeText) {
    QString time = timeText;
    // Position 7 is the separator before the hundredths in "h:mm:ss.cc"; a comma typed there
    // becomes the point the mask shows.
    if (time.size() >= 8 && time[7] == QLatin1Char(',')) time[7] = QLatin1Char('.');
    // Only "h:mm:ss" is checked; the hundredths after it are not.
    if (!timeBoxSeconds(time.left(7))) return std::nullopt;
    const QStringList parts = time.split(QLatin1Char(':'));
    // For example, "0:18:30.50" splits into "0", "18" and "30.50", giving 0 + 1080 + 30.5 = 1110.5
    // s.
    const double t = 3600.0 * readLeadingNumber(parts.value(0)) + 60.0 * readLeadingNumber(parts.value(1)) +
                     readLeadingNumber(parts.value(2));
    const double d = readLeadingNumber(distanceText);
    PaceResults r;
    // With 5000 m and 1110.5 s, the pace is 222.1 s, shown as "3:42", and the 400 m time is 88.84
    // s, shown as "1:28". A distance of 0 or less gives "0:00" for both.
    const float pace = d > 0 ? static_cast<float>(t * 1000.0 / d) : 0.0f;
    const float per400 = d > 0 ? static_cast<float>(t * 400.0 / d) : 0.0f;
    r.pacePerKm = minutesSeconds(pace);
    r.per400 = minutesSeconds(per400);
    const float speed = t > 0 ? static_cast<float>(d / t) : 0.0f;
    // Non-negative speeds get a leading blank before the cut to five characters, so a minus sign
    // takes the place of the blank.
    r.speed = ((speed < 0 ? QString() : QStringLiteral(" ")) + singleText(speed)).left(5);
    return r;
}

double PaceCalculator::metres() const { return readLeadingNumber(distance_); }

bool PaceCalculator::calculate(Outcome& out) {
    const auto r = calculatePace(distance_, time_);
    if (!r) {
        out.say(time_ + QStringLiteral(" no es una fecha válida."));
        out.focus = pace_calculator_controls::timeBox();
        return false;
    }
    results_ = *r;
    unitsShown_ = true;
    return true;
}

Outcome PaceCalculator::enterInDistance() {
    Outcome out;
    // Calculates only once the time box differs from the empty mask; otherwise the focus goes to
    // the time box. A failed calculation sets that focus itself.
    if (time_ != paceCalculatorEmptyTime())
        calculate(out);
    else
        out.focus = pace_calculator_controls::timeBox();
    return out;
}

Outcome PaceCalculator::enterInTime() {
    Outcome out;
    // Calculates only with a distance that is neither empty nor "0". A successful calculation
    // clears both boxes for the next race. The focus then goes to the distance box unless a failed
    // calculation has already sent it to the time box.
    if (!distance_.isEmpty() && distance_ != QStringLiteral("0") && calculate(out)) {
        distance_.clear();
        time_ = paceCalculatorEmptyTime();
    }
    if (out.focus.isEmpty()) out.focus = pace_calculator_controls::distanceBox();
    return out;
}

}  // namespace trondavel
