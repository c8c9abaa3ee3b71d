#pragma once
// A run recorded by a GPS watch or an online service, read from a GPX, TCX or FIT
// file: when it started (local wall-clock time), how long it lasted, how far it
// went and, when the file has one, the average heart rate.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <vector>

namespace trondavel {

struct RecordedRun {
    QString fileName;  // the file's name without its folder
    QDate date;        // local date and time of the start
    QTime time;
    double durationSeconds = 0;  // timer time where the file records one, else first to last point
    double distanceMetres = 0;
    std::optional<double> averageHeartRate;
    bool operator==(const RecordedRun&) const = default;
};

// A read run, or the reason (Spanish, for the user) why the file gave none.
struct RunReadResult {
    std::optional<RecordedRun> run;
    QString error;
    bool ok() const { return run.has_value(); }
    static RunReadResult failure(const QString& why) { return {std::nullopt, why}; }
    static RunReadResult success(RecordedRun r) { return {std::move(r), QString()}; }
};

enum class RunFileFormat { Gpx, Tcx, Fit, Unknown };

// By the file's ending (".gpx", ".tcx", ".fit", any letter case); otherwise by its
// first bytes (the FIT signature, or the root element of an XML file).
RunFileFormat runFileFormat(const QString& fileName, const QByteArray& data);

// Times are brought to local wall-clock time in `zone`: a time written with an
// offset keeps the wall-clock time of that offset, and a UTC time is converted to
// the zone. A GPX or TCX time written without any zone is UTC, as those formats
// define it.
RunReadResult readGpxRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone);
RunReadResult readTcxRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone);
RunReadResult readFitRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone);
// Any of the three, chosen by runFileFormat.
RunReadResult readRecordedRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone);
// Reads the file at the path (the name in the result is the path's file name).
RunReadResult readRecordedRunFile(const QString& path, const QTimeZone& zone);

// ---- shared by the readers

// A point in time as a file writes it: the instant, and the local wall-clock date
// and time it stands for.
struct FileTime {
    qint64 utcMs = 0;  // milliseconds since 1970
    QDate date;
    QTime time;
};
// ISO 8601 date and time ("2025-09-02T06:30:00Z", "...+02:00", "...T08:30:00.250").
std::optional<FileTime> parseFileTime(const QString& text, const QTimeZone& zone);

// Great-circle distance in metres between two positions in degrees.
double greatCircleMetres(double lat1, double lon1, double lat2, double lon2);

}  // namespace trondavel
