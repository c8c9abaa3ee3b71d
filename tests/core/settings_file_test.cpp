// "Datos.dat": byte layout, factory settings, reading, writing and the stamps.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "storage/files.h"

using namespace trondavel;
using fx::Bytes;

namespace {

// Bit patterns of the float stamps, named for 2.3 and 2.0 as in the comment below; they are
// compared through fx::bitsOf, so a float must match them exactly.
constexpr std::uint32_t kStamp23 = 0x40133333;
constexpr std::uint32_t kStamp20 = 0x40000000;

// The factory file as it must be written in the program folder `folder`:
// settings stamp 2.3, every other stamp 2.0.
QByteArray factoryBytes(const QString& folder, const QString& athleteFileName = QString()) {
    // Field order: a flag byte, five stamps, the athlete file name, data folder and background
    // image, then a count and that many type names. Then come seven level names, seven pace and
    // heart-rate pairs, the first-start flag and reserved fields, ten year and time records, and a
    // final 16-bit field.
    Bytes b;
    b.u8(0).f32bits(kStamp23).f32bits(kStamp20).f32bits(kStamp20).f32bits(kStamp20).f32bits(kStamp20);
    b.cs(athleteFileName).cs(folder).cs(folder + QStringLiteral("/Imagen/Nubes.bmp"));
    b.u8(7);
    for (const char* n : {"CONTINUA", "INTERVALOS", "FARTLEK", "PROGRESIVOS", "MODULARES", "CUESTAS", "EJERCICIOS"})
        b.cs(n);
    for (const char* n : {"Aeróbico 1", "Aeróbico 2", "Aeróbico 3", "Mixto", "Láctico 1", "Láctico 2", "Aláctico"})
        b.cs(n);
    // Paces are stored as fractions of a day: 5:30 is 330 seconds and is written as 330 / 86400.
    const int paceSeconds[] = {5 * 60 + 30, 5 * 60, 4 * 60 + 30, 4 * 60, 3 * 60 + 30, 3 * 60, 2 * 60 + 30};
    // The last three levels have no heart rate in the factory file.
    const int rates[] = {150, 160, 170, 180, 0, 0, 0};
    for (int i = 0; i < 7; ++i) b.f64(paceSeconds[i] / 86400.0).i16(rates[i]);
    // Field by field against customBytes, these are FirstStartDone, Reserved1 to Reserved4, seven
    // raw bytes for Reserved5 (blanks here) and an empty Reserved6.
    b.u8(0).i16(0).i32(0).i32(0).f64(0.0).raw("       ").cs("");
    for (const char* t : {"0:00:10,36", "0:00:21,12", "0:00:46,74", "0:01:45,82", "0:03:35,11", "0:07:45,27",
                          "0:13:14,49", "0:28:16,09", "1:04:00,00", "2:11:22,00"})
        b.cs("2006").cs(t);
    b.i16(0);
    return b.data;
}

// A settings file with values in every field, reserved ones included, and 9 type names.
QByteArray customBytes() {
    // Every field differs from the factory file, so a field read or written at the wrong place
    // shows up.
    Bytes b;
    // The leading 1 reads as SkipCover. Here the stamps are written from floats rather than from
    // bit patterns.
    b.u8(1).f32(2.3f).f32(2.1f).f32(2.0f).f32(2.05f).f32(1.9f);
    b.cs("Juan.Prg").cs("C:\\Datos\\Trondavel").cs("C:\\Trondavel\\/Imagen/Nubes.bmp");
    b.u8(9);
    // Nine type names instead of seven, so the count byte must decide how many names are read.
    for (const char* n : {"Continua", "Series", "Fartlek", "Progresivos", "Modulares", "Cuestas", "Pesas", "Bici", "Nado"})
        b.cs(n);
    for (const char* n : {"A1", "A2", "A3", "Mixto", "L1", "L2", "Alá"}) b.cs(n);
    // Level i gets a pace of 400 - 20i seconds and a heart rate of 130 + 9i. Level 3 has 340
    // seconds and level 7 has 193, as checked below, so the level arrays are indexed from 1.
    for (int i = 1; i <= 7; ++i) b.f64((400 - 20 * i) / 86400.0).i16(130 + 9 * i);
    // The 0x80 byte in Reserved6 is expected back as U+20AC, the euro sign.
    b.u8(1).i16(-77).i32(123456).i32(-98765).f64(3.75).raw("RESERV!").codes({'x', 0x80, 'y'});
    // Record i has year 1990 + i and a time whose minutes are i % 10, so record 10 reads "2000"
    // and "0:00:00,00".
    for (int i = 1; i <= 10; ++i) b.cs(QString::number(1990 + i)).cs(QStringLiteral("0:0%1:00,00").arg(i % 10));
    b.i16(4242);
    return b.data;
}

}  // namespace

// The factory values, with the settings stamp raised to kFormatVersion, must encode to exactly
// factoryBytes, and decoding those bytes must give the same Settings back.
TEST(SettingsFile, FactoryBytesAfterTheFirstWrite) {
    Settings s;
    setFactorySettings(s, QStringLiteral("/opt/trondavel"));
    s.SettingsStamp = kFormatVersion;
    EXPECT_EQ(encodeSettings(s), factoryBytes(QStringLiteral("/opt/trondavel")));
    EXPECT_EQ(decodeSettings(factoryBytes(QStringLiteral("/opt/trondavel"))), s);
}

// A factory reset keeps only AthleteFileName. The folders follow the program folder passed in, and
// all five stamps go to the 2.0 pattern.
TEST(SettingsFile, FactoryKeepsTheAthleteFileNameAndResetsEverythingElse) {
    Settings s = decodeSettings(customBytes());
    setFactorySettings(s, QStringLiteral("/p"));
    EXPECT_EQ(s.AthleteFileName, QStringLiteral("Juan.Prg"));
    EXPECT_EQ(s.DataFolder, QStringLiteral("/p"));
    EXPECT_EQ(s.BackgroundImage, QStringLiteral("/p/Imagen/Nubes.bmp"));
    for (float stamp : {s.SettingsStamp, s.AthleteStamp, s.CampaignStamp, s.ProgrammedExchangeStamp,
                        s.RealizedExchangeStamp})
        EXPECT_EQ(fx::bitsOf(stamp), kStamp20);
    s.SettingsStamp = kFormatVersion;
    EXPECT_EQ(encodeSettings(s), factoryBytes(QStringLiteral("/p"), QStringLiteral("Juan.Prg")));
}

// Each field is checked against what customBytes wrote, and encoding must give back the same
// bytes, reserved fields included.
TEST(SettingsFile, EveryFieldReadsAndIsWrittenBackUnchanged) {
    const QByteArray bytes = customBytes();
    const Settings s = decodeSettings(bytes);
    EXPECT_EQ(s.SkipCover, 1);
    EXPECT_EQ(s.SettingsStamp, 2.3f);
    EXPECT_EQ(s.AthleteStamp, 2.1f);
    EXPECT_EQ(s.CampaignStamp, 2.0f);
    EXPECT_EQ(s.ProgrammedExchangeStamp, 2.05f);
    EXPECT_EQ(s.RealizedExchangeStamp, 1.9f);
    EXPECT_EQ(s.AthleteFileName, QStringLiteral("Juan.Prg"));
    EXPECT_EQ(s.DataFolder, QStringLiteral("C:\\Datos\\Trondavel"));
    ASSERT_EQ(s.TrainingTypeNames.size(), 9);
    EXPECT_EQ(s.TrainingTypeNames[8], QStringLiteral("Nado"));
    EXPECT_EQ(s.LevelName[7], fx::u("Alá"));
    EXPECT_EQ(s.LevelPace[3], 340 / 86400.0);
    EXPECT_EQ(s.LevelHeartRate[7], 193);
    EXPECT_EQ(s.FirstStartDone, 1);
    EXPECT_EQ(s.Reserved1, -77);
    EXPECT_EQ(s.Reserved2, 123456);
    EXPECT_EQ(s.Reserved3, -98765);
    EXPECT_EQ(s.Reserved4, 3.75);
    EXPECT_EQ(s.Reserved5, QByteArray("RESERV!"));
    EXPECT_EQ(s.Reserved6, QStringLiteral("x") + QChar(u'\u20AC') + QStringLiteral("y"));
    EXPECT_EQ(s.ReferenceRecord[10].Year, QStringLiteral("2000"));
    EXPECT_EQ(s.ReferenceRecord[10].Time, QStringLiteral("0:00:00,00"));
    EXPECT_EQ(s.Reserved7, 4242);
    EXPECT_EQ(encodeSettings(s), bytes);
}

// With no Datos.dat, loading writes the factory file into the program folder, shows no message and
// leaves the mark clear. The AthleteFileName set before loading is kept in that file.
TEST(SettingsFile, MissingFileWritesTheFactoryFile) {
    fx::TempStores t;
    t.stores.settings = Settings{};
    t.stores.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
    t.stores.athlete.Age = 55;
    t.stores.athlete.Weight = 60;
    t.stores.athlete.Sex = 0;
    RecordingMessageSink sink;
    loadSettings(t.stores, sink);
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_FALSE(t.stores.SettingsModified);
    EXPECT_EQ(fx::readFile(t.programFile(QStringLiteral("Datos.dat"))),
              factoryBytes(t.programFolder, QStringLiteral("Atleta.Prg")));
    EXPECT_EQ(t.stores.settings.DataFolder, t.programFolder);
    EXPECT_EQ(fx::bitsOf(t.stores.settings.SettingsStamp), kStamp23);
    EXPECT_EQ(fx::bitsOf(t.stores.settings.CampaignStamp), kStamp20);
    // The athlete's body values go back to their defaults too.
    EXPECT_EQ(t.stores.athlete.Age, 30);
    EXPECT_EQ(t.stores.athlete.MaxHeartRate, 190);
    EXPECT_EQ(t.stores.athlete.RestHeartRate, 55);
    EXPECT_EQ(t.stores.athlete.Weight, 70.0f);
    EXPECT_EQ(t.stores.athlete.Height, 175.0f);
    EXPECT_EQ(t.stores.athlete.Sex, 1);
}

// The loaded settings must equal the decoded file exactly, so stamps such as 2.1, 2.05 and 1.9 are
// taken as they are.
TEST(SettingsFile, LoadReadsTheFileWithoutLookingAtTheStamp) {
    fx::TempStores t;
    ASSERT_TRUE(fx::writeFile(t.programFile(QStringLiteral("Datos.dat")), customBytes()));
    RecordingMessageSink sink;
    loadSettings(t.stores, sink);
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(t.stores.settings, decodeSettings(customBytes()));
}

TEST(SettingsFile, SaveWritesNineNamesAndReservedFieldsBackAndRaisesOnlyTheSettingsStamp) {
    fx::TempStores t;
    const QString path = t.programFile(QStringLiteral("Datos.dat"));
    Bytes old;
    // 500 zero bytes after the real data, which loading must ignore.
    old.add(customBytes()).zeros(500);  // a longer old file: its tail has no meaning
    ASSERT_TRUE(fx::writeFile(path, old.data));
    RecordingMessageSink sink;
    loadSettings(t.stores, sink);
    // Lowered so that the save has a stamp to raise.
    t.stores.settings.SettingsStamp = 2.0f;
    t.stores.SettingsModified = true;
    ASSERT_TRUE(saveSettings(t.stores, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_FALSE(t.stores.SettingsModified);

    QByteArray expected = customBytes();  // its settings stamp is already 2.3
    const Settings back = decodeSettings(fx::readFile(path));
    EXPECT_EQ(back.TrainingTypeNames.size(), 9);
    EXPECT_EQ(fx::bitsOf(back.SettingsStamp), kStamp23);
    EXPECT_EQ(back.AthleteStamp, 2.1f);
    // Only the first customBytes.size() bytes are compared, so this holds whether or not the zero
    // tail stays. Since they equal customBytes, the raised stamp is written as the bytes of 2.3f
    // and the other stamps are untouched.
    EXPECT_EQ(fx::readFile(path).left(expected.size()), expected);
}

// An unmarked save reports success without creating the file.
TEST(SettingsFile, SaveDoesNothingWhenNotMarked) {
    fx::TempStores t;
    RecordingMessageSink sink;
    EXPECT_TRUE(saveSettings(t.stores, sink));
    EXPECT_FALSE(QFileInfo::exists(t.programFile(QStringLiteral("Datos.dat"))));
    EXPECT_TRUE(sink.entries.empty());
}

TEST(SettingsFile, ShortFileGivesWhatCouldBeRead) {
    const QByteArray bytes = customBytes();
    // Cut inside the third type name: the count said 9, two were complete.
    Bytes head;
    // head only sets the cut point. It repeats the sizes written by customBytes up to the second
    // type name, with zeros(20) taking the space of the five four-byte stamps, and then writes
    // what the comment calls the third name's length and first character.
    head.u8(1).zeros(20).cs("Juan.Prg").cs("C:\\Datos\\Trondavel").cs("C:\\Trondavel\\/Imagen/Nubes.bmp").u8(9);
    head.cs("Continua").cs("Series").i16(7).i16('F');
    const auto cut = head.size();
    // Decoding keeps what it read before the data ended, the one character of the third name
    // included. Everything after it stays at its default: empty level names, zero paces and a
    // Reserved7 of 0.
    const Settings s = decodeSettings(bytes.left(cut));
    EXPECT_EQ(s.AthleteFileName, QStringLiteral("Juan.Prg"));
    // The third name ends after one of its seven characters.
    EXPECT_EQ(s.TrainingTypeNames, fx::strings({"Continua", "Series", "F"}));
    EXPECT_EQ(s.LevelName[1], QString());
    EXPECT_EQ(s.LevelPace[1], 0.0);
    EXPECT_EQ(s.Reserved7, 0);
}
