// Exchange files: one plan side of a campaign, exported and imported.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "metrics/totals.h"
#include "storage/files.h"

using namespace trondavel;
using fx::Bytes;

namespace {

// The 12157 bytes add up as 1 side byte, 7 zero counts of 2 bytes, 728 * 6 + 52 * 8 + 13 * 6 =
// 4862 bytes of totals, and 7280 bytes for the 3640 empty texts, so each empty text takes 2 bytes.
constexpr int kEmptyExchangeSize = 12157;

// Everything after the unit records, in file order: 3640 slot texts, 728 session records of a
// 4-byte float and a 2-byte integer, 52 week records of 8 bytes (float, integer and an empty
// note), and 13 mesocycle records of 6 bytes.
Bytes& emptyExchangeTail(Bytes& b) { return b.emptyTexts(3640).zeros(728 * 6).zeros(52 * 8).zeros(13 * 6); }

// One unit of each type on the side, hand-encoded with every note, the matching
// exchange data, and the position of the units (all in session (1, 1, 1)).
struct OneOfEach {
    // The decoded form that encodeExchange takes and decodeExchange is expected to return.
    ExchangeSide side;
    // The bytes built by hand that encodeExchange must produce for side.
    QByteArray bytes;
};

// k is 3 for Realized and 0 otherwise, and it goes to every fx unit builder, so the two sides get
// their own fixture units. With notes false, the six kinds other than the continuous run lose
// their notes in both the struct and the bytes, which gives the layout read when the side's stamp
// is below 2.05.
OneOfEach oneOfEach(PlanSide planSide, bool notes = true) {
    const bool realized = planSide == PlanSide::Realized;
    const int k = realized ? 3 : 0;
    OneOfEach o;
    ExchangeSide& x = o.side;
    // FileSide holds the PlanSide value itself, which is also the first byte written below, so
    // Programmed files start with 1 and Realized files with 2.
    x.FileSide = static_cast<byte_t>(planSide);
    // The continuous unit's record takes realized rather than notes, and its note is never
    // cleared, so its layout depends only on the side.
    const ContinuousRunUnit c = fx::continuousUnit(1, k, realized);
    IntervalRunUnit i = fx::intervalUnit(15, k);
    FartlekUnit f = fx::fartlekUnit(29, k);
    ProgressiveRunUnit p = fx::progressiveUnit(43, k);
    ModularIntervalUnit m = fx::modularUnit(57, k);
    HillIntervalUnit h = fx::hillUnit(2, k);
    StrengthCircuitUnit s = fx::strengthUnit(16, k);
    if (!notes) {
        i.Note.clear();
        f.Note.clear();
        p.Note.clear();
        m.Note.clear();
        h.Note.clear();
        s.Note.clear();
    }
    x.units.continuous.append(c);
    x.units.intervals.append(i);
    x.units.fartlek.append(f);
    x.units.progressive.append(p);
    x.units.modular.append(m);
    x.units.hills.append(h);
    x.units.strength.append(s);
    // Each array is set at its first or last index: SlotText counts from 0 to 3639, while
    // sessions, weeks and mesocycles count from 1. A misplaced offset therefore shows up as a byte
    // mismatch.
    x.SlotText[0] = QStringLiteral("Continua");
    x.SlotText[3639] = fx::u("Último");
    x.SessionKm[1] = 50.5f;
    x.SessionTrimps[1] = 600;
    x.WeekKm[52] = 7.25f;
    // -3 and 32767 check that trimps are written as signed 16-bit values at both ends of their
    // range.
    x.WeekTrimps[52] = -3;
    x.WeekNote[2] = fx::u("Nota de la 2ª semana");
    x.MesocycleKm[13] = 1.0f;
    x.MesocycleTrimps[13] = 32767;

    // The layout mirrors the struct: the side byte, then for each of the seven kinds in a fixed
    // order an i16 count (here 1) followed by that kind's records.
    Bytes b;
    b.u8(static_cast<unsigned>(planSide));
    fx::record(b.i16(1), c, realized);
    fx::record(b.i16(1), i, notes);
    fx::record(b.i16(1), f, notes);
    fx::record(b.i16(1), p, notes);
    fx::record(b.i16(1), m, notes);
    fx::record(b.i16(1), h, notes);
    fx::record(b.i16(1), s, notes);
    // 1 + 3638 + 1 texts fill all 3640 slots.
    b.cs("Continua").emptyTexts(3638).cs("Último");
    // Session 1 carries the values and the remaining 727 sessions are zero.
    b.f32(50.5f).i16(600).zeros(727 * 6);
    // A week record is a float, an i16 and a counted note; the all-zero 8 bytes are the same as
    // f32(0), i16(0) and an empty note, as week 52 shows with its explicit cs("").
    for (int w = 1; w <= 52; ++w) {
        if (w == 2) b.zeros(6).cs("Nota de la 2ª semana");
        else if (w == 52) b.f32(7.25f).i16(-3).cs("");
        else b.zeros(8);
    }
    // Twelve empty mesocycles precede mesocycle 13.
    b.zeros(12 * 6).f32(1.0f).i16(32767);
    o.bytes = b.data;
    return o;
}

// Puts the exchange side into the campaign, as an import of it would.
void putSide(Campaign& c, PlanSide side, const ExchangeSide& x) {
    // Only the arrays are copied; session, week and mesocycle totals are not recomputed here,
    // which the import test does afterwards on its own.
    c.units[side] = x.units;
    c.SlotText[side] = x.SlotText;
    c.SessionKm[side] = x.SessionKm;
    c.SessionTrimps[side] = x.SessionTrimps;
    c.WeekKm[side] = x.WeekKm;
    c.WeekTrimps[side] = x.WeekTrimps;
    c.WeekNote[side] = x.WeekNote;
    c.MesocycleKm[side] = x.MesocycleKm;
    c.MesocycleTrimps[side] = x.MesocycleTrimps;
}

}  // namespace

// The expected file is the side byte 1, seven zero unit counts and the empty tail. Both
// encodeExchange on an empty campaign and exportSide on fresh stores must yield exactly these
// bytes.
TEST(ExchangeFile, EmptyProgrammedSideIs12157BytesStartingWith1) {
    Bytes b;
    b.u8(1).zeros(7 * 2);
    emptyExchangeTail(b);
    ASSERT_EQ(b.size(), kEmptyExchangeSize);
    EXPECT_EQ(encodeExchange(exchangeSideOf(Campaign{}, PlanSide::Programmed), PlanSide::Programmed), b.data);

    fx::TempStores t;
    RecordingMessageSink sink;
    const QString path = t.dataFile(QStringLiteral("plan.Cam"));
    ASSERT_TRUE(exportSide(t.stores, PlanSide::Programmed, path, sink));
    const QByteArray file = fx::readFile(path);
    EXPECT_EQ(file.size(), kEmptyExchangeSize);
    EXPECT_EQ(file.at(0), 1);
    EXPECT_EQ(file, b.data);
}

// Both directions are checked for each side: encoding gives the hand-built bytes, and decoding
// them with notes (true) gives the struct back.
TEST(ExchangeFile, EveryRecordKindOfEachSideIsWrittenInItsLayout) {
    for (PlanSide side : kSides) {
        const OneOfEach o = oneOfEach(side);
        EXPECT_EQ(encodeExchange(o.side, side), o.bytes) << static_cast<int>(side);
        EXPECT_EQ(decodeExchange(o.bytes, side, true), o.side) << static_cast<int>(side);
    }
}

// Only the Realized arrays reach the exchange side, and the file's first byte is 2.
TEST(ExchangeFile, ExportOfACampaignSideHoldsOnlyThatSide) {
    Campaign c = fx::fullCampaign();
    const ExchangeSide realized = exchangeSideOf(c, PlanSide::Realized);
    EXPECT_EQ(realized.FileSide, 2);
    EXPECT_EQ(realized.units, c.units.realized);
    EXPECT_EQ(realized.SlotText, c.SlotText.realized);
    EXPECT_EQ(realized.WeekNote, c.WeekNote.realized);
    const QByteArray bytes = encodeExchange(realized, PlanSide::Realized);
    EXPECT_EQ(decodeExchange(bytes, PlanSide::Realized, true), realized);
    EXPECT_EQ(bytes.at(0), 2);
}

TEST(ExchangeFile, NotesOfFormat205FollowTheStampOfTheSide) {
    // A Programmed file written before format 2.05: no notes except the continuous run's.
    const OneOfEach old = oneOfEach(PlanSide::Programmed, false);
    // The note-less bytes decode correctly only when decodeExchange is told to expect no notes;
    // read with notes, the field boundaries shift and the result differs.
    EXPECT_EQ(decodeExchange(old.bytes, PlanSide::Programmed, false), old.side);
    EXPECT_NE(decodeExchange(old.bytes, PlanSide::Programmed, true), old.side);

    struct Case {
        float stamp;
        bool readsCorrectly;
    };
    // The stamp decides the layout: 2.0 and the largest float below 2.05 (std::nextafter toward 0)
    // read the old bytes correctly, while exactly 2.05 and anything above expect notes and misread
    // them.
    for (const Case c : {Case{2.0f, true}, Case{std::nextafter(2.05f, 0.0f), true}, Case{2.05f, false},
                         Case{2.3f, false}}) {
        fx::TempStores t;
        const QString path = t.dataFile(QStringLiteral("viejo.Cam"));
        ASSERT_TRUE(fx::writeFile(path, old.bytes));
        t.stores.settings.ProgrammedExchangeStamp = c.stamp;
        t.stores.settings.RealizedExchangeStamp = 2.3f;  // the other side's stamp plays no part
        RecordingMessageSink sink;
        ASSERT_EQ(importSide(t.stores, PlanSide::Programmed, path, 1, sink), ImportResult::Imported);
        // Only the units are compared, because they are what the note layout changes.
        EXPECT_EQ(t.stores.campaign.units.programmed == old.side.units, c.readsCorrectly) << c.stamp;
    }
}

TEST(ExchangeFile, ExportRaisesOnlyTheStampOfItsSide) {
    fx::TempStores t;
    RecordingMessageSink sink;
    // Exporting the Realized side gives no message and leaves SettingsModified false, yet
    // Datos.dat is rewritten with the new stamp, so export saves the settings itself.
    ASSERT_TRUE(exportSide(t.stores, PlanSide::Realized, t.dataFile(QStringLiteral("r.Cam")), sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_FALSE(t.stores.SettingsModified);
    const Settings written = decodeSettings(fx::readFile(t.programFile(QStringLiteral("Datos.dat"))));
    // Bit patterns are compared so that the float stamps must match exactly; only
    // RealizedExchangeStamp differs from the other two.
    EXPECT_EQ(fx::bitsOf(written.RealizedExchangeStamp), 0x40133333u);
    EXPECT_EQ(fx::bitsOf(written.ProgrammedExchangeStamp), 0x40000000u);
    EXPECT_EQ(fx::bitsOf(written.CampaignStamp), 0x40000000u);
    // Exporting does not mark the campaign changed.
    EXPECT_FALSE(t.stores.CampaignModified);
}

TEST(ExchangeFile, ExportFailureGivesTheCampaignFileMessage) {
    fx::TempStores t;
    t.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
    RecordingMessageSink sink;
    // The target directory does not exist, so the write fails and exactly one Error message with
    // the campaign-file text is reported.
    EXPECT_FALSE(exportSide(t.stores, PlanSide::Programmed, t.dataFile(QStringLiteral("no/existe.Cam")), sink));
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.entries[0].title, QStringLiteral("Trondavel"));
    EXPECT_EQ(sink.entries[0].text, fx::u("Se ha producido un error de usuario.\n"
                                          "Posiblemente se han modificado las propiedades del fichero de campaña "
                                          "de la aplicación como solo lectura.\n"
                                          "Modifique las propiedades del mismo como [Modificado] ."));
}

// One wrong-side import: the side being imported into, the side byte in the file, and the expected
// notice text.
struct WrongSideCase {
    PlanSide importInto;
    int fileSide;
    const char* message;
};
class ImportWrongSide : public ::testing::TestWithParam<WrongSideCase> {};

// A file of the opposite side is rejected with one Information notice, and campaign, athlete and
// the modified flag must equal the snapshot taken before the call.
TEST_P(ImportWrongSide, ChangesNothing) {
    const WrongSideCase w = GetParam();
    fx::TempStores t;
    t.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
    t.stores.settings.RealizedExchangeStamp = kFormatVersion;
    // The side byte 1 builds a Programmed file and any other value builds a Realized file.
    const OneOfEach o = oneOfEach(w.fileSide == 1 ? PlanSide::Programmed : PlanSide::Realized);
    const QString path = t.dataFile(QStringLiteral("x.Cam"));
    ASSERT_TRUE(fx::writeFile(path, o.bytes));
    t.stores.campaign = fx::fullCampaign();
    const Stores before = t.stores;
    RecordingMessageSink sink;
    EXPECT_EQ(importSide(t.stores, w.importInto, path, 1, sink), ImportResult::WrongSide);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.entries[0].title, QStringLiteral("Aviso de Trondavel"));
    EXPECT_EQ(sink.entries[0].text, QString::fromUtf8(w.message));
    EXPECT_CAMPAIGN_EQ(t.stores.campaign, before.campaign);
    EXPECT_EQ(t.stores.athlete, before.athlete);
    EXPECT_FALSE(t.stores.CampaignModified);
}

// Only the opposite side's number is rejected; AnyOtherSideNumberIsAccepted shows that 0, 3 and
// 255 import normally.
INSTANTIATE_TEST_SUITE_P(
    Sides, ImportWrongSide,
    ::testing::Values(
        WrongSideCase{PlanSide::Programmed, 2,
                      "Ha importado un entrenamiento realizado, cuando debe importar uno programado."},
        WrongSideCase{PlanSide::Realized, 1,
                      "Ha importado un entrenamiento programado, cuando debe importar uno realizado."}));

// Both stamps are set to kFormatVersion, so the with-notes bytes from oneOfEach read back
// correctly into either side.
TEST(ExchangeFile, ImportReplacesOneSideAndLeavesEverythingElse) {
    for (PlanSide side : kSides) {
        const PlanSide other = side == PlanSide::Programmed ? PlanSide::Realized : PlanSide::Programmed;
        fx::TempStores t;
        t.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
        t.stores.settings.RealizedExchangeStamp = kFormatVersion;
        const OneOfEach o = oneOfEach(side);
        const QString path = t.dataFile(QStringLiteral("x.Cam"));
        ASSERT_TRUE(fx::writeFile(path, o.bytes));
        t.stores.campaign = fx::fullCampaign();
        t.stores.campaign.CurrentMesocycle = 1;
        t.stores.campaign.CurrentWeek = 1;
        const Campaign before = t.stores.campaign;
        std::vector<int> progress;
        RecordingMessageSink sink;
        // The progress callback gets one call per slot text, numbered from 1 to 3640.
        ASSERT_EQ(importSide(t.stores, side, path, 1, sink, [&](int slot) { progress.push_back(slot); }),
                  ImportResult::Imported);
        EXPECT_TRUE(sink.entries.empty());
        EXPECT_TRUE(t.stores.CampaignModified);
        ASSERT_EQ(progress.size(), 3640u);
        EXPECT_EQ(progress.front(), 1);
        EXPECT_EQ(progress.back(), 3640);

        // Expected: the file's side, with session (1, 1, 1) and its rollups recomputed.
        Campaign expected = before;
        putSide(expected, side, o.side);
        Stores recomputed;
        recomputed.campaign = expected;
        recomputed.athlete = t.stores.athlete;
        recomputed.CurrentCampaign = t.stores.CurrentCampaign;
        RecomputeSessionKm(recomputed, side, 1, 1, 1);
        RecomputeSessionTrimps(recomputed, side, 1, 1, 1);
        EXPECT_CAMPAIGN_EQ(t.stores.campaign, recomputed.campaign);

        // The other side, competitions, tests and macrocycles are untouched.
        EXPECT_EQ(t.stores.campaign.units[other], before.units[other]);
        EXPECT_EQ(t.stores.campaign.SlotText[other], before.SlotText[other]);
        EXPECT_EQ(t.stores.campaign.SessionKm[other], before.SessionKm[other]);
        EXPECT_EQ(t.stores.campaign.WeekNote[other], before.WeekNote[other]);
        EXPECT_EQ(t.stores.campaign.MesocycleTrimps[other], before.MesocycleTrimps[other]);
        EXPECT_EQ(t.stores.campaign.competitions, before.competitions);
        EXPECT_EQ(t.stores.campaign.tests, before.tests);
        EXPECT_EQ(t.stores.campaign.TestCount, before.TestCount);
        EXPECT_EQ(t.stores.campaign.Vo2Max, before.Vo2Max);
        EXPECT_EQ(t.stores.campaign.macrocycles, before.macrocycles);

        // The recomputed session holds the five running units (the hill and strength
        // units sit in session 2).
        const auto& u = o.side.units;
        // The expected session total is summed independently of RecomputeSessionKm: the continuous
        // and modular kilometres are read directly, and the other three come from UnitDistanceKm.
        // The 1e-3 tolerance allows for float rounding.
        const double km = double(u.continuous.at(1).Km) + UnitDistanceKm(u.intervals.at(1)) +
                          UnitDistanceKm(u.fartlek.at(1)) + UnitDistanceKm(u.progressive.at(1)) +
                          u.modular.at(1).TotalKm;
        EXPECT_NEAR(t.stores.campaign.SessionKm[side][1], km, 1e-3);
        EXPECT_EQ(t.stores.campaign.SessionTrimps[side][1],
                  u.continuous.at(1).Trimps + u.intervals.at(1).Trimps + u.fartlek.at(1).Trimps +
                      u.progressive.at(1).Trimps + u.modular.at(1).Trimps);
    }
}

TEST(ExchangeFile, AnyOtherSideNumberIsAccepted) {
    // A side byte that names neither side (0, 3 or 255) still imports into Programmed without any
    // notice.
    for (int fileSide : {0, 3, 255}) {
        fx::TempStores t;
        t.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
        OneOfEach o = oneOfEach(PlanSide::Programmed);
        o.bytes[0] = static_cast<char>(fileSide);
        const QString path = t.dataFile(QStringLiteral("x.Cam"));
        ASSERT_TRUE(fx::writeFile(path, o.bytes));
        RecordingMessageSink sink;
        EXPECT_EQ(importSide(t.stores, PlanSide::Programmed, path, 1, sink), ImportResult::Imported) << fileSide;
        EXPECT_EQ(t.stores.campaign.units.programmed, o.side.units) << fileSide;
        EXPECT_TRUE(sink.entries.empty());
    }
}

TEST(ExchangeFile, ImportOfAMissingFileChangesNothing) {
    fx::TempStores t;
    t.stores.campaign = fx::fullCampaign();
    const Campaign before = t.stores.campaign;
    RecordingMessageSink sink;
    // A missing file returns CannotOpen, and the campaign and its modified flag stay as they were.
    EXPECT_EQ(importSide(t.stores, PlanSide::Realized, t.dataFile(QStringLiteral("nada.Cam")), 1, sink),
              ImportResult::CannotOpen);
    EXPECT_CAMPAIGN_EQ(t.stores.campaign, before);
    EXPECT_FALSE(t.stores.CampaignModified);
}

// The file goes through disk between two separate TempStores. Only the Programmed side arrives,
// and the receiver's Realized continuous list stays empty.
TEST(ExchangeFile, ExportThenImportOnAnotherInstallationGivesTheSameSide) {
    fx::TempStores from;
    from.stores.campaign = fx::fullCampaign();
    RecordingMessageSink sink;
    const QString path = from.dataFile(QStringLiteral("plan.Cam"));
    ASSERT_TRUE(exportSide(from.stores, PlanSide::Programmed, path, sink));

    // The receiving installation has exported before, so its stamp says "with notes".
    fx::TempStores to;
    to.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
    ASSERT_EQ(importSide(to.stores, PlanSide::Programmed, path, 1, sink), ImportResult::Imported);
    EXPECT_EQ(to.stores.campaign.units.programmed, from.stores.campaign.units.programmed);
    EXPECT_EQ(to.stores.campaign.SlotText.programmed, from.stores.campaign.SlotText.programmed);
    EXPECT_EQ(to.stores.campaign.WeekNote.programmed, from.stores.campaign.WeekNote.programmed);
    EXPECT_TRUE(to.stores.campaign.units.realized.continuous.isEmpty());
}
