// The FIT reader: header, CRCs, definition and data messages, compressed
// timestamps, and the run made from session, record and activity messages.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "imports/fit_file.h"
#include "imports/recorded_run.h"
#include "run_files.h"

using namespace trondavel;
using runs::FitBuilder;
using runs::fitTime;

namespace {

// UTC, for files whose wall-clock time should come out unchanged.
const QTimeZone kUtc = QTimeZone::utc();
// A fixed offset two hours east of UTC, passed to the reader as the computer's zone.
const QTimeZone kMadridSummer(2 * 3600);

// A session of 45:12 timer time over 9.5 km at 152 bpm, started 2025-09-02 06:30 UTC,
// written byte by byte (the CRCs were worked out independently of the reader).
const unsigned char kSessionFile[] = {
    0x0E, 0x20, 0x08, 0x08, 0x20, 0x00, 0x00, 0x00, 0x2E, 0x46, 0x49, 0x54, 0x78, 0xB7,  // header
    0x40, 0x00, 0x00, 0x12, 0x00, 0x04, 0x02, 0x04, 0x86, 0x08, 0x04, 0x86, 0x09, 0x04, 0x86, 0x10, 0x01,
    0x02,                                                                                   // definition
    0x00, 0xE8, 0x42, 0x19, 0x43, 0xC0, 0x61, 0x29, 0x00, 0xF0, 0x7E, 0x0E, 0x00, 0x98,  // session
    0x26, 0xD8};                                                                          // file CRC

// Copies the byte table into a QByteArray so it can be fed to the reader and compared with the
// builder's output.
QByteArray sessionFile() { return QByteArray(reinterpret_cast<const char*>(kSessionFile), sizeof kSessionFile); }

// Builds a file with one session message on local message 0. The four values go, in order, to
// fields 2, 8, 9 and 16, the last one a single byte wide.
FitBuilder sessionBuilder(std::int64_t start, std::int64_t timerMs, std::int64_t cm, std::int64_t heart) {
    FitBuilder b;
    b.define(0, fit::Session, {{2, 4, runs::kUint32}, {8, 4, runs::kUint32}, {9, 4, runs::kUint32}, {16, 1, runs::kUint8}});
    b.data(0, {start, timerMs, cm, heart});
    return b;
}

}  // namespace

// "123456789" is the usual check string. The second argument carries a running CRC, so a CRC can
// be computed over pieces; an empty input leaves the start value 0.
TEST(FitCrc, IsTheSixteenBitCrcOfTheProtocol) {
    EXPECT_EQ(fit::crc16(QByteArrayLiteral("123456789")), 0xBB3D);
    EXPECT_EQ(fit::crc16(QByteArray()), 0);
    // Continuing over a split gives the CRC of the whole.
    EXPECT_EQ(fit::crc16(QByteArrayLiteral("56789"), fit::crc16(QByteArrayLiteral("1234"))), 0xBB3D);
}

// The timer time of 2712000 ms becomes 2712 s (45:12), and 950000 becomes 9500 m, so distance is
// read in centimetres. 06:30 UTC shifted by the two-hour zone is 08:30.
TEST(FitRun, HandBuiltSessionFileGivesTimerTimeDistanceAndHeartRate) {
    const RunReadResult r = readFitRun(sessionFile(), QStringLiteral("reloj.fit"), kMadridSummer);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->fileName, QStringLiteral("reloj.fit"));
    // UTC timestamps without a local timestamp: converted to the computer's zone.
    EXPECT_EQ(r.run->date, QDate(2025, 9, 2));
    EXPECT_EQ(r.run->time, QTime(8, 30));
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 2712);
    EXPECT_DOUBLE_EQ(r.run->distanceMetres, 9500);
    ASSERT_TRUE(r.run->averageHeartRate);
    EXPECT_DOUBLE_EQ(*r.run->averageHeartRate, 152);
}

// Ties FitBuilder to the independently worked bytes, so the other tests that build files with it
// exercise the same format.
TEST(FitRun, BuilderMatchesTheHandBuiltBytes) {
    EXPECT_EQ(sessionBuilder(fitTime(2025, 9, 2, 6, 30, 0), 2712000, 950000, 152).file(), sessionFile());
}

// The activity's local timestamp is three hours behind its UTC timestamp. That offset applied to
// the session start gives 13:10, whereas the computer's zone would have given 18:10.
TEST(FitRun, LocalTimestampOfTheActivityDecidesTheWallClockTime) {
    // The watch was set to UTC-3 while the computer is at UTC+2: the watch's
    // local time wins.
    const auto start = fitTime(2025, 9, 2, 16, 10, 0);  // 13:10 at the watch
    FitBuilder b = sessionBuilder(start, 1800000, 600000, 0xFF);
    b.define(1, fit::Activity, {{253, 4, runs::kUint32}, {5, 4, runs::kUint32}});
    b.data(1, {start + 1900, start + 1900 - 3 * 3600});
    const RunReadResult r = readFitRun(b.file(), QStringLiteral("a.fit"), kMadridSummer);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->date, QDate(2025, 9, 2));
    EXPECT_EQ(r.run->time, QTime(13, 10));
    EXPECT_FALSE(r.run->averageHeartRate) << "0xFF is the invalid heart rate";
}

// t0 has its low five bits clear, so each compressed offset below can be added to t0 directly.
TEST(FitRun, RecordsWithCompressedTimestampsWhenThereIsNoSession) {
    const auto t0 = fitTime(2025, 9, 3, 18, 0, 0);
    ASSERT_EQ(t0 & 0x1F, 0u);
    FitBuilder b;
    b.define(0, fit::Record, {{253, 4, runs::kUint32}, {3, 1, runs::kUint8}, {5, 4, runs::kUint32}});
    b.data(0, {t0 + 30, 140, 0});  // low five bits 30
    b.define(1, fit::Record, {{3, 1, runs::kUint8}, {5, 4, runs::kUint32}});
    // Compressed timestamps carry only five bits. 31 is above the last 30, so it stays in the same
    // 32-second window. 2 is below 31, so the window advances by 32 to t0 + 34. 20 is above 2,
    // giving t0 + 52.
    b.compressed(1, 31, {150, 10000});  // t0 + 31
    b.compressed(1, 2, {160, 20000});   // rolls over: t0 + 34
    b.compressed(1, 20, {0xFF, 30000}); // t0 + 52, no heart rate
    const RunReadResult r = readFitRun(b.file(), QStringLiteral("b.fit"), kUtc);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->time, QTime(18, 0, 30));
    // Without a session, the run spans first to last record, 52 − 30 = 22 s, and starts at the
    // first record's 18:00:30. It takes the last cumulative distance, 30000 cm = 300 m.
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 22);  // first to last record
    EXPECT_DOUBLE_EQ(r.run->distanceMetres, 300);
    ASSERT_TRUE(r.run->averageHeartRate);
    // The average counts only 140, 150 and 160; the 0xFF record is left out.
    EXPECT_DOUBLE_EQ(*r.run->averageHeartRate, 150);

    // decode lists the four data messages but not the two definitions, each with its expanded
    // timestamp.
    const fit::Decoded d = fit::decode(b.file());
    ASSERT_EQ(d.messages.size(), 4u);
    EXPECT_EQ(d.messages[1].timestamp, t0 + 31);
    EXPECT_EQ(d.messages[2].timestamp, t0 + 34);
    EXPECT_EQ(d.messages[3].timestamp, t0 + 52);
}

TEST(FitRun, PositionsGiveTheDistanceWhenNothingElseDoes) {
    const auto t0 = fitTime(2025, 9, 3, 7, 0, 0);
    // Semicircles map 180 degrees to 2^31, the unit FIT positions are stored in.
    const auto semicircles = [](double degrees) { return static_cast<std::int64_t>(degrees * 2147483648.0 / 180.0); };
    FitBuilder b;
    b.define(0, fit::Record, {{253, 4, runs::kUint32}, {0, 4, runs::kSint32}, {1, 4, runs::kSint32}});
    b.data(0, {t0, semicircles(-40.0), semicircles(-3.7)});
    b.data(0, {t0 + 300, semicircles(-40.009), semicircles(-3.7)});
    const RunReadResult r = readFitRun(b.file(), QStringLiteral("c.fit"), kUtc);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // With no session and no distance field, the reader sums the great-circle distance between
    // positions. 0.009 degrees of latitude is about 1000.75 m, and the 0.5 m tolerance allows for
    // rounding to semicircles.
    EXPECT_NEAR(r.run->distanceMetres, greatCircleMetres(-40.0, -3.7, -40.009, -3.7), 0.5);
    EXPECT_NEAR(r.run->distanceMetres, 1000.75, 1.0);
}

// With the definition built using the extra arguments true and 3, 3000000 ms and 1000000 cm must
// still come out as 3000 s and 10 km.
TEST(FitRun, BigEndianDefinitionsAndDeveloperFieldsAreRead) {
    FitBuilder b;
    b.define(2, fit::Session, {{2, 4, runs::kUint32}, {8, 4, runs::kUint32}, {9, 4, runs::kUint32}}, true, 3);
    b.data(2, {fitTime(2025, 9, 4, 6, 0, 0), 3000000, 1000000});
    const RunReadResult r = readFitRun(b.file(), QStringLiteral("d.fit"), kUtc);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.run->time, QTime(6, 0));
    EXPECT_DOUBLE_EQ(r.run->durationSeconds, 3000);
    EXPECT_DOUBLE_EQ(r.run->distanceMetres, 10000);
}

// Each case damages a good file in one way and checks that the reason appears within the error
// text. Reasons are matched as substrings, so the header-CRC case needs its longer text to tell it
// apart from the file-CRC case.
TEST(FitRun, DamagedFilesAreRefusedWithTheirReason) {
    const QByteArray good = sessionFile();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // Byte 40 lies past the 14-byte header, so only the file CRC stops matching.
    QByteArray badCrc = good;
    badCrc[40] = static_cast<char>(badCrc[40] ^ 0x01);
    QByteArray badHeaderCrc = good;
    // Bytes 12 and 13 hold the header CRC, so this flip breaks only that check.
    badHeaderCrc[12] = static_cast<char>(badHeaderCrc[12] ^ 0x01);
    QByteArray badSignature = good;
    badSignature[9] = 'X';
    QByteArray longerThanFile = good;
    // The declared data size is made larger than the file. The header CRC is zeroed so the reader
    // skips that check and reaches the size check.
    longerThanFile[4] = static_cast<char>(0x40);
    longerThanFile[12] = longerThanFile[13] = 0;  // header CRC not computed
    // One case has raw bytes with no definition before them, the other a definition shorter than
    // its field count claims. file() wraps each in a valid header and CRC, so the failure comes
    // from message parsing.
    QByteArray noDefinition = FitBuilder().raw(QByteArray("\x03\x01\x02\x03", 4)).file();
    QByteArray cut = FitBuilder().raw(QByteArray("\x40\x00\x00\x12\x00\x05\x02\x04", 8)).file();
    const Case cases[] = {
        {"file CRC", badCrc, "su CRC no coincide"},
        {"header CRC", badHeaderCrc, "cabecera FIT no válida: su CRC no coincide"},
        {"signature", badSignature, "cabecera FIT no válida"},
        {"data size beyond the end", longerThanFile, "incompleto"},
        {"too short", good.left(10), "cabecera FIT no válida"},
        {"data without definition", noDefinition, "un mensaje no se puede leer"},
        {"definition cut short", cut, "un mensaje no se puede leer"},
        {"no session and no record", FitBuilder().define(0, fit::FileId, {{0, 1, runs::kEnum}}).data(0, {4}).file(),
         "no contiene ningún recorrido"},
    };
    for (const Case& c : cases) {
        const RunReadResult r = readFitRun(c.bytes, QStringLiteral("x.fit"), kUtc);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << c.what << ": " << r.error.toStdString();
    }
}

// file(false) leaves the header CRC at zero, which the reader must accept as not computed.
TEST(FitRun, HeaderCrcOfZeroMeansNotComputed) {
    const RunReadResult r =
        readFitRun(sessionBuilder(fitTime(2025, 9, 2, 6, 30, 0), 60000, 20000, 0).file(false), QStringLiteral("e.fit"), kUtc);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
}

// Overwrites each byte between the header and the file CRC with each of eight values. It then
// recomputes the CRC over header and data, so the reader gets past the CRC check into the
// messages. Every result must be either a run or a non-empty error.
TEST(FitRun, MessagesDamagedBehindAValidCrcAreReadOrRefusedWithoutReadingPastTheEnd) {
    // A session, records with compressed timestamps and an activity, each byte of
    // the data section changed in turn; the CRCs are made to fit again.
    const auto t0 = fitTime(2025, 9, 3, 18, 0, 0);
    FitBuilder b = sessionBuilder(t0, 1800000, 600000, 150);
    b.define(1, fit::Record, {{253, 4, runs::kUint32}, {3, 1, runs::kUint8}, {5, 4, runs::kUint32}});
    b.data(1, {t0 + 1, 140, 100});
    b.compressed(1, 5, {150, 200});
    b.define(2, fit::Activity, {{253, 4, runs::kUint32}, {5, 4, runs::kUint32}}, false, 2);
    b.data(2, {t0 + 1800, t0 + 1800 + 3600});
    const QByteArray good = b.file();
    // The last two bytes are the file CRC, so dataEnd marks where it starts.
    const int dataEnd = static_cast<int>(good.size()) - 2;
    for (int at = 14; at < dataEnd; ++at) {
        for (const unsigned char value : {0x00, 0x01, 0x0F, 0x40, 0x7F, 0x80, 0xE0, 0xFF}) {
            QByteArray bytes = good.left(dataEnd);
            bytes[at] = static_cast<char>(value);
            const std::uint16_t crc = fit::crc16(bytes);
            // The new CRC is appended low byte first.
            bytes.append(static_cast<char>(crc & 0xFF)).append(static_cast<char>(crc >> 8));
            const RunReadResult r = readFitRun(bytes, QStringLiteral("f.fit"), kUtc);
            EXPECT_TRUE(r.ok() || !r.error.isEmpty()) << at;
        }
    }
}
