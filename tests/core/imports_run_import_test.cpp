// Recorded runs into the realized plan: the date and time to the slot, the unit
// the continuous-run editor makes of a run, the totals, and the runs that are
// skipped without changing anything.
#include <gtest/gtest.h>

#include "imports/run_import.h"
#include "model/plan_index.h"
#include "model/timevalue.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Campaign start passed to importRuns; the skip message gives the 52 weeks as 01/09/2025 to
// 30/08/2026.
const QDate kMonday(2025, 9, 1);

// One campaign in the athlete's list, selected as campaign 1, whose totals the tests read at index
// 0. The view is put on mesocycle 5, week 2 so the tests can check that an import leaves it there.
Stores freshStores() {
    Stores s;
    setFactorySettings(s.settings, QStringLiteral("/tmp/"));
    CampaignSummary c;
    c.Name = QStringLiteral("2025");
    s.athlete.campaigns.push_back(c);
    s.CurrentCampaign = 1;
    s.campaign.CurrentMesocycle = 5;
    s.campaign.CurrentWeek = 2;
    return s;
}

// Wraps a parsed run in a successful read result under its own file name.
RunFile run(const char* name, QDate date, QTime time, double seconds, double metres,
            std::optional<double> heart = std::nullopt) {
    RecordedRun r;
    r.fileName = QString::fromUtf8(name);
    r.date = date;
    r.time = time;
    r.durationSeconds = seconds;
    r.distanceMetres = metres;
    r.averageHeartRate = heart;
    return {r.fileName, RunReadResult::success(r)};
}

// A file that failed to read; its reason must reach the report unchanged.
RunFile unreadable(const char* name, const char* why) {
    return {QString::fromUtf8(name), RunReadResult::failure(QString::fromUtf8(why))};
}

// Fills a realized slot as an editor would have (a strength unit with its text).
void occupy(Stores& s, int position) {
    // Gives the realized slot a unit and a text, so imports treat it as taken.
    StrengthCircuitUnit u;
    u.Position = static_cast<std::int16_t>(position);
    u.Trimps = 10;
    s.campaign.units[PlanSide::Realized].strength.append(u);
    s.campaign.slotText(PlanSide::Realized, position) = QStringLiteral("Circuito A");
}

}  // namespace

// Day, week and mesocycle come from the days since kMonday, in 7-day weeks and 28-day mesocycles.
// 28 September is day 28: mesocycle 1, week 4, day 7. 30 August 2026 is day 364, the last cell.
// Starts before 14:00 go to the morning session, and starts from 14:00 on go to the afternoon.
TEST(RunPlacement, DateAndStartTimeChooseDaySessionAndSlot) {
    struct Case {
        QDate date;
        QTime time;
        int mesocycle, week, day, session;
    };
    const Case cases[] = {
        {QDate(2025, 9, 1), QTime(7, 0), 1, 1, 1, 1},        // first day of the campaign
        {QDate(2025, 9, 1), QTime(13, 59, 59), 1, 1, 1, 1},  // still the morning
        {QDate(2025, 9, 1), QTime(14, 0), 1, 1, 1, 2},       // afternoon from 14:00
        {QDate(2025, 9, 28), QTime(18, 0), 1, 4, 7, 2},      // last day of mesocycle 1
        {QDate(2025, 9, 29), QTime(0, 0), 2, 1, 1, 1},       // first day of mesocycle 2
        {QDate(2026, 8, 30), QTime(23, 59), 13, 4, 7, 2},    // the 364th day
    };
    // A fresh store per case, so each run lands in slot 1 of an empty session.
    for (const Case& c : cases) {
        Stores s = freshStores();
        const RunImportReport report = importRuns(s, {run("r.gpx", c.date, c.time, 1800, 6000)}, kMonday);
        ASSERT_EQ(report.importedCount(), 1) << c.date.toString().toStdString() << ": " << report.entries[0].reason.toStdString();
        const RunPlacement& p = report.entries[0].placement;
        EXPECT_EQ(p.day, (PlanDay{c.mesocycle, c.week, c.day})) << c.date.toString().toStdString();
        EXPECT_EQ(p.session, c.session);
        EXPECT_EQ(p.slot, 1);
        const int position = planPosition(c.mesocycle, c.week, 1, gridRow(c.day, c.session));
        EXPECT_EQ(p.position, position);
        // The new continuous unit is the first in its list, at index 1, and sits at the placed
        // position.
        EXPECT_EQ(s.campaign.units[PlanSide::Realized].continuous.find(position), 1);
    }
}

// The day before the start, day 365 and a later year are all rejected; the campaign must compare
// equal and stay unmodified.
TEST(RunPlacement, DaysOutsideTheFiftyTwoWeeksAreSkipped) {
    for (const QDate date : {QDate(2025, 8, 31), QDate(2026, 8, 31), QDate(2030, 1, 1)}) {
        Stores s = freshStores();
        const Campaign before = s.campaign;
        const RunImportReport report = importRuns(s, {run("fuera.gpx", date, QTime(9, 0), 1800, 6000)}, kMonday);
        EXPECT_EQ(report.importedCount(), 0);
        EXPECT_EQ(report.entries[0].reason,
                  QStringLiteral("el %1 está fuera de las 52 semanas de la campaña (del 01/09/2025 al 30/08/2026)")
                      .arg(date.toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_EQ(s.campaign, before);
        EXPECT_FALSE(s.CampaignModified);
    }
}

TEST(RunImport, UnitIsTheContinuousRunTheEditorMakesFromTimeAndDistance) {
    Stores s = freshStores();
    // 10 km in 42:00 (4:12 per km): level 3 with the factory paces.
    const RunImportReport report =
        importRuns(s, {run("martes.gpx", QDate(2025, 9, 2), QTime(7, 15), 2520.4, 10000.2, 159.6)}, kMonday);
    ASSERT_EQ(report.importedCount(), 1) << report.entries[0].reason.toStdString();
    const int position = planPosition(1, 1, 1, gridRow(2, 1));
    const auto& list = s.campaign.units[PlanSide::Realized].continuous;
    ASSERT_EQ(list.count(), 1);
    const ContinuousRunUnit& u = list.at(1);
    EXPECT_EQ(u.Position, position);
    // The fractional inputs show rounding: 2520.4 s is stored as 2520, 10000.2 m as 10.0 km and
    // 159.6 bpm as 160.
    EXPECT_EQ(timeValueToSeconds(u.Duration), 2520);
    EXPECT_FLOAT_EQ(u.Km, 10.0f);
    EXPECT_EQ(u.Level, 3);
    EXPECT_EQ(u.EntryMode, 3);
    EXPECT_EQ(u.AverageHeartRate, 160);
    EXPECT_EQ(u.Trimps, 93);  // 42 min at 160 of 55..190, a man
    EXPECT_EQ(u.RouteIndex, 0);
    EXPECT_EQ(u.ProgressChartFlag, 0);
    EXPECT_EQ(u.Note, QStringLiteral("Importado de martes.gpx"));
    // The slot text starts with "Cont", the prefix typeOfSlotText reads as a continuous run.
    EXPECT_EQ(s.campaign.slotText(PlanSide::Realized, position),
              QStringLiteral("Continua 0:42:00 Aeróbico 3 Importado de martes.gpx"));

    // Session, week, mesocycle and campaign totals of the realized side.
    const int session = sessionIndex(1, 1, gridRow(2, 1));
    // Tuesday morning is row 3, so this is session 3 of week 1 in mesocycle 1. The same 10 km and
    // 93 TRIMPS are added to the session, week, mesocycle and campaign totals.
    EXPECT_FLOAT_EQ(s.campaign.SessionKm[PlanSide::Realized][session], 10.0f);
    EXPECT_EQ(s.campaign.SessionTrimps[PlanSide::Realized][session], 93);
    EXPECT_FLOAT_EQ(s.campaign.WeekKm[PlanSide::Realized][1], 10.0f);
    EXPECT_EQ(s.campaign.MesocycleTrimps[PlanSide::Realized][1], 93);
    EXPECT_FLOAT_EQ(s.athlete.campaigns[0].RealizedKm, 10.0f);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedTrimps, 93);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, 0.0f);
    // Both flags are set: the units changed in the campaign, and its totals changed in the
    // athlete's list.
    EXPECT_TRUE(s.CampaignModified);
    EXPECT_TRUE(s.AthleteModified);
    // The week being looked at stays; the programmed side is untouched.
    EXPECT_EQ(s.campaign.CurrentMesocycle, 5);
    EXPECT_EQ(s.campaign.CurrentWeek, 2);
    EXPECT_EQ(s.campaign.units[PlanSide::Programmed].continuous.count(), 0);
}

// The cases bracket the accepted heart rates: 100.4 rounds to 100 and is refused, 101 and 219 are
// kept, and 220 is refused. A refused rate is stored as 0.
TEST(RunImport, HeartRateOnlyWithinTheAcceptedRange) {
    struct Case {
        std::optional<double> heart;
        int stored;
        int trimps;
    };
    // Without a usable heart rate, TRIMPS come from the level's (170 for level 3).
    const Case cases[] = {{std::nullopt, 0, 117}, {100.4, 0, 117}, {101.0, 101, 17}, {219.0, 219, 336}, {220.0, 0, 117}};
    // An accepted rate moves TRIMPS both ways, to 17 at 101 bpm and 336 at 219, while the level's
    // fallback gives 117.
    for (const Case& c : cases) {
        Stores s = freshStores();
        const RunImportReport report =
            importRuns(s, {run("p.fit", QDate(2025, 9, 2), QTime(7, 15), 2520, 10000, c.heart)}, kMonday);
        ASSERT_EQ(report.importedCount(), 1);
        const ContinuousRunUnit& u = s.campaign.units[PlanSide::Realized].continuous.at(1);
        EXPECT_EQ(u.AverageHeartRate, c.stored) << c.heart.value_or(0);
        EXPECT_EQ(u.Trimps, c.trimps) << c.heart.value_or(0);
    }
}

// Wednesday morning is row 5, with slot 1 taken. The two runs are passed latest first, yet the
// 06:00 run gets slot 2 and the 09:30 run slot 3. The report keeps the order the files were passed
// in.
TEST(RunImport, RunsOfOneSessionFillItsFreeSlotsInOrderOfStartTime) {
    Stores s = freshStores();
    const int row = gridRow(3, 1);  // Wednesday morning
    occupy(s, planPosition(1, 1, 1, row));
    const RunImportReport report = importRuns(s,
                                              {run("tarde.tcx", QDate(2025, 9, 3), QTime(9, 30), 1800, 6000),
                                               run("temprano.tcx", QDate(2025, 9, 3), QTime(6, 0), 1200, 4000)},
                                              kMonday);
    ASSERT_EQ(report.importedCount(), 2);
    EXPECT_EQ(report.entries[0].fileName, QStringLiteral("tarde.tcx"));
    EXPECT_EQ(report.entries[0].placement.slot, 3);
    EXPECT_EQ(report.entries[1].placement.slot, 2);
    EXPECT_TRUE(s.campaign.slotText(PlanSide::Realized, planPosition(1, 1, 2, row)).endsWith(QStringLiteral("temprano.tcx")));
    EXPECT_TRUE(s.campaign.slotText(PlanSide::Realized, planPosition(1, 1, 3, row)).endsWith(QStringLiteral("tarde.tcx")));
    EXPECT_EQ(s.campaign.slotText(PlanSide::Realized, planPosition(1, 1, 1, row)), QStringLiteral("Circuito A"));
    // The session's kilometres are the two runs' 6 + 4; the strength unit adds none.
    EXPECT_FLOAT_EQ(s.campaign.SessionKm[PlanSide::Realized][sessionIndex(1, 1, row)], 10.0f);
}

TEST(RunImport, ARunImportedBeforeIsNotImportedTwice) {
    Stores s = freshStores();
    const RunFile monday = run("lunes.gpx", QDate(2025, 9, 1), QTime(7, 0), 1800, 6000);
    // The first import is the baseline, and the flags are cleared so the second import's effect
    // can be seen.
    ASSERT_EQ(importRuns(s, {monday}, kMonday).importedCount(), 1);
    s.CampaignModified = s.AthleteModified = false;
    const Campaign before = s.campaign;
    // The repeated run is reported with where it already sits. The same file name with 1860 s and
    // 6200 m counts as a different run and takes slot 2, and the first unit stays equal to what it
    // was.
    const RunImportReport again =
        importRuns(s, {monday, run("lunes.gpx", QDate(2025, 9, 1), QTime(7, 0), 1860, 6200)}, kMonday);
    EXPECT_EQ(again.entries[0].reason,
              QStringLiteral("ya está importada en la carga 1 de la sesión de mañana del lunes 01/09/2025"));
    // A different run under the same file name (another day's download) is a new run.
    EXPECT_TRUE(again.entries[1].imported);
    EXPECT_EQ(again.entries[1].placement.slot, 2);
    EXPECT_EQ(s.campaign.units[PlanSide::Realized].continuous.at(1), before.units[PlanSide::Realized].continuous.at(1));
}

// Thursday afternoon is row 8. All five slots are taken, so the run is skipped, the campaign
// compares equal and neither store is marked modified.
TEST(RunImport, FullSessionSkipsTheRunAndChangesNothing) {
    Stores s = freshStores();
    const int row = gridRow(4, 2);  // Thursday afternoon
    for (int slot = 1; slot <= 5; ++slot) occupy(s, planPosition(1, 1, slot, row));
    const Campaign before = s.campaign;
    const RunImportReport report = importRuns(s, {run("jueves.fit", QDate(2025, 9, 4), QTime(19, 0), 1800, 6000)}, kMonday);
    EXPECT_EQ(report.importedCount(), 0);
    EXPECT_EQ(report.entries[0].reason, QStringLiteral("la sesión de tarde del jueves 04/09/2025 no tiene ninguna carga libre"));
    EXPECT_EQ(s.campaign, before);
    EXPECT_FALSE(s.CampaignModified);
    EXPECT_FALSE(s.AthleteModified);
}

// All six files fall on one Friday morning and every one is skipped, so the campaign stays as it
// was. The cases cover zero distance, zero duration, 20 minutes per km, 150 km in two hours, a
// 10-hour run and a read failure.
TEST(RunImport, RunsTheEditorRefusesOrThatHaveNothingAreSkippedWithTheirReason) {
    Stores s = freshStores();
    const Campaign before = s.campaign;
    const QDate day(2025, 9, 5);
    const RunImportReport report = importRuns(s,
                                              {run("cero.gpx", day, QTime(7, 0), 1800, 0),
                                               run("quieto.gpx", day, QTime(7, 0), 0, 5000),
                                               run("paseo.gpx", day, QTime(7, 0), 1200, 1000),
                                               run("coche.gpx", day, QTime(7, 0), 7200, 150000),
                                               run("ultra.gpx", day, QTime(7, 0), 36000, 90000),
                                               unreadable("roto.fit", "el fichero FIT está dañado: su CRC no coincide")},
                                              kMonday);
    EXPECT_EQ(report.importedCount(), 0);
    // Unreadable files still get an entry, so the report has one entry per file passed in.
    ASSERT_EQ(report.entries.size(), 6u);
    EXPECT_EQ(report.entries[0].reason, QStringLiteral("la carrera no tiene distancia (0 m)"));
    EXPECT_EQ(report.entries[1].reason, QStringLiteral("la carrera no tiene duración (0 s)"));
    EXPECT_EQ(report.entries[2].reason, QStringLiteral("¡ojo!   parece un ritmo muy alto o bajo, revise"));
    EXPECT_EQ(report.entries[3].reason, QStringLiteral("¡ojo! 150 Km  parece una distancia de carrera excesiva o corta, revise"));
    EXPECT_TRUE(report.entries[4].reason.startsWith(QStringLiteral("la carrera dura 10 horas o más (10:00:00)")));
    EXPECT_EQ(report.entries[5].reason, QStringLiteral("el fichero FIT está dañado: su CRC no coincide"));
    EXPECT_EQ(s.campaign, before);
    EXPECT_FALSE(s.CampaignModified);
}

// The summary counts imported and skipped runs, then lists each file in the order passed with its
// placement or reason.
TEST(RunImport, SummaryCountsAndNamesEveryFile) {
    Stores s = freshStores();
    const RunImportReport report = importRuns(s,
                                              {run("lunes.gpx", QDate(2025, 9, 1), QTime(8, 0), 1800, 6000),
                                               unreadable("roto.tcx", "el XML está mal formado (línea 3, columna 1)"),
                                               run("miercoles.fit", QDate(2025, 9, 3), QTime(18, 30), 2400, 8000)},
                                              kMonday);
    EXPECT_EQ(importSummaryText(report),
              QStringLiteral("2 carreras importadas, 1 omitida:\n"
                             "lunes.gpx: importada en el mesociclo 1, semana 1, lunes 01/09/2025, sesión de mañana, carga 1\n"
                             "roto.tcx: omitida: el XML está mal formado (línea 3, columna 1)\n"
                             "miercoles.fit: importada en el mesociclo 1, semana 1, miércoles 03/09/2025, sesión de tarde, carga 1"));
    // A hand-built report with one imported entry and none skipped gets the singular form with no
    // skipped count.
    RunImportReport one;
    one.entries.push_back({QStringLiteral("a.gpx"), true, {PlanDay{2, 3, 4}, QDate(2025, 10, 16), 1, 2, 0}, QString()});
    EXPECT_TRUE(importSummaryText(one).startsWith(QStringLiteral("1 carrera importada:\n")));
}
