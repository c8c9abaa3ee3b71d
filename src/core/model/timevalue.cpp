/*
 * Converts between seconds, calendar dates and OLE date values, where a duration is a fraction of
 * one day. It formats durations as text and parses typed durations back. Formatting first rounds
 * to whole seconds through timeValueToSeconds. Parsing builds whole seconds and divides by the
 * length of a day through secondsToTimeValue.
 */
#include "model/timevalue.h"

#include <QStringList>
#include <cmath>

namespace trondavel {

namespace {
// Day 0 of OLE date values; both date conversions count whole days from it.
const QDate kOleEpoch(1899, 12, 30);
}

// e.g. 90 seconds gives 90 / 86400, about 0.0010417.
double secondsToTimeValue(double seconds) { return seconds / kSecondsPerDay; }

long long timeValueToSeconds(double timeValue) {
    // NaN and infinities give 0 instead of reaching the integer conversion.
    if (!std::isfinite(timeValue)) return 0;
    const double s = std::round(timeValue * kSecondsPerDay);
    // Results beyond ±9e15 also give 0; below 2^53 (about 9.007e15) a double still holds every
    // whole number exactly.
    if (s > 9.0e15 || s < -9.0e15) return 0;
    return static_cast<long long>(s);
}

QString formatHms(double timeValue) {
    long long s = timeValueToSeconds(timeValue);
    const bool negative = s < 0;
    // The sign is written separately and the magnitude is formatted, so -3725 s gives "-1:02:05".
    if (negative) s = -s;
    return QStringLiteral("%1%2:%3:%4")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString formatMmSs(double timeValue) {
    long long s = timeValueToSeconds(timeValue);
    // Negative durations show as "00:00"; 3725 s gives "62:05".
    if (s < 0) s = 0;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> parseDuration(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    long long values[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& p = parts[i];
        // Each field must be 1 to 6 ASCII digits. isDigit also accepts non-ASCII digits, hence the
        // code check. The length cap bounds hours at 999999, so the sum cannot overflow.
        if (p.isEmpty() || p.size() > 6) return std::nullopt;
        for (QChar c : p)
            if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
        values[i] = p.toLongLong();
    }
    long long seconds = 0;
    if (parts.size() == 3) {
        if (values[1] > 59 || values[2] > 59) return std::nullopt;
        // Hours are unbounded; e.g. "1:02:03" gives 3723 seconds.
        seconds = values[0] * 3600 + values[1] * 60 + values[2];
    } else {
        if (values[1] > 59) return std::nullopt;
        // With two fields the minutes are unbounded; e.g. "75:30" gives 4530 seconds.
        seconds = values[0] * 60 + values[1];
    }
    return secondsToTimeValue(static_cast<double>(seconds));
}

// e.g. 1 January 1900 gives 2.
double dateToTimeValue(const QDate& date) { return static_cast<double>(kOleEpoch.daysTo(date)); }

QDate timeValueToDate(double timeValue) {
    // Non-finite values or values beyond ±3e6 days give an invalid QDate. floor drops the time of
    // day, also below zero: -0.5 gives 29 December 1899.
    if (!std::isfinite(timeValue) || std::fabs(timeValue) > 3.0e6) return {};
    return kOleEpoch.addDays(static_cast<qint64>(std::floor(timeValue)));
}

}  // namespace trondavel
