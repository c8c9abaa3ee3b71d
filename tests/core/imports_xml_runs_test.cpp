// GPX and TCX runs: start in local time, duration, distance, heart rate, and the
// files that give no run.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "imports/recorded_run.h"
#include "run_files.h"

using namespace trondavel;

namespace {
// The zone given to a reader stands for the computer's zone. kUtc makes a UTC time read back
// unchanged. kPlusTwo is a fixed offset of +2 hours, so 06:30Z reads back as 08:30.
const QTimeZone kUtc = QTimeZone::utc();
const QTimeZone kPlusTwo(2 * 3600);

// 0.009 degrees of latitude along a meridian.
const double kStep = greatCircleMetres(40.0, -3.7, 40.009, -3.7);

// Wraps the given lap XML in a TCX document holding one Running activity. tcx("") is a valid TCX
// with no laps, which the error and format-sniffing tests rely on.
QByteArray tcx(const QByteArray& laps) {
    return "<?xml version=\"1.0\"?>\n"
           "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">"
           "<Activities><Activity Sport=\"Running\"><Id>2025-09-05T05:00:00Z</Id>" +
           laps + "</Activity></Activities></TrainingCenterDatabase>";
}

// Longitude is always -3.7, so legs run along one meridian. With the default metres of -1 the
// point has no DistanceMeters element, and a heart of 0 or less leaves out HeartRateBpm.
QByteArray trackpoint(const char* time, double lat, int heart, double metres = -1) {
    QByteArray x = QByteArray("<Trackpoint><Time>") + time + "</Time><Position><LatitudeDegrees>" +
                   QByteArray::number(lat, 'f', 6) + "</LatitudeDegrees><LongitudeDegrees>-3.700000</LongitudeDegrees></Position>";
    if (metres >= 0) x += "<DistanceMeters>" + QByteArray::number(metres) + "</DistanceMeters>";
    if (heart > 0) x += "<HeartRateBpm><Value>" + QByteArray::number(heart) + "</Value></HeartRateBpm>";
    return x + "</Trackpoint>";
}
}  // namespace

// Duration runs from the first point to the last: 06:30:00 to 06:40:30.5 is 630.5 s. The average
// heart rate is (150 + 156 + 162) / 3 = 156. The start is 06:30Z shown in the +2 zone as 08:30 on
// the same date.
TEST(GpxRun, TrackWithHeartRateInUtc) {
    const QByteArray file = runs::gpx({{"2025-09-02T06:30:00Z", 40.0, -3.7, 150},
                                       {"2025-09-02T06:35:00Z", 40.009, -3.7, 156},
                                       {"2025-09-02T06:40:30.500Z", 40.018, -3.7, 162}});
    const RunReadResult r = readGpxRun(file, QStringLiteral("a.gpx"), kPlusTwo);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->date, QDate(2025, 9, 2));
    EXPECT_EQ(r.run->time, QTime(8, 30)) << "UTC is brought to the computer's zone";
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 630.5);  // first to last point
    EXPECT_NEAR(r.run->distanceMetres, 2 * kStep, 0.01);
    ASSERT_TRUE(r.run->averageHeartRate);
    EXPECT_DOUBLE_EQ(*r.run->averageHeartRate, 156);
}

// At +2 this start would fall on 1 January. The expected date and time are the written wall clock,
// 31 December 23:50, not a converted one. The two points are 30 minutes apart, giving 1800 s. With
// a heart rate of 0 on each point, no average is expected rather than an average of 0.
TEST(GpxRun, OffsetTimesKeepTheirWallClockAndNoHeartRateGivesNone) {
    const QByteArray file = runs::gpx({{"2025-12-31T23:50:00-05:00", 40.0, -3.7, 0},
                                       {"2026-01-01T00:20:00-05:00", 40.009, -3.7, 0}});
    const RunReadResult r = readGpxRun(file, QStringLiteral("b.gpx"), kPlusTwo);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->date, QDate(2025, 12, 31));
    EXPECT_EQ(r.run->time, QTime(23, 50));
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 1800);
    EXPECT_FALSE(r.run->averageHeartRate);
}

// Only Z and zoneless times are moved to the zone. An explicit +00:00 keeps 06:30, and -0300 is
// accepted without a colon. 23:30:00.125Z crosses midnight to 01:30:00.125 the next day with its
// milliseconds kept. Padding spaces are tolerated, and the zoneless text is read as UTC, so it
// shows 08:30. Text that is not a time gives an empty optional.
TEST(FileTimes, OffsetsKeepTheirWallClockAndUtcIsBroughtToTheZone) {
    struct Case {
        const char* text;
        QDate date;
        QTime time;
    };
    const Case cases[] = {
        {"2025-09-02T06:30:00+00:00", QDate(2025, 9, 2), QTime(6, 30)},
        {"2025-09-02T06:30:00-0300", QDate(2025, 9, 2), QTime(6, 30)},
        {"2025-09-02T06:30:00Z", QDate(2025, 9, 2), QTime(8, 30)},
        {"2025-09-02T23:30:00.125Z", QDate(2025, 9, 3), QTime(1, 30, 0, 125)},
        {" 2025-09-02T06:30:00 ", QDate(2025, 9, 2), QTime(8, 30)},
    };
    for (const Case& c : cases) {
        const auto t = parseFileTime(QString::fromUtf8(c.text), kPlusTwo);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->date, c.date) << c.text;
        EXPECT_EQ(t->time, c.time) << c.text;
    }
    EXPECT_FALSE(parseFileTime(QStringLiteral("ayer"), kPlusTwo));
}

// Segment legs are summed but the gap between segments is not: 40.009 to 41.0 adds nothing. The
// file uses the GPX 1.0 namespace, and the heart rate sits in an unprefixed extensions element.
// Only one point has a heart rate, and the average is 140, so points without one are not counted
// as zeros.
TEST(GpxRun, SegmentsAreNotJoinedAndPointsMayComeInAnyNamespace) {
    const QByteArray file =
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/0\"><trk>"
        "<trkseg><trkpt lat=\"40.0\" lon=\"-3.7\"><time>2025-09-02T06:30:00</time></trkpt>"
        "<trkpt lat=\"40.009\" lon=\"-3.7\"><time>2025-09-02T06:35:00</time></trkpt></trkseg>"
        "<trkseg><trkpt lat=\"41.0\" lon=\"-3.7\"><time>2025-09-02T06:40:00</time></trkpt>"
        "<trkpt lat=\"41.009\" lon=\"-3.7\"><time>2025-09-02T06:45:00</time>"
        "<extensions><heartrate>140</heartrate></extensions></trkpt></trkseg>"
        "</trk></gpx>";
    const RunReadResult r = readGpxRun(file, QStringLiteral("c.gpx"), kPlusTwo);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->time, QTime(8, 30)) << "a time without zone is UTC";
    EXPECT_NEAR(r.run->distanceMetres, kStep + greatCircleMetres(41.0, -3.7, 41.009, -3.7), 0.01);
    EXPECT_DOUBLE_EQ(r.run->averageHeartRate.value_or(0), 140);
}

// Lap figures win over the trackpoints. Duration is 1200 + 1512 = 2712 timer seconds, not the
// 50:12 between the first and last points, and distance is 4000 + 5500 = 9500. The heart rate is
// weighted by lap time: (140*1200 + 160*1512) / 2712 ≈ 151.15, not the plain mean of 150.
TEST(TcxRun, LapsGiveTimerTimeDistanceAndTimeWeightedHeartRate) {
    // The watch was paused: the trackpoints span 50 minutes, the laps 45:12 of running.
    const QByteArray file = tcx(
        "<Lap StartTime=\"2025-09-05T05:00:00Z\"><TotalTimeSeconds>1200.0</TotalTimeSeconds>"
        "<DistanceMeters>4000.0</DistanceMeters><AverageHeartRateBpm><Value>140</Value></AverageHeartRateBpm>"
        "<Track>" + trackpoint("2025-09-05T05:00:00Z", 40.0, 130, 0) + trackpoint("2025-09-05T05:20:00Z", 40.036, 150, 4000) +
        "</Track></Lap>"
        "<Lap StartTime=\"2025-09-05T05:25:00Z\"><TotalTimeSeconds>1512</TotalTimeSeconds>"
        "<DistanceMeters>5500</DistanceMeters><AverageHeartRateBpm><Value>160</Value></AverageHeartRateBpm>"
        "<Track>" + trackpoint("2025-09-05T05:25:00Z", 40.036, 150, 4000) + trackpoint("2025-09-05T05:50:12Z", 40.085, 170, 9500) +
        "</Track></Lap>");
    const RunReadResult r = readTcxRun(file, QStringLiteral("d.tcx"), kPlusTwo);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->date, QDate(2025, 9, 5));
    EXPECT_EQ(r.run->time, QTime(7, 0));
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 2712);
    EXPECT_DOUBLE_EQ(r.run->distanceMetres, 9500);
    EXPECT_NEAR(r.run->averageHeartRate.value_or(0), (140.0 * 1200 + 160.0 * 1512) / 2712, 1e-9);
}

// With no lap totals, the trackpoints give duration (600 s), distance (one kStep) and a plain
// heart mean of (140 + 150) / 2 = 145. The start comes from the lap's StartTime, whose +02:00 wall
// clock of 18:00 is kept even in a UTC zone. The first trackpoint reads 16:00Z.
TEST(TcxRun, WithoutLapFiguresTheTrackpointsCount) {
    const QByteArray file = tcx("<Lap StartTime=\"2025-09-05T18:00:00+02:00\"><Track>" +
                                trackpoint("2025-09-05T16:00:00Z", 40.0, 140) +
                                trackpoint("2025-09-05T16:10:00Z", 40.009, 150) + "</Track></Lap>");
    const RunReadResult r = readTcxRun(file, QStringLiteral("e.tcx"), kUtc);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->time, QTime(18, 0)) << "the lap's offset time as written";
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 600);
    EXPECT_NEAR(r.run->distanceMetres, kStep, 0.01);
    EXPECT_DOUBLE_EQ(r.run->averageHeartRate.value_or(0), 145);
}

// Reasons are checked by prefix only, so the malformed-XML message can go on to give its line and
// column. An empty file has its own reason apart from malformed XML. Each reader rejects the other
// format, for example a GPX given to the TCX reader.
TEST(XmlRuns, FilesWithoutARunGiveTheirReason) {
    struct Case {
        const char* what;
        // Both readers share this signature, so one table covers them.
        RunReadResult (*read)(const QByteArray&, const QString&, const QTimeZone&);
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"unclosed GPX", &readGpxRun, "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2025-09-02T06:30:00Z</time>",
         "el XML está mal formado (línea 1"},
        {"GPX without points", &readGpxRun, "<gpx><trk><name>x</name></trk></gpx>", "no contiene ningún recorrido"},
        {"GPX without times", &readGpxRun, "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>",
         "el recorrido no tiene horas"},
        {"not a GPX", &readGpxRun, "<kml><Document/></kml>", "no es un fichero GPX"},
        {"empty file", &readGpxRun, "", "el fichero está vacío"},
        {"bad TCX", &readTcxRun, tcx("<Lap StartTime=\"2025-09-05T05:00:00Z\"><Track></Lap>"), "el XML está mal formado"},
        {"TCX without laps", &readTcxRun, tcx(""), "no contiene ningún recorrido"},
        {"not a TCX", &readTcxRun, runs::gpx({{"2025-09-02T06:30:00Z", 1, 2, 0}}), "no es un fichero TCX"},
    };
    for (const Case& c : cases) {
        const RunReadResult r = c.read(c.bytes, QStringLiteral("x"), kUtc);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.reason))) << c.what << ": " << r.error.toStdString();
    }
}

// Extensions are matched without regard to case. A name with no known extension falls back to the
// content. Content that is none of the three formats gives Unknown, and readRecordedRun then
// reports the combined message.
TEST(RunFiles, FormatFromTheNameElseFromTheContent) {
    const QByteArray gpxText = runs::gpx({{"2025-09-02T06:30:00Z", 1, 2, 0}});
    const QByteArray fitBytes = runs::FitBuilder().file();
    EXPECT_EQ(runFileFormat(QStringLiteral("x.GPX"), {}), RunFileFormat::Gpx);
    EXPECT_EQ(runFileFormat(QStringLiteral("x.Tcx"), {}), RunFileFormat::Tcx);
    EXPECT_EQ(runFileFormat(QStringLiteral("x.fit"), {}), RunFileFormat::Fit);
    EXPECT_EQ(runFileFormat(QStringLiteral("descarga"), gpxText), RunFileFormat::Gpx);
    EXPECT_EQ(runFileFormat(QStringLiteral("descarga"), tcx("")), RunFileFormat::Tcx);
    EXPECT_EQ(runFileFormat(QStringLiteral("descarga"), fitBytes), RunFileFormat::Fit);
    EXPECT_EQ(runFileFormat(QStringLiteral("notas.txt"), "hola"), RunFileFormat::Unknown);
    const RunReadResult r = readRecordedRun("hola", QStringLiteral("notas.txt"), kUtc);
    EXPECT_EQ(r.error, QStringLiteral("no es un fichero GPX, TCX ni FIT"));
}
