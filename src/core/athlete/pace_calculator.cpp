#include "athlete/pace_calculator.h"

#include <QStringList>
#include <cmath>

#include "units/number_text.h"

namespace trondavel {

// ------------------------------------------------------------ time box

RaceTimeMask::RaceTimeMask() : text_(emptyText()), lastValid_(emptyText()) {}

bool RaceTimeMask::isValid(const QString& text) {
    const QString pattern = emptyText();
    if (text.size() != pattern.size()) return false;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('0')) {
            if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
        } else if (text[i] != pattern[i]) {
            return false;
        }
    }
    return text[2] <= QLatin1Char('5') && text[5] <= QLatin1Char('5');
}

void RaceTimeMask::setText(const QString& text) { text_ = lastValid_ = text; }

void RaceTimeMask::advance() {
    caret_ += (caret_ == 0 || caret_ == 3 || caret_ == 6) ? 2 : 1;
    if (caret_ >= 10) caret_ = 0;
}

void RaceTimeMask::enter(double metres) {
    if (metres >= 101000) return;
    if (metres < 60 || metres >= 15000)
        caret_ = -1;
    else if (metres < 300)
        caret_ = 4;
    else if (metres < 3000)
        caret_ = 2;
    else
        caret_ = 1;
    advance();
}

void RaceTimeMask::click() { advance(); }

bool RaceTimeMask::typeDigit(int digit) {
    const QString before = text_;
    QString candidate = text_;
    candidate[caret()] = QChar(u'0' + digit);
    if (isValid(candidate))
        text_ = lastValid_ = candidate;
    else
        text_ = lastValid_;
    if (caret_ < 0) caret_ = 0;
    advance();
    return text_ != before;
}

void RaceTimeMask::arrowForward() {
    if (caret_ < 0) caret_ = 0;
    advance();
}

void RaceTimeMask::arrowBackward() {
    static const int walk[] = {0, 2, 3, 5, 6, 8, 9};
    int i = 0;
    while (i < 7 && walk[i] != caret()) ++i;
    caret_ = walk[(i + 6) % 7];
}

bool RaceTimeMask::otherKey() {
    const bool changed = text_ != lastValid_;
    text_ = lastValid_;
    return changed;
}

// ------------------------------------------------------------ results

namespace {

QString minutesSeconds(float seconds) {
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int secs = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f);
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(secs, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<PaceResults> calculatePace(const QString& distanceText, const QString& timeText) {
    QString time = timeText;
    if (time.size() >= 8 && time[7] == QLatin1Char(',')) time[7] = QLatin1Char('.');
    if (!timeBoxSeconds(time.left(7))) return std::nullopt;
    const QStringList parts = time.split(QLatin1Char(':'));
    const double t = 3600.0 * readLeadingNumber(parts.value(0)) + 60.0 * readLeadingNumber(parts.value(1)) +
                     readLeadingNumber(parts.value(2));
    const double d = readLeadingNumber(distanceText);
    PaceResults r;
    const float pace = d > 0 ? static_cast<float>(t * 1000.0 / d) : 0.0f;
    const float per400 = d > 0 ? static_cast<float>(t * 400.0 / d) : 0.0f;
    r.pacePerKm = minutesSeconds(pace);
    r.per400 = minutesSeconds(per400);
    const float speed = t > 0 ? static_cast<float>(d / t) : 0.0f;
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
    if (time_ != RaceTimeMask::emptyText())
        calculate(out);
    else
        out.focus = pace_calculator_controls::timeBox();
    return out;
}

Outcome PaceCalculator::enterInTime() {
    Outcome out;
    if (!distance_.isEmpty() && distance_ != QStringLiteral("0") && calculate(out)) {
        distance_.clear();
        time_ = RaceTimeMask::emptyText();
    }
    if (out.focus.isEmpty()) out.focus = pace_calculator_controls::distanceBox();
    return out;
}

}  // namespace trondavel
