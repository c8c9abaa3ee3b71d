// trondavel-cli run as a separate process on files written by the core encoders.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "storage/binary.h"
#include "storage/file_io.h"
#include "storage/files.h"
#include "storage/unit_codec.h"

using namespace trondavel;
using nlohmann::json;

namespace {

// Output is kept as raw bytes, so tests can count newlines and match UTF-8 text without
// conversion.
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No working directory is set, because every file is passed by absolute path inside the fixture's
// folder. A timeout or crash returns the default Result with status -1.
Result runCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TRONDAVEL_CLI_PATH), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// json::parse throws on output that is not valid JSON, which fails the test with the parse error.
json parse(const QByteArray& out) { return json::parse(out.toStdString()); }

// Reals are compared through their bit patterns, so equality is exact even for values where ==
// misleads, such as NaN.
std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
// A single written as JSON, read back as a single.
float singleOf(const json& j) { return static_cast<float>(j.get<double>()); }

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Every field gets a distinct non-default value, so a shifted or dropped field shows up as a wrong
// value. No note is set, which campaignWithoutNotes relies on.
IntervalRunUnit sampleInterval() {
    IntervalRunUnit u;
    u.RepDistanceMetres = 400;
    u.RepTimeText = S("1:20");
    u.RecoveryText = S("1:00");
    u.Repetitions = 10;
    u.Series = 2;
    u.SeriesRecoveryText = S("3:00");
    u.Level = 5;
    u.Position = 31;
    u.ActiveRecoveryKm = 1.2f;
    u.ActiveRecovery = 1;
    u.Trimps = 77;
    return u;
}

// A campaign with a unit of every kind, texts with accents and every table touched.
Campaign sampleCampaign() {
    Campaign c;
    c.CurrentMesocycle = 5;
    c.CurrentWeek = 3;
    SideUnits& p = c.units.programmed;
    SideUnits& r = c.units.realized;

    // Duration is a fraction of a day: 0.5 / 24 is half an hour.
    ContinuousRunUnit run;
    run.Position = 17;
    run.Duration = 0.5 / 24;
    run.Km = 10.25f;
    run.Level = 2;
    run.Trimps = 88;
    run.EntryMode = 1;
    run.Note = S("Suave");
    p.continuous.append(run);
    // The same object is changed and appended again, so the realized run shares Position 17,
    // Duration and Level with the programmed one and adds the three realized-only fields.
    run.Km = 9.75f;
    run.RouteIndex = 2;
    run.AverageHeartRate = 151;
    run.ProgressChartFlag = 1;
    run.Note = S("Ruta del río");
    r.continuous.append(run);

    p.intervals.append(sampleInterval());
    IntervalRunUnit interval = sampleInterval();
    interval.Note = S("Pista");
    r.intervals.append(interval);

    FartlekUnit fartlek;
    // FastTime[i] is i minutes as a fraction of a day (i / 1440). Entries 1 to 5 are filled, and
    // the dump shows them as a five-element array.
    for (int i = 1; i <= 5; ++i) fartlek.FastTime[i] = i / 1440.0;
    fartlek.FastKm[3] = 1.5f;
    fartlek.FastLevel[5] = 6;
    fartlek.Position = 45;
    p.fartlek.append(fartlek);

    ProgressiveRunUnit progressive;
    progressive.StageKm[5] = 2.5f;
    progressive.Position = 59;
    p.progressive.append(progressive);

    ModularIntervalUnit modular;
    modular.DistanceKm[8] = 0.3f;
    modular.Series = 3;
    modular.SeriesRecoveryTime = 2 / 1440.0;
    modular.Position = 73;
    p.modular.append(modular);

    HillIntervalUnit hill;
    hill.EffortTimeText = S("0:30");
    hill.Position = 87;
    p.hills.append(hill);

    StrengthCircuitUnit strength;
    strength.CircuitName = S("Abdominales");
    strength.Position = 101;
    strength.Repetitions = 3;
    p.strength.append(strength);

    // slotText returns a reference. Position 17 appears at index 16 of the dumped array, and
    // position kPositions at its last index.
    c.slotText(PlanSide::Programmed, 17) = S("Continua 10,25 km");
    c.slotText(PlanSide::Realized, kPositions) = S("Cuestas en el Año");
    // Entries at the last index of several tables check that the dump covers each table to its
    // end.
    c.SessionKm.programmed[2] = 10.25f;
    c.SessionTrimps.realized[kSessions] = 300;
    c.WeekNote.realized[kWeeks] = S("Semana de descanso, señor");
    c.MesocycleKm.programmed[kMesocycles] = 123.5f;

    Competition race;
    race.CompetitionName = S("San Silvestre");
    race.DistanceMetres = 10000;
    c.competitions.push_back(race);
    c.Vo2Max = 55.5f;
    c.TestCount = 1;
    // tests[1] is dumped as Tests[0] and tests[4] as Tests[3]. LevelPace 330 / 86400 is 330
    // seconds as a fraction of a day.
    c.tests[1].LevelPercent[7] = 110;
    c.tests[1].StageHeartRate[kTestStages] = 190;
    c.tests[1].LevelPace[1] = 330 / 86400.0;
    c.tests[4].StartPaceText = S("5:00");
    // The four values dump as Name, FirstMesocycle, LastMesocycle and MesocycleCount, in that
    // order.
    c.macrocycles.push_back({S("Base"), 1, 4, 4});
    return c;
}

// A campaign file of the format before notes: one Programmed interval run whose
// note is absent, then the remaining fields of `rest`.
QByteArray campaignWithoutNotes(const IntervalRunUnit& interval, const Campaign& rest) {
    // The start is written by hand: the two position bytes, then a pair of 16-bit values for each
    // of the seven unit types. Only type 2 gets a count of 1, and its record follows its pair at
    // once.
    BinaryWriter w;
    w.putByte(rest.CurrentMesocycle);
    w.putByte(rest.CurrentWeek);
    for (int type = 1; type <= 7; ++type) {
        w.putInt16(type == 2 ? 1 : 0);
        w.putInt16(0);
        if (type != 2) continue;
        BinaryWriter record;
        // The record is encoded in the current layout, then its last two bytes, the empty note,
        // are cut off. The interval passed in must therefore have an empty note.
        codec::write(record, interval, PlanSide::Programmed);
        w.putFixedText(record.data().chopped(2), static_cast<int>(record.data().size() - 2));  // without the empty note
    }
    // An empty campaign starts with 2 position bytes plus seven pairs of 16-bit values, 2 + 28 =
    // 30 bytes. Everything after that comes from rest, which must hold no units for this offset to
    // hold.
    const qsizetype listsOfEmptyCampaign = 2 + 7 * 4;
    return w.data() + encodeCampaign(rest).mid(listsOfEmptyCampaign);
}

// Gives each test its own temporary folder. write() puts a file there and returns its path; dump()
// runs "dump KIND FILE" and parses standard output.
class CliTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // A failed open is recorded but the test goes on, so later checks still report what went
    // wrong.
    QString write(const char* name, const QByteArray& data) {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    }
    // Each dump must exit with status 0 and leave standard error empty before its JSON is used.
    json dump(const char* kind, const QString& file, const QStringList& options = {}) {
        const Result r = runCli(QStringList{S("dump"), S(kind), file} + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        return parse(r.out);
    }

private:
    QTemporaryDir dir_;
};

// ------------------------------------------------------------ dump

TEST_F(CliTest, DumpOfCampaignShowsEveryTableByFieldName) {
    json j = dump("campaign", write("a.Cmp", encodeCampaign(sampleCampaign())));

    EXPECT_EQ(j["CurrentMesocycle"], 5);
    EXPECT_EQ(j["CurrentWeek"], 3);

    // One key per field; numbered groups are single keys; the Realized continuous
    // run has its three more fields.
    json& lists = j["UnitLists"];
    // Key counts of the first Programmed record of each type, with each numbered group counted as
    // one key.
    const std::pair<const char*, std::size_t> keysPerRecord[] = {
        {"CONTINUA", 8},  {"INTERVALOS", 13}, {"FARTLEK", 10},   {"PROGRESIVOS", 7},
        {"MODULARES", 11}, {"CUESTAS", 11},   {"EJERCICIOS", 8}};
    ASSERT_EQ(lists.size(), 7u);
    for (const auto& [type, keys] : keysPerRecord) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(lists.contains(type));
        ASSERT_EQ(lists[type].size(), 2u);
        ASSERT_FALSE(lists[type]["Programmed"].empty());
        EXPECT_EQ(lists[type]["Programmed"][0].size(), keys);
    }
    json& planned = lists["CONTINUA"]["Programmed"][0];
    json& done = lists["CONTINUA"]["Realized"][0];
    EXPECT_EQ(planned["Position"], 17);
    // 10.25 is exact in a single, so the JSON number equals it as a double. 0.3f further down is
    // not, hence singleOf there.
    EXPECT_EQ(planned["Km"], 10.25);
    // Durations are doubles and must come back bit for bit.
    EXPECT_EQ(bitsOf(planned["Duration"].get<double>()), bitsOf(0.5 / 24));
    EXPECT_EQ(planned["TypeCode"], 1);
    EXPECT_EQ(planned["Note"], "Suave");
    EXPECT_FALSE(planned.contains("RouteIndex"));
    // The Programmed record's 8 keys plus RouteIndex, AverageHeartRate and ProgressChartFlag make
    // 11.
    EXPECT_EQ(done.size(), 11u);
    EXPECT_EQ(done["Km"], 9.75);
    EXPECT_EQ(done["RouteIndex"], 2);
    EXPECT_EQ(done["AverageHeartRate"], 151);
    EXPECT_EQ(done["ProgressChartFlag"], 1);
    EXPECT_EQ(done["Note"], "Ruta del río");

    ASSERT_EQ(lists["INTERVALOS"]["Realized"].size(), 1u);
    json& interval = lists["INTERVALOS"]["Realized"][0];
    EXPECT_EQ(interval["RepDistanceMetres"], 400);
    EXPECT_EQ(interval["RepTimeText"], "1:20");
    EXPECT_EQ(interval["Series"], 2);
    EXPECT_EQ(interval["Trimps"], 77);
    EXPECT_EQ(interval["Note"], "Pista");
    json& fartlek = lists["FARTLEK"]["Programmed"][0];
    ASSERT_EQ(fartlek["FastTime"].size(), 5u);
    // JSON arrays start at 0 and the fields at 1: FastTime[5] is index 4, FastKm[3] index 2,
    // FastLevel[5] index 4.
    EXPECT_EQ(bitsOf(fartlek["FastTime"][4].get<double>()), bitsOf(5 / 1440.0));
    EXPECT_EQ(fartlek["FastKm"][2], 1.5);
    EXPECT_EQ(fartlek["FastLevel"][4], 6);
    EXPECT_EQ(lists["MODULARES"]["Programmed"][0]["DistanceKm"].size(), 8u);
    EXPECT_EQ(singleOf(lists["MODULARES"]["Programmed"][0]["DistanceKm"][7]), 0.3f);
    EXPECT_EQ(lists["EJERCICIOS"]["Programmed"][0]["CircuitName"], "Abdominales");

    // Each table dumps at its full size whatever was set, e.g. kPositions slot texts per side.
    ASSERT_EQ(j["SlotText"]["Programmed"].size(), std::size_t(kPositions));
    EXPECT_EQ(j["SlotText"]["Programmed"][16], "Continua 10,25 km");
    EXPECT_EQ(j["SlotText"]["Realized"][kPositions - 1], "Cuestas en el Año");
    ASSERT_EQ(j["SessionKm"]["Programmed"].size(), std::size_t(kSessions));
    EXPECT_EQ(j["SessionKm"]["Programmed"][1], 10.25);
    EXPECT_EQ(j["SessionTrimps"]["Realized"][kSessions - 1], 300);
    EXPECT_EQ(j["WeekKm"]["Realized"].size(), std::size_t(kWeeks));
    EXPECT_EQ(j["WeekNote"]["Realized"][kWeeks - 1], "Semana de descanso, señor");
    EXPECT_EQ(j["MesocycleKm"]["Programmed"][kMesocycles - 1], 123.5);
    EXPECT_EQ(j["MesocycleTrimps"]["Realized"].size(), std::size_t(kMesocycles));

    ASSERT_EQ(j["Competitions"].size(), 1u);
    EXPECT_EQ(j["Competitions"][0]["CompetitionName"], "San Silvestre");
    EXPECT_EQ(j["Competitions"][0]["DistanceMetres"], 10000);
    EXPECT_EQ(j["Vo2Max"], 55.5);
    EXPECT_EQ(j["TestCount"], 1);
    // All four test entries are dumped even though TestCount is 1.
    ASSERT_EQ(j["Tests"].size(), 4u);
    EXPECT_EQ(j["Tests"][0]["LevelPercent"][6], 110);
    ASSERT_EQ(j["Tests"][0]["StageHeartRate"].size(), std::size_t(kTestStages));
    EXPECT_EQ(j["Tests"][0]["StageHeartRate"][kTestStages - 1], 190);
    EXPECT_EQ(j["Tests"][3]["StartPaceText"], "5:00");
    ASSERT_EQ(j["Macrocycles"].size(), 1u);
    EXPECT_EQ(j["Macrocycles"][0], json({{"Name", "Base"}, {"FirstMesocycle", 1}, {"LastMesocycle", 4},
                                         {"MesocycleCount", 4}}));
}

// The old file holds one interval without its note, then Vo2Max 45.5 and a Base macrocycle.
// Dumping it under each stamp shows whether a note was read.
TEST_F(CliTest, CampaignStampDecidesWhetherTheSixNotesAreRead) {
    Campaign rest;
    rest.CurrentMesocycle = 2;
    rest.Vo2Max = 45.5f;
    rest.macrocycles.push_back({S("Base"), 1, 4, 4});
    const QString file = write("old.Cmp", campaignWithoutNotes(sampleInterval(), rest));

    // Stamps up to 2.0499 skip the notes. 2.05, no option at all, or only an exchange stamp make
    // the dump read them.
    const std::pair<QStringList, bool> cases[] = {
        {{S("--campaign-stamp"), S("2.0")}, false},   {{S("--campaign-stamp=2.04")}, false},
        {{S("--campaign-stamp"), S("2.0499")}, false}, {{S("--campaign-stamp"), S("2.05")}, true},
        {{}, true},                                    {{S("--exchange-stamp"), S("2.0")}, true}};
    for (const auto& [options, notesRead] : cases) {
        SCOPED_TRACE(options.join(QLatin1Char(' ')).toStdString());
        json j = dump("campaign", file, options);
        json& interval = j["UnitLists"]["INTERVALOS"]["Programmed"][0];
        // These fields come before the note inside the record, so they read correctly in every
        // case.
        EXPECT_EQ(interval["RepTimeText"], "1:20");
        EXPECT_EQ(interval["Trimps"], 77);
        // Reading a note that is not there shifts every later field.
        EXPECT_EQ(j["Vo2Max"] == 45.5, !notesRead);
        // When a note is read that is not there, it takes bytes of the data after it, so Vo2Max
        // and the macrocycle list no longer match.
        EXPECT_EQ(j["Macrocycles"].size() == 1 && j["Macrocycles"][0]["Name"] == "Base", !notesRead);
    }
}

TEST_F(CliTest, ExchangeFileIsDumpedInTheLayoutOfItsFirstByte) {
    const Campaign c = sampleCampaign();
    // A realized exchange file holds one side only, and its first byte is reported as FileSide 2.
    json realized = dump("exchange", write("r.Cam", encodeExchange(exchangeSideOf(c, PlanSide::Realized),
                                                                         PlanSide::Realized)));
    EXPECT_EQ(realized["FileSide"], 2);
    json& lists = realized["UnitLists"];
    ASSERT_EQ(lists.size(), 7u);
    // Each type carries only the Realized key.
    EXPECT_EQ(lists["CONTINUA"].size(), 1u);
    ASSERT_EQ(lists["CONTINUA"]["Realized"].size(), 1u);
    json& run = lists["CONTINUA"]["Realized"][0];
    EXPECT_EQ(run["RouteIndex"], 2);
    EXPECT_EQ(run["AverageHeartRate"], 151);
    EXPECT_EQ(run["ProgressChartFlag"], 1);
    EXPECT_EQ(run["Trimps"], 88);
    EXPECT_EQ(run["Note"], "Ruta del río");
    EXPECT_EQ(lists["INTERVALOS"]["Realized"][0]["Note"], "Pista");
    EXPECT_EQ(realized["SlotText"].size(), 1u);
    EXPECT_EQ(realized["SlotText"]["Realized"][kPositions - 1], "Cuestas en el Año");
    EXPECT_EQ(realized["SessionTrimps"]["Realized"][kSessions - 1], 300);
    EXPECT_EQ(realized["WeekNote"]["Realized"][kWeeks - 1], "Semana de descanso, señor");

    // The exchange stamp, not the campaign stamp, rules the notes of an exchange file.
    EXPECT_EQ(dump("exchange", path("r.Cam"), {S("--exchange-stamp"), S("2.0")})["UnitLists"]["INTERVALOS"]
                  ["Realized"][0]["Note"],
              "");
    // The file was written with notes. A campaign stamp of 2.0 leaves the note read, whereas the
    // exchange stamp 2.0 above skips it and gives an empty note.
    EXPECT_EQ(dump("exchange", path("r.Cam"), {S("--campaign-stamp"), S("2.0")})["UnitLists"]["INTERVALOS"]
                  ["Realized"][0]["Note"],
              "Pista");

    // Any first byte other than 2 is read in the Programmed layout and shown as read.
    QByteArray odd = encodeExchange(exchangeSideOf(c, PlanSide::Programmed), PlanSide::Programmed);
    // The side byte is overwritten after encoding, so the rest of the file stays in the Programmed
    // layout.
    odd[0] = 7;
    json programmed = dump("exchange", write("odd.Cam", odd));
    EXPECT_EQ(programmed["FileSide"], 7);
    ASSERT_EQ(programmed["UnitLists"]["CONTINUA"]["Programmed"].size(), 1u);
    json& planned = programmed["UnitLists"]["CONTINUA"]["Programmed"][0];
    // Read in the Programmed layout, the record has none of the realized-only keys.
    EXPECT_FALSE(planned.contains("RouteIndex"));
    EXPECT_EQ(planned["Km"], 10.25);
    EXPECT_EQ(planned["Note"], "Suave");
    EXPECT_EQ(programmed["SlotText"]["Programmed"][16], "Continua 10,25 km");
}

TEST_F(CliTest, SinglesReadBackToTheSameBitsAndNonFiniteRealsAreNull) {
    Settings s;
    setFactorySettings(s, S("/datos"));
    s.SettingsStamp = 2.3f;
    s.AthleteStamp = 2.05f;
    s.CampaignStamp = 0.1f;
    // denorm_min and max are the smallest and largest positive singles. Their printed JSON numbers
    // must convert back to the same 32 bits.
    s.ProgrammedExchangeStamp = std::numeric_limits<float>::denorm_min();
    s.RealizedExchangeStamp = std::numeric_limits<float>::max();
    // NaN in LevelPace[2] and minus infinity in Reserved4 cannot be JSON numbers, so they dump as
    // null.
    s.LevelPace[2] = std::numeric_limits<double>::quiet_NaN();
    s.Reserved4 = -std::numeric_limits<double>::infinity();
    // Three raw bytes, dumped as text padded with spaces to seven characters.
    s.Reserved5 = QByteArray("ab\xF1", 3);
    json j = dump("settings", write("Datos.dat", encodeSettings(s)));

    const std::pair<const char*, float> stamps[] = {{"SettingsStamp", s.SettingsStamp},
                                                    {"AthleteStamp", s.AthleteStamp},
                                                    {"CampaignStamp", s.CampaignStamp},
                                                    {"ProgrammedExchangeStamp", s.ProgrammedExchangeStamp},
                                                    {"RealizedExchangeStamp", s.RealizedExchangeStamp}};
    for (const auto& [key, stamp] : stamps) EXPECT_EQ(bitsOf(singleOf(j[key])), bitsOf(stamp)) << key;
    // LevelPace[1] keeps its factory value, dumped at index 0 with its exact double bits.
    EXPECT_EQ(bitsOf(j["LevelPace"][0].get<double>()), bitsOf(s.LevelPace[1]));
    EXPECT_TRUE(j["LevelPace"][1].is_null());
    EXPECT_TRUE(j["Reserved4"].is_null());
    EXPECT_EQ(j["Reserved5"], "abñ    ");
    // The factory names and records of setFactorySettings come back through the dump.
    EXPECT_EQ(j["LevelName"][0], "Aeróbico 1");
    ASSERT_EQ(j["ReferenceRecord"].size(), 10u);
    EXPECT_EQ(j["ReferenceRecord"][9], json({{"Year", "2006"}, {"Time", "2:11:22,00"}}));
    EXPECT_EQ(j["TrainingTypeNames"].size(), 7u);
}

TEST_F(CliTest, ShortFileIsDumpedAsFarAsItReads) {
    const QByteArray whole = encodeCampaign(sampleCampaign());
    // Only the first 40 bytes are kept. Decoding stops there and later fields keep their defaults:
    // full-size slot tables, Vo2Max 0, no competitions.
    json j = dump("campaign", write("short.Cmp", whole.left(40)));
    EXPECT_EQ(j["CurrentMesocycle"], 5);
    EXPECT_EQ(j["SlotText"]["Realized"].size(), std::size_t(kPositions));
    EXPECT_EQ(j["Vo2Max"], 0.0);
    EXPECT_TRUE(j["Competitions"].empty());
}

// ------------------------------------------------------------ rewrite

TEST_F(CliTest, RewriteOfAFileWrittenByTheProgramIsByteIdentical) {
    // Each kind of file is encoded, rewritten by the program and must come back byte for byte.
    // Accented text, negative reserved values and a byte above 0x7F are included.
    const Campaign c = sampleCampaign();
    Settings settings;
    setFactorySettings(settings, S("/datos"));
    settings.CampaignStamp = kFormatVersion;
    settings.Reserved2 = -5;
    settings.Reserved5 = QByteArray("x\x80yz   ", 7);
    Athlete athlete;
    athlete.FirstName = S("Íñigo");
    athlete.routes.push_back({5000, S("Parque"), S("Vuelta al lago")});
    athlete.campaigns.push_back({S("2015"), 1000.5f, 900.25f, 3000, 2800, 80.5f, 75.0f, 1.02f});
    athlete.circuits.push_back({S("Abdominales"), S("Series"), S("15")});
    athlete.Reserved = 9;
    Tips tips;
    tips.mainWindow = QStringList{S("Beba agua."), S("Descanse.")};
    tips.testWindow = QStringList{S("Caliente bien.")};

    const std::tuple<const char*, const char*, QByteArray> files[] = {
        {"settings", "Datos.dat", encodeSettings(settings)},
        {"athlete", "Atleta.Prg", encodeAthlete(athlete)},
        {"campaign", "Atleta 2015.Cmp", encodeCampaign(c)},
        {"exchange", "p.Cam", encodeExchange(exchangeSideOf(c, PlanSide::Programmed), PlanSide::Programmed)},
        {"exchange", "r.Cam", encodeExchange(exchangeSideOf(c, PlanSide::Realized), PlanSide::Realized)},
        {"tips", "Sugerencias.dat", encodeTips(tips)}};
    for (const auto& [kind, name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString in = write(name, bytes);
        // The output goes next to the input under a .out suffix, and rewrite prints nothing on
        // standard output.
        const QString out = in + QStringLiteral(".out");
        const Result r = runCli({S("rewrite"), S(kind), in, out});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // A missing output reads as an empty array, so the comparison fails rather than the test
        // stopping.
        EXPECT_EQ(readWholeFile(out).value_or(QByteArray()), bytes);
    }
}

// The old file has one interval and an otherwise empty campaign. Rewriting it with campaign stamp
// 2.0 reads it without notes and writes the current layout.
TEST_F(CliTest, RewriteOfAnOlderCampaignAddsTheNotes) {
    const IntervalRunUnit interval = sampleInterval();
    const Campaign rest = sampleCampaign();
    const QByteArray old = campaignWithoutNotes(interval, Campaign{});
    const QString in = write("old.Cmp", old);
    const QString out = path("new.Cmp");
    const Result r = runCli({S("rewrite"), S("campaign"), in, out, S("--campaign-stamp"), S("2.0")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QByteArray written = readWholeFile(out).value_or(QByteArray());
    // 2 bytes more: the empty note now written after the interval record.
    EXPECT_EQ(written.size(), old.size() + 2);  // one empty note of two bytes
    const Campaign back = decodeCampaign(written, true);
    ASSERT_EQ(back.units.programmed.intervals.count(), 1);
    // Units index from 1. The interval read back equals the one written, its empty note included.
    EXPECT_EQ(back.units.programmed.intervals.at(1), interval);
    // Re-encoding the decoded campaign gives the same bytes, so the output is exactly what the
    // current encoder writes.
    EXPECT_EQ(encodeCampaign(back), written);
}

// ------------------------------------------------------------ command line

TEST_F(CliTest, FileThatCannotBeOpenedOrWrittenGivesOneLineAndStatusOne) {
    // The cases: missing input for dump, missing input for rewrite, and an output inside a folder
    // that does not exist.
    const QString missing = path("nada.Cmp");
    const QString good = write("a.Tip", encodeTips(Tips{}));
    const QStringList cases[] = {{S("dump"), S("campaign"), missing},
                                 {S("rewrite"), S("tips"), missing, path("x.dat")},
                                 {S("rewrite"), S("tips"), good, path("no/such/folder/x.dat")}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Result r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        // Exactly one line, with its newline.
        EXPECT_EQ(r.err.count('\n'), 1);
        EXPECT_TRUE(r.err.endsWith('\n'));
    }
    // The message names the path that failed.
    EXPECT_TRUE(runCli({S("dump"), S("campaign"), missing}).err.contains(missing.toUtf8()));
}

TEST_F(CliTest, FileThatFailsWhileReadIsAnErrorAndNothingIsWritten) {
    // Reading the start of this very process's memory fails with an I/O error on a
    // file that the system lists as an empty regular file.
    const QString failing = QStringLiteral("/proc/self/mem");
    // Systems without /proc cannot produce this failure, so the test is skipped there.
    if (!QFileInfo(failing).isFile()) GTEST_SKIP() << "no /proc";
    const QString out = path("salida.Cmp");
    // Both commands must fail the same way. Only rewrite gets an output path, and that file must
    // never be created.
    for (const char* command : {"dump", "rewrite"}) {
        SCOPED_TRACE(command);
        QStringList args{S(command), S("campaign"), failing};
        if (QByteArray(command) == "rewrite") args << out;
        const Result r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("trondavel-cli: no se puede leer el fichero: /proc/self/mem (Error de lectura"))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(CliTest, FileLargerThanAnyOfItsKindIsRefusedBeforeItIsRead) {
    // A sparse file: it takes no room on the disk.
    const QString big = path("enorme.Cmp");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the campaign limit.
        ASSERT_TRUE(f.resize(kMaxCampaignFileBytes + 1));
    }
    const QString out = path("salida.Cmp");
    const Result r = runCli({S("rewrite"), S("campaign"), big, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("no se puede leer el fichero")) << r.err.toStdString();
    // The message states the limit.
    EXPECT_TRUE(r.err.contains("no puede ocupar más de 64.0 MB")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // The limit is the kind's: a tips file of that size is refused as well, and a
    // campaign file of exactly the limit is read.
    EXPECT_EQ(runCli({S("dump"), S("tips"), big}).exitCode, 1);
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kMaxCampaignFileBytes));
    }
    // A file of exactly the limit is accepted and rewritten with status 0.
    EXPECT_EQ(runCli({S("rewrite"), S("campaign"), big, out}).exitCode, 0);
}

TEST_F(CliTest, BadUsagePrintsTheUsageAndStatusTwo) {
    const QString f = write("a.Cmp", encodeCampaign(Campaign{}));
    // The cases: no arguments, missing kind, missing file, unknown command, unknown kind, an extra
    // file, rewrite without output, a comma decimal, an empty value after '=', a stamp with no
    // value, and an unknown option.
    const QStringList cases[] = {{},
                                 {S("dump")},
                                 {S("dump"), S("campaign")},
                                 {S("show"), S("campaign"), f},
                                 {S("dump"), S("cmp"), f},
                                 {S("dump"), S("campaign"), f, f},
                                 {S("rewrite"), S("campaign"), f},
                                 {S("dump"), S("campaign"), f, S("--campaign-stamp"), S("2,3")},
                                 {S("dump"), S("campaign"), f, S("--campaign-stamp=")},
                                 {S("dump"), S("campaign"), f, S("--campaign-stamp")},
                                 {S("dump"), S("campaign"), f, S("--stamp"), S("2.3")}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Result r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        // Usage goes to standard error and includes the rewrite line.
        EXPECT_TRUE(r.err.contains("rewrite TIPO"));
    }
    // --help prints the usage on standard output with status 0, and the text mentions null.
    const Result help = runCli({S("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("dump TIPO"));
    EXPECT_TRUE(help.out.contains("null"));
    EXPECT_TRUE(help.err.isEmpty());
}

}  // namespace
