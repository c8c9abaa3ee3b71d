/*
 * Holds the pieces the run readers share and the entry points that choose among them.
 * parseFileTime turns an ISO 8601 text into an instant plus a local wall-clock date and time, and
 * greatCircleMetres measures the distance between two positions. runFileFormat picks GPX, TCX or
 * FIT by name or content, and readRecordedRun passes the bytes to the matching reader.
 * readRecordedRunFile reads the bytes from disk first.
 */
#include "imports/recorded_run.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

#include "storage/file_io.h"

namespace trondavel {

std::optional<FileTime> parseFileTime(const QString& text, const QTimeZone& zone) {
    const QString t = text.trimmed();
    // The form with milliseconds is tried first, then the plain one.
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) return std::nullopt;
    FileTime out;
    out.utcMs = dt.toMSecsSinceEpoch();
    // An offset at the end of the trimmed text, such as "+02:00" or "+0200", keeps the wall-clock
    // time written: "2025-09-02T08:30:00+02:00" gives 08:30 in any zone.
    static const QRegularExpression offset(QStringLiteral("[+-]\\d\\d:?\\d\\d$"));
    if (offset.match(t).hasMatch()) {
        // Written with an offset: the wall-clock time of that offset.
        out.date = dt.date();
        out.time = dt.time();
        return out;
    }
    // UTC ("Z"); GPX and TCX times without a zone are UTC too, as both formats define them.
    const QDateTime utc = dt.timeSpec() == Qt::UTC ? dt : QDateTime(dt.date(), dt.time(), Qt::UTC);
    const QDateTime local = utc.toTimeZone(zone);
    out.utcMs = utc.toMSecsSinceEpoch();
    out.date = local.date();
    out.time = local.time();
    return out;
}

// Haversine formula; the min keeps rounding from pushing the asin argument above 1 for nearly
// opposite points.
double greatCircleMetres(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kEarthRadius = 6371008.8;  // mean radius, metres
    constexpr double kRad = M_PI / 180.0;
    const double dLat = (lat2 - lat1) * kRad;
    const double dLon = (lon2 - lon1) * kRad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

namespace {

bool endsWithNoCase(const QString& name, const char* ending) {
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

// The local name of the first element of an XML text, empty when there is none.
QString rootElementName(const QByteArray& data) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) return xml.name().toString();
    }
    return QString();
}

}  // namespace

// The file name wins even when the content disagrees; only a name with none of the three endings
// falls through to the FIT signature and then to the XML root element.
RunFileFormat runFileFormat(const QString& fileName, const QByteArray& data) {
    if (endsWithNoCase(fileName, ".gpx")) return RunFileFormat::Gpx;
    if (endsWithNoCase(fileName, ".tcx")) return RunFileFormat::Tcx;
    if (endsWithNoCase(fileName, ".fit")) return RunFileFormat::Fit;
    if (data.size() >= 12 && data.mid(8, 4) == QByteArrayLiteral(".FIT")) return RunFileFormat::Fit;
    const QString root = rootElementName(data);
    if (root == QLatin1String("gpx")) return RunFileFormat::Gpx;
    if (root == QLatin1String("TrainingCenterDatabase")) return RunFileFormat::Tcx;
    return RunFileFormat::Unknown;
}

RunReadResult readRecordedRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone) {
    switch (runFileFormat(fileName, data)) {
        case RunFileFormat::Gpx: return readGpxRun(data, fileName, zone);
        case RunFileFormat::Tcx: return readTcxRun(data, fileName, zone);
        case RunFileFormat::Fit: return readFitRun(data, fileName, zone);
        case RunFileFormat::Unknown: break;
    }
    return RunReadResult::failure(QStringLiteral("no es un fichero GPX, TCX ni FIT"));
}

// The result's fileName is the name without its folder; a file that cannot be read gives a failure
// before any format is chosen.
RunReadResult readRecordedRunFile(const QString& path, const QTimeZone& zone) {
    const QString name = QFileInfo(path).fileName();
    const auto data = readWholeFile(path);
    if (!data) return RunReadResult::failure(QStringLiteral("no se puede abrir el fichero"));
    RunReadResult r = readRecordedRun(*data, name, zone);
    if (r.run) r.run->fileName = name;
    return r;
}

}  // namespace trondavel
