// GPX and TCX runs, read with Qt's XML stream reader. Elements are matched by
// their local name, so files with or without namespace prefixes read alike.
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <vector>

#include "imports/recorded_run.h"

namespace trondavel {

namespace {

// Failure reasons shared by both readers. kNoTimes is given when no time in the file parses, so no
// start date can be set.
const QString kNoTrack = QStringLiteral("no contiene ningún recorrido");
const QString kEmpty = QStringLiteral("el fichero está vacío");
const QString kNoTimes = QStringLiteral("el recorrido no tiene horas");

// Used once the read loop has stopped on malformed XML; the position is where the reader stopped.
QString xmlErrorText(const QXmlStreamReader& xml) {
    return QStringLiteral("el XML está mal formado (línea %1, columna %2)")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber() + 1);  // counted from 1, as the line
}

// Trims blanks before converting. Text that is not a number, or that converts to an infinite or
// NaN value, gives nullopt, so it never reaches a sum or a coordinate.
std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// What the points of a track add up to.
struct TrackSum {
    // Times are compared by utcMs, so points written out of order still give the true first and
    // last instant; an equal time keeps the one seen first.
    std::optional<FileTime> first;  // earliest time
    std::optional<FileTime> last;   // latest time
    double metres = 0;              // along the positions, segment by segment
    double heartRateSum = 0;
    int heartRateCount = 0;
    // Cleared by newSegment, so the gap between two segments or tracks is never counted as
    // distance.
    bool hasLast = false;  // a position earlier in the segment
    double lastLat = 0, lastLon = 0;

    void newSegment() { hasLast = false; }
    void time(const FileTime& t) {
        if (!first || t.utcMs < first->utcMs) first = t;
        if (!last || t.utcMs > last->utcMs) last = t;
    }
    // Adds the great-circle stretch from the previous position in the same segment. Points A, B, C
    // give AB + BC, but with a segment start between B and C they give only AB.
    void position(double lat, double lon) {
        if (hasLast) metres += greatCircleMetres(lastLat, lastLon, lat, lon);
        hasLast = true, lastLat = lat, lastLon = lon;
    }
    // Zero or negative readings are dropped, so they do not pull the average down.
    void heartRate(double h) {
        if (h <= 0) return;
        heartRateSum += h;
        ++heartRateCount;
    }
    std::optional<double> averageHeartRate() const {
        if (heartRateCount == 0) return std::nullopt;
        return heartRateSum / heartRateCount;
    }
    // Wall-clock span from the earliest to the latest time, pauses included: 10:00:00 to 10:45:30
    // gives 2730 s. It is 0 when there are no times.
    double elapsedSeconds() const { return first && last ? (last->utcMs - first->utcMs) / 1000.0 : 0; }
};

}  // namespace

RunReadResult readGpxRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone) {
    if (data.trimmed().isEmpty()) return RunReadResult::failure(kEmpty);
    QXmlStreamReader xml(data);
    TrackSum sum;
    // The first start element must be gpx; anything else fails at once.
    bool root = false;
    int points = 0;
    // Time and heart rate count only inside a trkpt, so a time elsewhere in the file, such as in
    // metadata, is not taken as a point time.
    bool inPoint = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (!root) {
                if (name != QLatin1String("gpx")) return RunReadResult::failure(QStringLiteral("no es un fichero GPX"));
                root = true;
                continue;
            }
            // A new track and a new segment both cut the distance chain.
            if (name == QLatin1String("trk") || name == QLatin1String("trkseg")) {
                sum.newSegment();
            } else if (name == QLatin1String("trkpt")) {
                inPoint = true;
                // A point counts even without usable lat/lon; its position is added only when both
                // parse.
                ++points;
                const auto lat = numberOf(xml.attributes().value(QLatin1String("lat")).toString());
                const auto lon = numberOf(xml.attributes().value(QLatin1String("lon")).toString());
                if (lat && lon) sum.position(*lat, *lon);
            } else if (inPoint && name == QLatin1String("time")) {
                if (const auto t = parseFileTime(xml.readElementText(), zone)) sum.time(*t);
            } else if (inPoint && (name == QLatin1String("hr") || name == QLatin1String("heartrate"))) {
                // hr and heartrate are matched by local name. Reading with child elements included
                // returns the text even when the number sits in a nested element.
                if (const auto h = numberOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                    sum.heartRate(*h);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("trkpt")) {
            inPoint = false;
        }
    }
    // Checked after the loop because the reader stops at the first error; everything summed so far
    // is then dropped.
    if (xml.hasError()) return RunReadResult::failure(xmlErrorText(xml));
    // Reached when the document holds no element at all.
    if (!root) return RunReadResult::failure(QStringLiteral("no es un fichero GPX"));
    // Checked before the times, so a file with no points reports the missing track rather than
    // missing times.
    if (points == 0) return RunReadResult::failure(kNoTrack);
    if (!sum.first) return RunReadResult::failure(kNoTimes);

    RecordedRun run;
    run.fileName = fileName;
    // Date and time come from the earliest point time, not from the first point written.
    run.date = sum.first->date;
    run.time = sum.first->time;
    // Duration is the span of point times and distance is the sum of position stretches. The
    // average heart rate stays empty when there are no valid samples.
    run.durationSeconds = sum.elapsedSeconds();
    run.distanceMetres = sum.metres;
    run.averageHeartRate = sum.averageHeartRate();
    return RunReadResult::success(run);
}

RunReadResult readTcxRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone) {
    // Every field is optional, so a value missing from the lap is told apart from a written zero.
    struct Lap {
        std::optional<FileTime> start;
        std::optional<double> seconds, metres, heartRate;
    };
    if (data.trimmed().isEmpty()) return RunReadResult::failure(kEmpty);
    QXmlStreamReader xml(data);
    // Stack of element names used for parent checks. Only elements whose end tag is still to come
    // get pushed. Every branch that reads the text, skips the element or reads its children in
    // place consumes the end tag, so it must continue before the push; otherwise the stack falls
    // out of step with the document.
    std::vector<QString> open;  // names of the open elements
    std::vector<Lap> laps;
    TrackSum sum;
    std::optional<FileTime> activityId;
    std::optional<double> pointMetres;  // largest distance written on a point
    int activities = 0;
    int points = 0;
    // Name of the element `up` levels above the current one, or empty when the stack is shallower.
    // The current element is not pushed yet, so parent() is its direct parent.
    auto parent = [&](int up = 1) -> QString {
        return static_cast<int>(open.size()) >= up ? open[open.size() - static_cast<std::size_t>(up)] : QString();
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (open.empty() && name != QLatin1String("TrainingCenterDatabase"))
            return RunReadResult::failure(QStringLiteral("no es un fichero TCX"));
        const QString p = parent();
        // Leaf values: reading the text consumes the end of the element.
        auto text = [&] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
        if (name == QLatin1String("Activity")) {
            // Later activities are skipped whole, their laps and points included.
            if (++activities > 1) {  // one run per file: the first activity
                xml.skipCurrentElement();
                continue;
            }
        } else if (name == QLatin1String("Id") && p == QLatin1String("Activity")) {
            // The Id directly under Activity holds a time; it is the start fallback when the first
            // lap has no StartTime.
            activityId = parseFileTime(text(), zone);
            continue;
        } else if (name == QLatin1String("Lap")) {
            // Each Lap opens a new entry. Its TotalTimeSeconds and DistanceMeters fill the entry
            // only when they are direct children of the lap, and a non-number leaves nullopt. A
            // StartTime that does not parse leaves the start empty.
            laps.push_back({});
            laps.back().start = parseFileTime(xml.attributes().value(QLatin1String("StartTime")).toString(), zone);
        } else if (p == QLatin1String("Lap") && !laps.empty() &&
                   (name == QLatin1String("TotalTimeSeconds") || name == QLatin1String("DistanceMeters"))) {
            (name == QLatin1String("TotalTimeSeconds") ? laps.back().seconds : laps.back().metres) = numberOf(text());
            continue;
        } else if (name == QLatin1String("Value") && p == QLatin1String("AverageHeartRateBpm") &&
                   parent(2) == QLatin1String("Lap") && !laps.empty()) {
            // Only the Value inside the lap's own AverageHeartRateBpm counts. A non-number stores
            // nullopt, and the lap then counts as lacking a heart rate.
            laps.back().heartRate = numberOf(text());
            continue;
        } else if (name == QLatin1String("Track")) {
            sum.newSegment();
        } else if (name == QLatin1String("Trackpoint")) {
            ++points;
        } else if (p == QLatin1String("Trackpoint") && name == QLatin1String("Time")) {
            if (const auto t = parseFileTime(text(), zone)) sum.time(*t);
            continue;
        } else if (p == QLatin1String("Trackpoint") && name == QLatin1String("DistanceMeters")) {
            // Point distances are cumulative, so the largest is the covered distance: 0, 512.3 and
            // 1004.8 give 1004.8, in whatever order they appear.
            if (const auto m = numberOf(text())) pointMetres = std::max(pointMetres.value_or(0), *m);
            continue;
        } else if (p == QLatin1String("Trackpoint") && name == QLatin1String("Position")) {
            std::optional<double> lat, lon;
            // Reads the children in place and stops at the end of Position; children other than
            // the two coordinates are skipped.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("LatitudeDegrees"))
                    lat = numberOf(xml.readElementText());
                else if (xml.name() == QLatin1String("LongitudeDegrees"))
                    lon = numberOf(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            if (lat && lon) sum.position(*lat, *lon);
            continue;  // the end of Position has been read
        } else if (name == QLatin1String("Value") && p == QLatin1String("HeartRateBpm") &&
                   parent(2) == QLatin1String("Trackpoint")) {
            if (const auto h = numberOf(text())) sum.heartRate(*h);
            continue;
        }
        open.push_back(name);
    }
    if (xml.hasError()) return RunReadResult::failure(xmlErrorText(xml));
    // Laps without points, or points without laps, are enough.
    if (activities == 0 || (laps.empty() && points == 0)) return RunReadResult::failure(kNoTrack);

    RecordedRun run;
    run.fileName = fileName;
    // Start precedence is the first lap's StartTime, then the activity Id, then the earliest point
    // time; only the first lap's start is looked at.
    std::optional<FileTime> start = !laps.empty() && laps.front().start ? laps.front().start : activityId;
    if (!start) start = sum.first;
    if (!start) return RunReadResult::failure(kNoTimes);
    run.date = start->date;
    run.time = start->time;

    double lapSeconds = 0, lapMetres = 0, weightedHeart = 0, heartSeconds = 0;
    bool anySeconds = false, anyMetres = false, everyHeart = !laps.empty();
    // A lap without a time or a distance adds nothing to that total. A lap with a positive time
    // but no positive heart rate clears everyHeart; a lap with no time or zero time never does.
    for (const Lap& lap : laps) {
        if (lap.seconds) anySeconds = true, lapSeconds += *lap.seconds;
        if (lap.metres) anyMetres = true, lapMetres += *lap.metres;
        if (lap.heartRate && *lap.heartRate > 0 && lap.seconds) {
            // Heart rate is weighted by lap time: 600 s at 150 and 300 s at 165 give (90000 +
            // 49500) / 900 = 155.
            weightedHeart += *lap.heartRate * *lap.seconds;
            heartSeconds += *lap.seconds;
        } else if (lap.seconds.value_or(0) > 0) {
            everyHeart = false;
        }
    }
    // Lap figures win when any lap has them; otherwise the duration is the span of point times.
    run.durationSeconds = anySeconds ? lapSeconds : sum.elapsedSeconds();
    // Distance falls back from the lap totals to the largest point distance, then to the sum of
    // position stretches.
    run.distanceMetres = anyMetres ? lapMetres : pointMetres ? *pointMetres : sum.metres;
    // The lap-weighted average is used only when every timed lap had a heart rate. Otherwise it is
    // the plain average of the point samples, which may be empty.
    if (everyHeart && heartSeconds > 0)
        run.averageHeartRate = weightedHeart / heartSeconds;
    else
        run.averageHeartRate = sum.averageHeartRate();
    return RunReadResult::success(run);
}

}  // namespace trondavel
