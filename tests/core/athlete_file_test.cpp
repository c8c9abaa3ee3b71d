// The athlete file: field-major routes, campaign names before their totals,
// loading a missing file, and saving with the athlete stamp.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "storage/files.h"

using namespace trondavel;
using fx::Bytes;

namespace {

// Builds the in-memory twin of sampleBytes. Every field set here has to appear, in the same order
// and width, in the hand-written bytes, because the tests compare the two in both directions.
Athlete sampleAthlete() {
    Athlete a;
    a.ProtectProgrammed = 1;
    a.ProtectRealized = 0;
    // Fills personal bests 1 to 10 with a year text and a time text. For i = 3 this gives "2003"
    // and "0:13:00,53"; for i = 10, i % 10 is 0, giving "2010" and "0:20:00,50".
    for (int i = 1; i <= 10; ++i) a.PersonalBest[i] = {QString::number(2000 + i), QStringLiteral("0:%1:00,5%2").arg(i + 10).arg(i % 10)};
    // The second route has length -1, so the route lengths must be written and read back as signed
    // 16-bit values.
    a.routes = {{5000, fx::u("Vuelta al pantano"), fx::u("Camino de tierra, llano")},
                {-1, fx::u("Subida al castillo"), fx::u("Cuesta del 8 %")}};
    // The third campaign has a non-ASCII name and the 16-bit values -1 and 32767. These test both
    // the text encoding and the signed fields inside the 24-byte totals block.
    a.campaigns = {{QStringLiteral("2014"), 1500.5f, 1420.25f, 9000, 8500, 120.5f, 115.0f, 87.5f},
                   {QStringLiteral("2015"), 1600.0f, 0.0f, 9500, 0, 130.0f, 0.0f, 0.0f},
                   {fx::u("Maratón"), 0.5f, 0.25f, -1, 32767, 1.0f, 2.0f, 3.0f}};
    a.FirstName = QStringLiteral("Juan");
    a.Surnames = fx::u("Pérez Núñez");
    a.Address = fx::u("C/ Mayor 1, 3º");
    a.PostalCode = QStringLiteral("28001");
    a.Town = QStringLiteral("Madrid");
    a.Province = QStringLiteral("Madrid");
    a.Country = fx::u("España");
    a.Phone = QStringLiteral("600000000");
    a.Email = QStringLiteral("juan@example.com");
    a.Club = QStringLiteral("Club Atletismo");
    a.MemberNumber = QStringLiteral("123");
    a.JoinDateText = QStringLiteral("01/09/2010");
    a.ClubPhones = QStringLiteral("910000000");
    a.ClubTown = fx::u("Alcalá");
    // The backslashes are part of the stored text and must come back byte for byte.
    a.PhotoPath = QStringLiteral("C:\\Fotos\\juan.jpg");
    // Body values, written after the sixteen texts in the order factor, maximum, rest, weight,
    // height, age, sex.
    a.ConditionFactor = 0.9f;
    a.MaxHeartRate = 195;
    a.RestHeartRate = 48;
    a.Weight = 64.5f;
    a.Height = 178.0f;
    a.Age = 34;
    a.Sex = 1;
    // Each circuit holds three texts; the last one is a count kept as text, not as a number.
    a.circuits = {{QStringLiteral("Fuerza 1"), fx::u("Sentadillas, zancadas, abdominales"), QStringLiteral("20")},
                  {QStringLiteral("Core"), QStringLiteral("Planchas"), QStringLiteral("15")}};
    a.Reserved = 7;
    return a;
}

// Writes the expected file by hand with fx::Bytes. Each call appends one value in order, with u8,
// i16 and f32 as fixed-width fields and cs as a string. The calls must follow exactly the order of
// the fields in sampleAthlete.
QByteArray sampleBytes() {
    Bytes b;
    // One byte each for ProtectProgrammed and ProtectRealized.
    b.u8(1).u8(0);
    for (int i = 1; i <= 10; ++i) b.cs(QString::number(2000 + i)).cs(QStringLiteral("0:%1:00,5%2").arg(i + 10).arg(i % 10));
    // Routes, field-major: length 1, length 2, name 1, name 2, description 1, description 2.
    b.u8(2).i16(5000).i16(-1).cs("Vuelta al pantano").cs("Subida al castillo");
    // Both descriptions come only after both names, unlike circuits, which are written one circuit
    // at a time.
    b.cs("Camino de tierra, llano").cs("Cuesta del 8 %");
    // Campaign names, then exactly three blocks of 24 bytes.
    b.u8(3).cs("2014").cs("2015").cs("Maratón");
    // One block is 2 × f32 + 2 × i16 + 3 × f32 = 8 + 4 + 12 = 24 bytes, in the field order of the
    // campaign initialisers above.
    b.f32(1500.5f).f32(1420.25f).i16(9000).i16(8500).f32(120.5f).f32(115.0f).f32(87.5f);
    b.f32(1600.0f).f32(0.0f).i16(9500).i16(0).f32(130.0f).f32(0.0f).f32(0.0f);
    b.f32(0.5f).f32(0.25f).i16(-1).i16(32767).f32(1.0f).f32(2.0f).f32(3.0f);
    // Sixteen texts. The eighth, between the country and the phone, is empty.
    // ReservedTextIsReadButWrittenEmpty shows that a non-empty ReservedText still produces exactly
    // these bytes.
    for (const char* t : {"Juan", "Pérez Núñez", "C/ Mayor 1, 3º", "28001", "Madrid", "Madrid", "España", "",
                          "600000000", "juan@example.com", "Club Atletismo", "123", "01/09/2010", "910000000",
                          "Alcalá", "C:\\Fotos\\juan.jpg"})
        b.cs(t);
    // The sex is a single byte, while age and both heart rates take 16 bits each.
    b.f32(0.9f).i16(195).i16(48).f32(64.5f).f32(178.0f).i16(34).u8(1);
    // Circuits are record-major: the count, then name, description and count text for each circuit
    // in turn.
    b.u8(2).cs("Fuerza 1").cs("Sentadillas, zancadas, abdominales").cs("20").cs("Core").cs("Planchas").cs("15");
    // Reserved is the last field; nothing follows it.
    b.i16(7);
    return b.data;
}

}  // namespace

// Checks the round trip both ways: encoding must match the hand-built bytes, and decoding them
// must give back an Athlete equal under operator==.
TEST(AthleteFile, BytesOfAFullAthlete) {
    EXPECT_EQ(encodeAthlete(sampleAthlete()), sampleBytes());
    EXPECT_EQ(decodeAthlete(sampleBytes()), sampleAthlete());
}

// Rebuilds the file prefix up to the last campaign name. It then checks that the first name starts
// exactly 3 × 24 = 72 bytes later, so no campaign padding or extra count can slip in.
TEST(AthleteFile, ThreeCampaignNamesAreFollowedByExactlyThreeBlocksOf24Bytes) {
    const QByteArray bytes = encodeAthlete(sampleAthlete());
    Bytes head;
    head.u8(1).u8(0);
    for (int i = 1; i <= 10; ++i) head.cs(QString::number(2000 + i)).cs(QStringLiteral("0:%1:00,5%2").arg(i + 10).arg(i % 10));
    head.u8(2).i16(5000).i16(-1).cs("Vuelta al pantano").cs("Subida al castillo").cs("Camino de tierra, llano").cs("Cuesta del 8 %");
    head.u8(3).cs("2014").cs("2015").cs("Maratón");
    // The offset at which the first 24-byte totals block begins.
    const auto totals = head.size();
    // Right after the 72 bytes of totals comes the first name, "Juan".
    EXPECT_EQ(bytes.mid(totals + 72, 10), Bytes().cs("Juan").data);
}

// A default-constructed Athlete still encodes its three lists (routes, campaigns, circuits), each
// as a zero count byte rather than leaving it out.
TEST(AthleteFile, EmptyListsWriteThreeZeroCounts) {
    Athlete a;
    Bytes b;
    // The 20 empty texts are the ten year/time pairs of the personal bests; the 16 are the
    // personal texts.
    b.u8(0).u8(0).emptyTexts(20).u8(0).u8(0).emptyTexts(16);
    // A default Athlete carries body values of 1.0, 190, 55, 70, 175 and 30 and a sex of 1, not
    // zeros. The final u8(0) and i16(0) are the circuit count and Reserved.
    b.f32(1.0f).i16(190).i16(55).f32(70.0f).f32(175.0f).i16(30).u8(1).u8(0).i16(0);
    EXPECT_EQ(encodeAthlete(a), b.data);
    EXPECT_EQ(decodeAthlete(b.data), a);
}

// ReservedText is set here only to show that the encoder ignores it and writes that slot empty.
TEST(AthleteFile, ReservedTextIsReadButWrittenEmpty) {
    QByteArray bytes = sampleBytes();
    Athlete a = sampleAthlete();
    a.ReservedText = QStringLiteral("xyz");
    EXPECT_EQ(encodeAthlete(a), bytes);
}

// TempStores gives separate program and data folders, and no athlete file exists in either of
// them.
TEST(AthleteFile, LoadMissingFileWarnsAndAppliesTheFactorySettings) {
    fx::TempStores t;
    // Values set in advance, so the test can check which ones loading keeps and which it resets.
    t.stores.settings.CampaignStamp = 2.3f;
    t.stores.athlete.FirstName = QStringLiteral("Ana");
    t.stores.athlete.Age = 41;
    RecordingMessageSink sink;
    // Loading fails with a false result and exactly one warning message.
    EXPECT_FALSE(loadAthlete(t.stores, sink));
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(sink.entries[0].title, fx::u("¡Aviso de Trondavel!"));
    EXPECT_EQ(sink.entries[0].text, fx::u("No se encuentra el fichero de la aplicación *.Prg\n"
                                          ". Este fichero debe estar en la carpeta del programa"));
    // Factory settings, written to the program folder; the athlete file name stays.
    EXPECT_EQ(t.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    // The data folder falls back to the program folder, as in the factory settings.
    EXPECT_EQ(t.stores.settings.DataFolder, t.programFolder);
    // ... except the format stamps: the campaign files already on disk were written
    // in that format and must still be read in it.
    EXPECT_EQ(t.stores.settings.CampaignStamp, 2.3f);
    // Level names are back at their factory values.
    EXPECT_EQ(t.stores.settings.LevelName[1], fx::u("Aeróbico 1"));
    // The mark is clear because the reset settings have already been written to Datos.dat, and the
    // next line checks that file against memory.
    EXPECT_FALSE(t.stores.SettingsModified);
    EXPECT_EQ(decodeSettings(fx::readFile(t.programFile(QStringLiteral("Datos.dat")))), t.stores.settings);
    // The athlete in memory keeps its data; only the body values are reset.
    EXPECT_EQ(t.stores.athlete.FirstName, QStringLiteral("Ana"));
    // Age is back at the body default of 30 while the first name stays, so only the body values
    // are reset.
    EXPECT_EQ(t.stores.athlete.Age, 30);
    // A failed load does not create an athlete file.
    EXPECT_FALSE(QFileInfo::exists(t.dataFile(QStringLiteral("Atleta.Prg"))));
}

// With an empty file name, load returns false quietly: no message, unchanged settings and no file
// written in the program folder.
TEST(AthleteFile, LoadWithoutAFileNameDoesNothing) {
    fx::TempStores t;
    t.stores.settings.AthleteFileName.clear();
    const Settings before = t.stores.settings;
    RecordingMessageSink sink;
    EXPECT_FALSE(loadAthlete(t.stores, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(t.stores.settings, before);
    EXPECT_TRUE(fx::listTree(t.programFolder).isEmpty());
}

// A valid file under the default name in the data folder loads silently and yields exactly the
// sample athlete.
TEST(AthleteFile, LoadReadsTheFileOfTheDataFolder) {
    fx::TempStores t;
    ASSERT_TRUE(fx::writeFile(t.dataFile(QStringLiteral("Atleta.Prg")), sampleBytes()));
    RecordingMessageSink sink;
    EXPECT_TRUE(loadAthlete(t.stores, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(t.stores.athlete, sampleAthlete());
}

// The file sits in the parent of the data folder, so only a "../" path could reach it.
TEST(AthleteFile, UnsafeFileNameIsNotReadOutsideTheDataFolder) {
    fx::TempStores t;
    // A readable athlete file one folder up, reachable through "../".
    ASSERT_TRUE(fx::writeFile(t.dir.filePath(QStringLiteral("fuera.Prg")), sampleBytes()));
    // A relative name that climbs out of the data folder.
    t.stores.settings.AthleteFileName = QStringLiteral("../fuera.Prg");
    RecordingMessageSink sink;
    EXPECT_FALSE(loadAthlete(t.stores, sink));
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Warning);
    // The athlete in memory was not replaced by the file's contents.
    EXPECT_NE(t.stores.athlete, sampleAthlete());
}

// Saving a marked athlete writes the athlete file and, because the athlete stamp changes, also
// rewrites Datos.dat. Both marks end up clear.
TEST(AthleteFile, SaveRaisesTheAthleteStampAndRewritesTheSettings) {
    fx::TempStores t;
    t.stores.athlete = sampleAthlete();
    t.stores.AthleteModified = true;
    RecordingMessageSink sink;
    ASSERT_TRUE(saveAthlete(t.stores, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_FALSE(t.stores.AthleteModified);
    EXPECT_FALSE(t.stores.SettingsModified);
    EXPECT_EQ(fx::readFile(t.dataFile(QStringLiteral("Atleta.Prg"))), sampleBytes());
    const Settings written = decodeSettings(fx::readFile(t.programFile(QStringLiteral("Datos.dat"))));
    // The stamps are compared by their raw bit patterns, so equality does not depend on float
    // rounding. The athlete and settings stamps share one pattern, and the campaign stamp has a
    // different one.
    EXPECT_EQ(fx::bitsOf(written.AthleteStamp), 0x40133333u);
    EXPECT_EQ(fx::bitsOf(written.SettingsStamp), 0x40133333u);
    EXPECT_EQ(fx::bitsOf(written.CampaignStamp), 0x40000000u);
}

// With AthleteModified false, save reports success but writes nothing in either folder.
TEST(AthleteFile, SaveDoesNothingWhenNotMarked) {
    fx::TempStores t;
    t.stores.athlete = sampleAthlete();
    RecordingMessageSink sink;
    EXPECT_TRUE(saveAthlete(t.stores, sink));
    EXPECT_TRUE(fx::listTree(t.dataFolder).isEmpty());
    EXPECT_TRUE(fx::listTree(t.programFolder).isEmpty());
}

TEST(AthleteFile, StampAlreadyCurrentLeavesTheSettingsFileAlone) {
    fx::TempStores t;
    t.stores.settings.AthleteStamp = kFormatVersion;
    t.stores.AthleteModified = true;
    RecordingMessageSink sink;
    ASSERT_TRUE(saveAthlete(t.stores, sink));
    EXPECT_FALSE(QFileInfo::exists(t.programFile(QStringLiteral("Datos.dat"))));
    EXPECT_TRUE(QFileInfo::exists(t.dataFile(QStringLiteral("Atleta.Prg"))));
}
