// The campaign file: byte layout, the three nestings of the test tables, the
// notes that came with format 2.05, round trips, and loading and saving.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fixtures.h"
#include "storage/files.h"

using namespace trondavel;
using fx::Bytes;

namespace {

// Sum of the empty layout: 2 bytes of mesocycle and week, 28 bytes of seven pairs of zero counts,
// 14560 for 7280 empty texts of 2 bytes each, 8736 + 832 + 156 for the session, week and mesocycle
// grids, 7 for the competition count, Vo2Max and test count, 44 for four 11-byte test entries, and
// 1 for the macrocycle count.
constexpr int kEmptyCampaignSize = 24366;

// Everything after the unit lists of a campaign with empty texts and zero totals,
// and with no competitions, tests or macrocycles.
Bytes& emptyGridAndTail(Bytes& b) {
    // Two texts per plan position, the programmed text and then the realized one, for all 3640
    // positions. An empty CodedString is only its two-byte character count.
    b.emptyTexts(2 * 3640);
    // 728 session records of 12 bytes each: programmed km (f32) and trimps (i16), then the
    // realized pair.
    b.zeros(728 * 12);
    // 52 week records: the same 12 bytes of totals, then the programmed and realized notes as two
    // empty texts.
    b.zeros(52 * 16);
    // 13 mesocycle records holding only totals, 12 bytes each.
    b.zeros(13 * 12);
    // Competition count, Vo2Max and test count. With a test count of zero, the level tables whose
    // size depends on it take no bytes.
    b.i16(0).f32(0.0f).u8(0);
    // The start pace, step and date entries are written four times, whatever the test count.
    for (int t = 0; t < 4; ++t) b.cs("").u8(0).f64(0.0);
    // Macrocycle count.
    return b.u8(0);
}

// A small campaign and its bytes, built side by side.
struct Small {
    Campaign campaign;
    QByteArray bytes;
};

// Fills a few entries in each part of the file, including the first and last index of each grid
// (session 728, week 52, mesocycle 13, position 3640), two tests, one competition and one
// macrocycle. It then writes the expected bytes by hand in file order. Campaign arrays are indexed
// from 1.
Small smallCampaign() {
    Small s;
    Campaign& c = s.campaign;
    c.CurrentMesocycle = 3;
    c.CurrentWeek = 2;
    const ContinuousRunUnit pc = fx::continuousUnit(1, 0, false);
    const ContinuousRunUnit rc = fx::continuousUnit(2, 1, true);
    const IntervalRunUnit pi = fx::intervalUnit(15, 0);
    const HillIntervalUnit rh = fx::hillUnit(3640, 2);
    const StrengthCircuitUnit rs1 = fx::strengthUnit(100, 0);
    const StrengthCircuitUnit rs2 = fx::strengthUnit(200, 1);
    c.units.programmed.continuous.append(pc);
    c.units.realized.continuous.append(rc);
    c.units.programmed.intervals.append(pi);
    c.units.realized.hills.append(rh);
    c.units.realized.strength.append(rs1);
    c.units.realized.strength.append(rs2);
    c.slotText(PlanSide::Programmed, 1) = QStringLiteral("Continua 1:00:00");
    c.slotText(PlanSide::Realized, 2) = QStringLiteral("Continua 1:00:01");
    c.slotText(PlanSide::Programmed, 15) = QStringLiteral("Intervalos");
    c.slotText(PlanSide::Realized, 3640) = QStringLiteral("Cuestas");
    c.SessionKm.programmed[1] = 12.5f;
    c.SessionTrimps.programmed[1] = 207;
    // Zero km beside 47 trimps: the expected session bytes below are six zeros for the programmed
    // half, then a zero float and 47.
    c.SessionKm.realized[728] = 0.0f;
    c.SessionTrimps.realized[728] = 47;
    c.WeekKm.programmed[1] = 12.5f;
    c.WeekTrimps.programmed[1] = 207;
    c.WeekNote.programmed[1] = fx::u("Semana de carga, ¡ánimo!");
    c.WeekNote.realized[52] = QStringLiteral("Fin");
    c.MesocycleKm.realized[13] = 3.5f;
    // A negative total checks that trimps go out as signed 16-bit values.
    c.MesocycleTrimps.realized[13] = -5;
    Competition race;
    race.CompetitionDate = 42300.0;
    race.CompetitionName = fx::u("Media maratón");
    race.Place = QStringLiteral("Sevilla");
    race.CircuitDescription = QStringLiteral("Llano");
    race.Difficulty = 1.0f;
    race.DistanceMetres = 21097.0f;
    race.TimeText = QStringLiteral("1:20:00,00");
    race.AverageHeartRate = 176;
    // Pace is a fraction of a day: 227.5 seconds per kilometre divided by 86400.
    race.PacePerKm = 227.5 / 86400.0;
    race.MinutesPerKm = 3.79f;
    race.ProgressIndex = 91.25f;
    race.OverallPosition = QStringLiteral("40");
    race.CategoryPosition = QStringLiteral("7");
    // An empty trophy still takes its two-byte count in the bytes below.
    race.Trophy = QString();
    race.Remarks = QStringLiteral("Calor");
    race.PhotoPath = QStringLiteral("meta.jpg");
    c.competitions.push_back(race);
    c.Vo2Max = 58.5f;
    // Only two tests get level tables, but all four entries get a start pace, step and date, which
    // matches the fixed four entries of the layout.
    c.TestCount = 2;
    for (int t = 1; t <= 4; ++t) {
        // Start paces 5:11, 5:22, 5:33 and 5:44, and steps of 5, 10, 15 and 20.
        c.tests[t].StartPaceText = QStringLiteral("5:%1").arg(t * 11);
        c.tests[t].StepSeconds = static_cast<byte_t>(t * 5);
        c.tests[t].TestDate = 42000.0 + t;
    }
    for (int t = 1; t <= 2; ++t) {
        for (int l = 1; l <= 7; ++l) {
            // Every value is distinct per test and level (101..107, 201..207), so a wrong nesting
            // order shows up as swapped numbers.
            c.tests[t].LevelPercent[l] = static_cast<int16>(100 * t + l);
            c.tests[t].LevelPace[l] = (1000.0 * t + l) / 86400.0;
        }
        // Likewise 1001..1018 for test 1 and 2001..2018 for test 2.
        for (int st = 1; st <= 18; ++st) c.tests[t].StageHeartRate[st] = static_cast<int16>(1000 * t + st);
    }
    c.macrocycles.push_back({QStringLiteral("Base"), 1, 3, 3});

    Bytes b;
    // Current mesocycle and week, one byte each.
    b.u8(3).u8(2);
    // For each unit kind the programmed and realized counts come first, then the programmed
    // records, then the realized ones.
    fx::record(b.i16(1).i16(1), pc, false);
    fx::record(b, rc, true);
    fx::record(b.i16(1).i16(0), pi);
    b.i16(0).i16(0);  // fartlek
    b.i16(0).i16(0);  // progressive
    b.i16(0).i16(0);  // modular
    fx::record(b.i16(0).i16(1), rh);
    // The two realized strength records follow each other directly.
    fx::record(fx::record(b.i16(0).i16(2), rs1), rs2);
    // Texts alternate by position: the programmed text of p, then the realized text of p.
    for (int p = 1; p <= 3640; ++p) {
        b.cs(p == 1 ? "Continua 1:00:00" : p == 15 ? "Intervalos" : "");
        b.cs(p == 2 ? "Continua 1:00:01" : p == 3640 ? "Cuestas" : "");
    }
    // Session 1 carries programmed totals in its first 6 bytes. Session 728 carries realized
    // totals in its last 6.
    for (int i = 1; i <= 728; ++i) {
        if (i == 1) b.f32(12.5f).i16(207).zeros(6);
        else if (i == 728) b.zeros(6).f32(0.0f).i16(47);
        else b.zeros(12);
    }
    // Week 1 fills its programmed totals and programmed note. Week 52 fills only its realized
    // note.
    for (int i = 1; i <= 52; ++i) {
        if (i == 1) b.f32(12.5f).i16(207).zeros(6).cs("Semana de carga, ¡ánimo!").cs("");
        else if (i == 52) b.zeros(12).cs("").cs("Fin");
        else b.zeros(16);
    }
    for (int i = 1; i <= 13; ++i) {
        if (i == 13) b.zeros(6).f32(3.5f).i16(-5);
        else b.zeros(12);
    }
    // The competition count, then the fields in the order they are set above. The empty trophy is
    // the third text on the next line.
    b.i16(1).f64(42300.0).cs("Media maratón").cs("Sevilla").cs("Llano").f32(1.0f).f32(21097.0f).cs("1:20:00,00");
    b.i16(176).f64(227.5 / 86400.0).f32(3.79f).f32(91.25f).cs("40").cs("7").cs("").cs("Calor").cs("meta.jpg");
    // Vo2Max, then the test count byte that sizes the three level tables.
    b.f32(58.5f).u8(2);
    // LevelPercent test by test.
    for (int t = 1; t <= 2; ++t)
        for (int l = 1; l <= 7; ++l) b.i16(100 * t + l);
    // Start pace, step and date of all four entries.
    for (int t = 1; t <= 4; ++t) b.cs(QStringLiteral("5:%1").arg(t * 11)).u8(t * 5).f64(42000.0 + t);
    // StageHeartRate stage by stage: stage 1 of test 1, stage 1 of test 2, stage 2 of test 1...
    for (int st = 1; st <= 18; ++st) b.i16(1000 + st).i16(2000 + st);
    // LevelPace level by level.
    for (int l = 1; l <= 7; ++l) b.f64((1000.0 + l) / 86400.0).f64((2000.0 + l) / 86400.0);
    // Macrocycle count, then the name and three byte fields.
    b.u8(1).cs("Base").u8(1).u8(3).u8(3);
    s.bytes = b.data;
    return s;
}

// The flag true reads the notes added with format 2.05, as in files of the current format.
Campaign decodeNew(const QByteArray& bytes) { return decodeCampaign(bytes, true); }

}  // namespace

// A default Campaign writes mesocycle and week as 1 and all counts as zero. The empty bytes decode
// back to a default Campaign.
TEST(CampaignFile, EmptyCampaignIs24366Bytes) {
    Bytes b;
    b.u8(1).u8(1).zeros(7 * 4);
    emptyGridAndTail(b);
    ASSERT_EQ(b.size(), kEmptyCampaignSize);
    EXPECT_EQ(encodeCampaign(Campaign{}), b.data);
    EXPECT_CAMPAIGN_EQ(decodeNew(b.data), Campaign{});
}

TEST(CampaignFile, BytesOfASmallCampaign) {
    const Small s = smallCampaign();
    EXPECT_EQ(encodeCampaign(s.campaign), s.bytes);
    EXPECT_CAMPAIGN_EQ(decodeNew(s.bytes), s.campaign);
}

TEST(CampaignFile, StageHeartRatesOfTwoTestsAreStoredStageByStage) {
    const Small s = smallCampaign();
    const QByteArray bytes = encodeCampaign(s.campaign);
    // The macrocycle list (1 + 2 + 8 + 3 bytes) closes the file; before it the
    // 7 x 2 level paces, and before them the 18 x 2 stage heart rates.
    const qsizetype stageTable = bytes.size() - 14 - 7 * 2 * 8 - 18 * 2 * 2;
    // Stage 1 of both tests, then stage 2 of both.
    EXPECT_EQ(bytes.mid(stageTable, 8), Bytes().i16(1001).i16(2001).i16(1002).i16(2002).data);
    const qsizetype paceTable = bytes.size() - 14 - 7 * 2 * 8;
    // Level 1 of test 1, then level 1 of test 2.
    EXPECT_EQ(bytes.mid(paceTable, 16), Bytes().f64(1001 / 86400.0).f64(2001 / 86400.0).data);
}

// kind labels a failure. add appends one record carrying a note. fixedBytes is the record's size
// without that note.
struct RecordSize {
    const char* kind;
    std::function<void(Campaign&)> add;
    int fixedBytes;
};
class FixedRecordSizes : public ::testing::TestWithParam<RecordSize> {};

// The count fields keep their size when a record is added, so the file grows by exactly the
// record. For a programmed continuous unit: 24366 + 19 + 4 = 24389 bytes.
TEST_P(FixedRecordSizes, RecordIsItsFixedBytesPlusItsNote) {
    Campaign c;
    GetParam().add(c);
    // Each record carries the two-byte note "Ñ" (4 bytes as a CodedString).
    EXPECT_EQ(encodeCampaign(c).size(), kEmptyCampaignSize + GetParam().fixedBytes + 4) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FixedRecordSizes,
    ::testing::Values(
        RecordSize{"programmed continuous",
                   [](Campaign& c) {
                       ContinuousRunUnit u;
                       u.Note = fx::u("Ñ");
                       c.units.programmed.continuous.append(u);
                   },
                   19},
        RecordSize{"realized continuous",
                   [](Campaign& c) {
                       ContinuousRunUnit u;
                       u.Note = fx::u("Ñ");
                       c.units.realized.continuous.append(u);
                   },
                   23},
        RecordSize{"fartlek",
                   [](Campaign& c) {
                       FartlekUnit u;
                       u.Note = fx::u("Ñ");
                       c.units.realized.fartlek.append(u);
                   },
                   115},
        RecordSize{"progressive",
                   [](Campaign& c) {
                       ProgressiveRunUnit u;
                       u.Note = fx::u("Ñ");
                       c.units.programmed.progressive.append(u);
                   },
                   70},
        RecordSize{"modular",
                   [](Campaign& c) {
                       ModularIntervalUnit u;
                       u.Note = fx::u("Ñ");
                       c.units.programmed.modular.append(u);
                   },
                   186}));

// Encoding, decoding and encoding again must give the same bytes. Notes are also compared
// directly, including a week note with Ñ and €.
TEST(CampaignFile, FullCampaignRoundTripsToIdenticalBytes) {
    const Campaign full = fx::fullCampaign();
    const QByteArray bytes = encodeCampaign(full);
    const Campaign back = decodeNew(bytes);
    EXPECT_CAMPAIGN_EQ(back, full);
    EXPECT_EQ(back.units.programmed.continuous.at(1).Note, full.units.programmed.continuous.at(1).Note);
    EXPECT_EQ(back.WeekNote.realized[5], fx::u("Semana 10: cansancio, dormí mal. Ñandú €"));
    EXPECT_EQ(encodeCampaign(back), bytes);
}

// With all four tests filled, each level and stage entry holds four tests, not the two of the
// small campaign.
TEST(CampaignFile, FourTestsRoundTrip) {
    const Campaign full = fx::fullCampaign();
    ASSERT_EQ(full.TestCount, 4);
    const Campaign back = decodeNew(encodeCampaign(full));
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(back.tests[t], full.tests[t]) << "test " << t;
}

// A campaign holding one Programmed interval unit written before format 2.05.
QByteArray intervalWithoutNote(const IntervalRunUnit& unit) {
    Bytes b;
    b.u8(1).u8(1).i16(0).i16(0);
    fx::record(b.i16(1).i16(0), unit, false);
    b.zeros(5 * 4);
    Bytes rest;
    emptyGridAndTail(rest);
    // Programmed slot text of position 1, in place of the first empty text.
    QByteArray tail = rest.data;
    // Only the first two bytes are swapped for a 17-character text, so the rest of the tail stays
    // as built.
    tail.replace(0, 2, Bytes().cs("Intervalos 10x400").data);
    return b.data + tail;
}

TEST(CampaignFile, NotesOfFormat205AreReadOnlyWithAStampOf205OrLater) {
    IntervalRunUnit unit = fx::intervalUnit(1, 0);
    unit.Note.clear();
    const QByteArray old = intervalWithoutNote(unit);
    Campaign expected;
    expected.units.programmed.intervals.append(unit);
    expected.slotText(PlanSide::Programmed, 1) = QStringLiteral("Intervalos 10x400");
    // Read without notes, the old bytes give back the unit and its slot text.
    EXPECT_CAMPAIGN_EQ(decodeCampaign(old, false), expected);

    // The same bytes read as a file of the current format: the note takes the two
    // bytes of the next count and everything after shifts, so that the slot text's
    // character count (17) is taken as the number of Realized strength units.
    const Campaign shifted = decodeCampaign(old, true);
    EXPECT_NE(shifted, expected);
    ASSERT_EQ(shifted.units.programmed.intervals.count(), 1);
    EXPECT_EQ(shifted.units.programmed.intervals.at(1), unit);
    EXPECT_EQ(shifted.units.realized.strength.count(), 17);
    // The first strength record begins at the text's first character, so its TotalMinutes field
    // reads the byte of 'I'.
    EXPECT_EQ(shifted.units.realized.strength.at(1).TotalMinutes, 'I');
    // After the shift the slot text is no longer found at position 1.
    EXPECT_TRUE(shifted.slotText(PlanSide::Programmed, 1).isEmpty());
}

TEST(CampaignFile, LoadFollowsTheCampaignStamp) {
    IntervalRunUnit unit = fx::intervalUnit(1, 0);
    unit.Note.clear();
    const QByteArray old = intervalWithoutNote(unit);
    struct Case {
        float stamp;
        bool notes;
    };
    // The largest float below 2.05f. It shows the boundary falls exactly at 2.05f and not at a
    // neighbouring value.
    const float justBelow = std::nextafter(2.05f, 0.0f);
    for (const Case c : {Case{2.0f, false}, Case{justBelow, false}, Case{2.05f, true}, Case{2.3f, true}}) {
        fx::TempStores t;
        // Each pass uses fresh stores and the file name built from the default athlete and
        // campaign names.
        ASSERT_TRUE(fx::writeFile(t.dataFile(QStringLiteral("Atleta 2015.Cmp")), old));
        t.stores.settings.CampaignStamp = c.stamp;
        RecordingMessageSink sink;
        // Load succeeds with no message, and the result must equal decoding with notes exactly
        // when the stamp is 2.05 or above.
        EXPECT_TRUE(loadCampaign(t.stores, sink, QDate(2015, 9, 1)));
        EXPECT_TRUE(sink.entries.empty());
        EXPECT_CAMPAIGN_EQ(t.stores.campaign, decodeCampaign(old, c.notes)) << "stamp " << c.stamp;
    }
}

TEST(CampaignFile, SaveRaisesTheCampaignStampRewritesTheSettingsAndWritesTheFile) {
    fx::TempStores t;
    t.stores.settings.AthleteFileName = QStringLiteral("Juan.Prg");
    t.stores.campaign = fx::fullCampaign();
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    ASSERT_TRUE(saveCampaign(t.stores, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_FALSE(t.stores.CampaignModified);
    EXPECT_FALSE(t.stores.SettingsModified);
    // Bit patterns are compared so that the stamp is checked exactly, with no float tolerance.
    EXPECT_EQ(fx::bitsOf(t.stores.settings.CampaignStamp), 0x40133333u);
    // The settings file is rewritten with the raised campaign and settings stamps. The athlete
    // stamp keeps a different value.
    const Settings written = decodeSettings(fx::readFile(t.programFile(QStringLiteral("Datos.dat"))));
    EXPECT_EQ(fx::bitsOf(written.CampaignStamp), 0x40133333u);
    EXPECT_EQ(fx::bitsOf(written.SettingsStamp), 0x40133333u);
    EXPECT_EQ(fx::bitsOf(written.AthleteStamp), 0x40000000u);
    // Only the new campaign file is in the data folder, named from Juan.Prg and the campaign name.
    EXPECT_EQ(fx::listTree(t.dataFolder), QStringList{QStringLiteral("Juan 2015.Cmp")});
    EXPECT_EQ(fx::readFile(t.dataFile(QStringLiteral("Juan 2015.Cmp"))), encodeCampaign(fx::fullCampaign()));

    // Read back through the stores, with the stamp the save left behind.
    t.stores.campaign = Campaign{};
    // Load uses the stamp the save left behind, so the notes that were written are read back.
    EXPECT_TRUE(loadCampaign(t.stores, sink, QDate(2015, 9, 1)));
    EXPECT_CAMPAIGN_EQ(t.stores.campaign, fx::fullCampaign());
}

TEST(CampaignFile, SecondSaveLeavesTheSettingsFileAlone) {
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    ASSERT_TRUE(saveCampaign(t.stores, sink));
    // With the stamp already at kFormatVersion, the save does not write Datos.dat.
    EXPECT_FALSE(QFileInfo::exists(t.programFile(QStringLiteral("Datos.dat"))));
}

TEST(CampaignFile, SaveDoesNothingWhenNotMarked) {
    fx::TempStores t;
    t.stores.campaign = fx::fullCampaign();
    RecordingMessageSink sink;
    // Without CampaignModified the save returns true, creates no file in either folder and leaves
    // the stamp at its default of 2.0.
    EXPECT_TRUE(saveCampaign(t.stores, sink));
    EXPECT_TRUE(fx::listTree(t.dir.path()) == (QStringList{QStringLiteral("datos"), QStringLiteral("programa")}));
    EXPECT_EQ(t.stores.settings.CampaignStamp, 2.0f);
}

TEST(CampaignFile, ShorterCampaignOverALongerFileReadsBackTheNewContent) {
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    const QString path = t.dataFile(QStringLiteral("Atleta 2015.Cmp"));
    // The old file is the full campaign plus 1000 bytes of 0x7F. After the small campaign is saved
    // over it, loading must give exactly the small campaign with no message, so none of the old
    // bytes may take part in the read.
    ASSERT_TRUE(fx::writeFile(path, encodeCampaign(fx::fullCampaign()) + QByteArray(1000, '\x7F')));
    Campaign small = smallCampaign().campaign;
    t.stores.campaign = small;
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    ASSERT_TRUE(saveCampaign(t.stores, sink));
    t.stores.campaign = Campaign{};
    ASSERT_TRUE(loadCampaign(t.stores, sink, QDate(2015, 9, 1)));
    EXPECT_CAMPAIGN_EQ(t.stores.campaign, small);
    EXPECT_TRUE(sink.entries.empty());
}

TEST(CampaignFile, MissingFileWarnsAndTakesTheWeekFromTheDate) {
    fx::TempStores t;
    t.stores.CurrentCampaign = 0;  // taken as the first campaign
    RecordingMessageSink sink;
    // With no file, load returns false and warns once. The campaign becomes a default one except
    // for the mesocycle and week taken from the date, and it is not marked modified. 26 September
    // 2015 gives mesocycle 2, week 1.
    EXPECT_FALSE(loadCampaign(t.stores, sink, QDate(2015, 9, 26)));
    EXPECT_EQ(t.stores.CurrentCampaign, 1);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(sink.entries[0].title, fx::u("¡Aviso de Trondavel!"));
    EXPECT_EQ(sink.entries[0].text, fx::u("No se encuentra el fichero de campaña de la aplicación *.cmp\n"
                                          ". Este fichero debe estar en la carpeta del programa"));
    Campaign expected;
    expected.CurrentMesocycle = 2;
    expected.CurrentWeek = 1;
    EXPECT_CAMPAIGN_EQ(t.stores.campaign, expected);
    EXPECT_FALSE(t.stores.CampaignModified);

    RecordingMessageSink again;
    // A second date, 31 August 2016, moves the same campaign to mesocycle 13, week 4.
    EXPECT_FALSE(loadCampaign(t.stores, again, QDate(2016, 8, 31)));
    EXPECT_EQ(t.stores.campaign.CurrentMesocycle, 13);
    EXPECT_EQ(t.stores.campaign.CurrentWeek, 4);
}

TEST(CampaignFile, LoadWithoutAnAthleteFileNameDoesNothing) {
    fx::TempStores t;
    t.stores.settings.AthleteFileName.clear();
    t.stores.CurrentCampaign = 0;
    t.stores.campaign.CurrentMesocycle = 9;
    RecordingMessageSink sink;
    // Without a file name, load returns false and changes nothing: no message, and neither the
    // campaign number nor the campaign moves.
    EXPECT_FALSE(loadCampaign(t.stores, sink, QDate(2015, 9, 1)));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(t.stores.CurrentCampaign, 0);
    EXPECT_EQ(t.stores.campaign.CurrentMesocycle, 9);
}

TEST(CampaignFile, FileNameComesFromTheAthleteBaseNameAndTheCampaignName) {
    fx::TempStores t;
    t.stores.settings.AthleteFileName = QStringLiteral("Juan.Prg");
    // The base name of Juan.Prg, a space, the default campaign name 2015, and .Cmp.
    EXPECT_EQ(campaignFilePath(t.stores), t.dataFile(QStringLiteral("Juan 2015.Cmp")));
    t.stores.athlete.campaigns.push_back({QStringLiteral("Cross"), 0, 0, 0, 0, 0, 0, 0});
    // CurrentCampaign counts from 1, so 2 picks the entry just appended.
    t.stores.CurrentCampaign = 2;
    EXPECT_EQ(campaignFilePath(t.stores), t.dataFile(QStringLiteral("Juan Cross.Cmp")));
}

struct UnsafeNames {
    const char* athleteFile;
    const char* campaign;
};
class UnsafeCampaignPath : public ::testing::TestWithParam<UnsafeNames> {};

TEST_P(UnsafeCampaignPath, NothingIsWrittenOrReadOutsideTheDataFolder) {
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    t.stores.settings.AthleteFileName = QString::fromUtf8(GetParam().athleteFile);
    t.stores.athlete.campaigns[0].Name = QString::fromUtf8(GetParam().campaign);
    // A campaign file one folder up, where "../" would lead.
    const QString outside = t.dir.filePath(QStringLiteral("Atleta 2015.Cmp"));
    ASSERT_TRUE(fx::writeFile(outside, encodeCampaign(fx::fullCampaign())));
    // A snapshot of the whole temporary tree, so a file created anywhere by the save would show
    // up.
    const QStringList before = fx::listTree(t.dir.path());
    // A name that would leave the data folder yields an empty path. Save then fails with one error
    // and keeps the modified flag, and load warns and reads nothing.
    EXPECT_TRUE(campaignFilePath(t.stores).isEmpty());

    t.stores.campaign = smallCampaign().campaign;
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    EXPECT_FALSE(saveCampaign(t.stores, sink));
    EXPECT_TRUE(t.stores.CampaignModified);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.entries[0].text, saveFailureText(fx::u("fichero de campaña de la aplicación")));
    EXPECT_EQ(fx::listTree(t.dir.path()), before);
    EXPECT_EQ(fx::readFile(outside), encodeCampaign(fx::fullCampaign()));

    RecordingMessageSink loadSink;
    t.stores.campaign = Campaign{};
    EXPECT_FALSE(loadCampaign(t.stores, loadSink, QDate(2015, 9, 1)));
    ASSERT_EQ(loadSink.entries.size(), 1u);
    EXPECT_EQ(loadSink.entries[0].icon, MessageIcon::Warning);
    // The full campaign one folder up was not read, so the continuous list stays empty.
    EXPECT_TRUE(t.stores.campaign.units.programmed.continuous.isEmpty());
}

// Covers parent steps, slashes and backslashes, a bare .., a control character, an empty campaign
// name and an absolute athlete path. The literal "20\x01" "15" is split because a hex escape would
// otherwise absorb the digits after it.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeCampaignPath,
                         ::testing::Values(UnsafeNames{"../Atleta.Prg", "2015"}, UnsafeNames{"Atleta.Prg", "../x"},
                                           UnsafeNames{"Atleta.Prg", "a/b"}, UnsafeNames{"Atleta.Prg", ".."},
                                           UnsafeNames{"Atleta.Prg", "20\x01" "15"},
                                           UnsafeNames{"Atleta.Prg", "a\\b"}, UnsafeNames{"Atleta.Prg", ""},
                                           UnsafeNames{"/Atleta.Prg", "2015"}));

TEST(CampaignFile, CampaignOutsideTheListCannotBeSaved) {
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    // Campaign 5 does not exist in the one-entry list, so the save fails with one message, keeps
    // the modified flag and writes nothing.
    t.stores.CurrentCampaign = 5;
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    EXPECT_FALSE(saveCampaign(t.stores, sink));
    EXPECT_TRUE(t.stores.CampaignModified);
    EXPECT_EQ(sink.entries.size(), 1u);
    EXPECT_TRUE(fx::listTree(t.dataFolder).isEmpty());
}
