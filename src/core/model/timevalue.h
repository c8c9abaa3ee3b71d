#pragma once
// Durations, paces and dates are kept as OLE Automation date values: a date counts
// days since 30 December 1899, a duration is a fraction of one day.
#include <QDate>
#include <QString>
#include <optional>

namespace trondavel {

constexpr double kSecondsPerDay = 86400.0;

// Seconds -> day fraction and back. Seconds are rounded to the nearest whole second.
double secondsToTimeValue(double seconds);
long long timeValueToSeconds(double timeValue);

// "h:mm:ss" of a duration (hours are not wrapped at 24).
QString formatHms(double timeValue);
// "mm:ss" of a duration (minutes include whole hours).
QString formatMmSs(double timeValue);
// Reads a duration typed as "h:mm:ss" or "mm:ss" (two fields are minutes and
// seconds) into a day fraction; nullopt when the text is not such a time.
std::optional<double> parseDuration(const QString& text);

// Calendar dates <-> OLE date values (integer part only).
double dateToTimeValue(const QDate& date);
QDate timeValueToDate(double timeValue);

}  // namespace trondavel
