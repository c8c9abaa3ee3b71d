// The campaign summary: time, distance and TRIMPS tables, the campaign lines, the
// chart by mesocycle, the macrocycle filter and the stored campaign time; and the
// campaign totals of the athlete file reaching the file after plan edits.
#include <gtest/gtest.h>

#include "charts/campaign_summary.h"
#include "charts/time_charts.h"
#include "fixtures.h"
#include "metrics/totals.h"
#include "model/plan_index.h"
#include "model/timevalue.h"
#include "plan/editor_context.h"
#include "shell/lifecycle.h"
#include "storage/file_io.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Seconds over kSecondsPerDay, so hms(1, 5, 30) counts as 65.5 minutes in the tables.
double hms(int h, int m, int s) { return (h * 3600.0 + m * 60.0 + s) / kSecondsPerDay; }

// This run takes no TRIMPS; the checks here read time and kilometres.
ContinuousRunUnit run(int position, double duration, int level, float km = 0) {
    ContinuousRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Duration = duration;
    u.Level = static_cast<byte_t>(level);
    u.Km = km;
    return u;
}

// Two campaigns: "2025" with stored totals and an empty "2026" made current by CurrentCampaign =
// 2, a 1-based index, so the current one is campaigns[1].
Stores storesWithCampaigns() {
    Stores s;
    CampaignSummary old;
    old.Name = QStringLiteral("2025");
    old.ProgrammedKm = 2100.5f;
    old.ProgrammedTime = 9000;
    old.ProgrammedTrimps = 12000;
    old.RealizedKm = 1800.25f;
    CampaignSummary current;
    current.Name = QStringLiteral("2026");
    s.athlete.campaigns = {old, current};
    s.CurrentCampaign = 2;
    return s;
}

// Every data cell of columns 2..15 of a table.
QStringList columnTexts(const SummaryTable& t, int column) {
    // Rows run from 1 to t.rows inclusive, so the total row at the bottom is read too.
    QStringList out;
    for (int r = 1; r <= t.rows; ++r) out << t.at(r, column).text;
    return out;
}

}  // namespace

TEST(CampaignSummary, FormatsAndFixedTexts) {
    // Column 1 holds the category, columns 2 to 14 the thirteen mesocycles and column 15 the
    // total, the layout every table check below uses.
    EXPECT_TRUE(workGridFormat().startsWith(QStringLiteral("|CATEG.|>MES.1|>MES.2|")));
    EXPECT_TRUE(workGridFormat().endsWith(QStringLiteral("|>MES.13|TOTAL;|T|R|A|B|A|J|O")));
    EXPECT_TRUE(trimpsGridFormat().endsWith(QStringLiteral("|>MES.13|TOTAL;|T|R|I|M|P|S")));
    EXPECT_EQ(campaignLinesFormat(), fx::u("^CAMPAÑA|>KILÓM.|>TIEMPO|>IMPULSO"));
    // Widths are given in twips, looked up by column index.
    EXPECT_EQ(summaryColumnTwips(0), 230);
    EXPECT_EQ(summaryColumnTwips(7), 760);
    // Category 4, "LÁC.1", sits on table row 5: rows are the category index plus one.
    EXPECT_EQ(workCategories().at(4), fx::u("LÁC.1"));
    EXPECT_EQ(workCategoryColour(4), 0x00FFFFu);
    EXPECT_EQ(summaryLegendText(true), QStringLiteral("TRIMPS REALIZADO"));
    EXPECT_EQ(summaryLegendText(false), fx::u("KILÓMETROS REALIZADOS"));
}

TEST(CampaignSummary, TimeTableRoundsHalfUpAndColoursTheCellsWithWork) {
    Campaign c;
    // 65.5 minutes at level 2 in mesocycle 2 lands on row 2, column 3.
    c.units.programmed.continuous.append(run(planPosition(2, 1, 1, 1), hms(1, 5, 30), 2));
    // 20:20 is 20.33 minutes, once in mesocycle 2 and once in mesocycle 9, both at level 1.
    c.units.programmed.continuous.append(run(planPosition(2, 3, 1, 1), hms(0, 20, 20), 1));
    c.units.programmed.continuous.append(run(planPosition(9, 3, 1, 1), hms(0, 20, 20), 1));
    const WorkTable w = timeTable(c, PlanSide::Programmed, 1, 13);
    // 65.5 rounds half up to 66, and a cell with work gets the value colour.
    EXPECT_EQ(w.table.at(2, 3).text, QStringLiteral("66"));
    EXPECT_EQ(w.table.at(2, 3).colour, kSummaryValueColour);
    // An empty cell shows "0" and has no colour.
    EXPECT_EQ(w.table.at(1, 2).text, QStringLiteral("0"));
    EXPECT_FALSE(w.table.at(1, 2).colour.has_value());
    EXPECT_EQ(w.table.at(1, 15).text, QStringLiteral("41"));   // 20.33 + 20.33
    EXPECT_EQ(w.table.at(1, 15).colour, kSummaryTotalColour);
    // Row 8 totals every level per mesocycle; its cells and column 15 take the total colour.
    EXPECT_EQ(w.table.at(8, 3).text, QStringLiteral("86"));    // 65.5 + 20.33 = 85.83
    EXPECT_EQ(w.table.at(8, 3).colour, kSummaryTotalColour);
    EXPECT_EQ(w.table.at(8, 15).text, QStringLiteral("106"));  // 106.17
    // 65.5 + 20.33 + 20.33 = 106.17, kept as 106 whole minutes.
    EXPECT_EQ(w.totalMinutes, 106);
}

TEST(CampaignSummary, AMacrocycleShowsOnlyItsMesocycles) {
    Campaign c;
    // One hour and 10 km at level 1 in week 1 of each mesocycle.
    for (int m = 1; m <= 13; ++m) c.units.programmed.continuous.append(run(planPosition(m, 1, 1, 1), hms(1, 0, 0), 1, 10.0f));
    // Months 4 to 6 are columns 5 to 7; the other mesocycle columns stay blank, and the totals
    // cover only those three: 180 minutes.
    const WorkTable w = timeTable(c, PlanSide::Programmed, 4, 6);
    for (int col = 2; col <= 14; ++col) {
        const bool inside = col >= 5 && col <= 7;
        EXPECT_EQ(w.table.at(1, col).text, inside ? QStringLiteral("60") : QString()) << col;
        EXPECT_EQ(w.table.at(8, col).text, inside ? QStringLiteral("60") : QString()) << col;
    }
    EXPECT_EQ(w.table.at(1, 15).text, QStringLiteral("180"));
    EXPECT_EQ(w.table.at(8, 15).text, QStringLiteral("180"));

    // The last argument is a campaign distance; the cells show two decimals.
    const WorkTable km = distanceTable(c, PlanSide::Programmed, 4, 6, 130.0f);
    EXPECT_EQ(km.table.at(1, 5).text, QStringLiteral("10.00"));
    EXPECT_EQ(km.table.at(1, 4).text, QString());
    EXPECT_EQ(km.table.at(1, 15).text, QStringLiteral("30.00"));
    EXPECT_EQ(km.table.at(8, 15).text, QStringLiteral("30.00"));  // the macrocycle's, not the campaign's
    // Over the whole campaign the grand total reads 130 without decimals, and the separator
    // argument turns the cells' decimal point into a comma.
    const WorkTable all = distanceTable(c, PlanSide::Programmed, 1, 13, 130.0f, QLatin1Char(','));
    EXPECT_EQ(all.table.at(8, 15).text, QStringLiteral("130"));
    EXPECT_EQ(all.table.at(1, 2).text, QStringLiteral("10,00"));
}

TEST(CampaignSummary, DistanceTableOfARealizedFartlek) {
    Campaign c;
    FartlekUnit f;
    // Three repetitions of 0.8 km fast at level 5 for 3 minutes each, with 2.4 km slow.
    f.Position = static_cast<int16>(planPosition(1, 1, 1, 1));
    f.Repetitions = 3;
    f.FastKm[1] = 0.8f;
    f.FastLevel[1] = 5;
    f.FastTime[1] = hms(0, 3, 0);
    f.SlowKm = 2.4f;
    c.units.realized.fartlek.append(f);
    // Fast kilometres land on row 5 and slow ones on row 1; row 8 gives 0.80 + 2.40 = 3.20.
    const WorkTable km = distanceTable(c, PlanSide::Realized, 1, 13, 3.2f);
    EXPECT_EQ(km.table.at(5, 2).text, QStringLiteral("0.80"));  // "LÁC.1"
    EXPECT_EQ(km.table.at(1, 2).text, QStringLiteral("2.40"));  // "AER.1"
    EXPECT_EQ(km.table.at(2, 2).text, QStringLiteral("0.00"));
    // A zero total shows "0" without decimals while a zero cell shows "0.00".
    EXPECT_EQ(km.table.at(2, 15).text, QStringLiteral("0"));
    EXPECT_EQ(km.table.at(8, 2).text, QStringLiteral("3.20"));
    const WorkTable time = timeTable(c, PlanSide::Realized, 1, 13);
    EXPECT_EQ(time.table.at(5, 2).text, QStringLiteral("9"));  // 3 x the fast time
}

TEST(CampaignSummary, AnEmptyCampaignShowsZeroInEveryTotal) {
    Campaign c;
    const WorkTable time = timeTable(c, PlanSide::Programmed, 1, 13);
    const WorkTable km = distanceTable(c, PlanSide::Programmed, 1, 13, 0.0f);
    // The TRIMPS table takes its grand total as an argument, here 0.
    const SummaryTable trimps = trimpsTable(c, PlanSide::Programmed, 0);
    for (const SummaryTable* t : {&time.table, &km.table, &trimps}) {
        for (const QString& text : columnTexts(*t, 15)) EXPECT_EQ(text, QStringLiteral("0"));
        // Each table's last row holds its column totals, so all fourteen of them read "0".
        for (int col = 2; col <= 15; ++col) EXPECT_EQ(t->at(t->rows, col).text, QStringLiteral("0")) << col;
    }
}

TEST(CampaignSummary, TrimpsTableByWeekAndMesocycle) {
    Campaign c;
    // weekIndex(m, w) places weekly TRIMPS; the table has a row per week of a mesocycle, then row
    // 5 for the mesocycle itself.
    c.WeekTrimps.realized[weekIndex(1, 2)] = 300;
    c.WeekTrimps.realized[weekIndex(3, 2)] = 200;
    c.WeekTrimps.realized[weekIndex(3, 4)] = 50;
    c.MesocycleTrimps.realized[3] = 250;
    const SummaryTable t = trimpsTable(c, PlanSide::Realized, 550);
    EXPECT_EQ(t.at(2, 2).text, QStringLiteral("300"));
    EXPECT_EQ(t.at(2, 2).colour, kSummaryValueColour);
    EXPECT_EQ(t.at(1, 2).text, QStringLiteral("0"));
    // Row 2 sums week 2 across mesocycles: 300 + 200 = 500.
    EXPECT_EQ(t.at(2, 15).text, QStringLiteral("500"));
    EXPECT_EQ(t.at(4, 4).text, QStringLiteral("50"));
    // Row 5 shows MesocycleTrimps, and its total the 550 passed in.
    EXPECT_EQ(t.at(5, 4).text, QStringLiteral("250"));
    EXPECT_EQ(t.at(5, 15).text, QStringLiteral("550"));
    EXPECT_EQ(t.at(5, 15).colour, kSummaryTotalColour);
}

TEST(CampaignSummary, TrimpsStoppedAtTheFilesCeilingShowTheirRealSums) {
    // Two sessions a day add up past what the files hold (32767) over a season, and
    // a mesocycle of four 9000-TRIMPS weeks does so on its own.
    Stores s = storesWithCampaigns();
    Campaign& c = s.campaign;
    // Every week gets 1400, then the four weeks of mesocycle 2 get 9000 each, 36000 together.
    for (int n = 1; n <= kWeeks; ++n) c.WeekTrimps.programmed[n] = 1400;
    for (int w = 1; w <= 4; ++w) c.WeekTrimps.programmed[weekIndex(2, w)] = 9000;
    // Mesocycle totals are saturated as the files store them, so mesocycle 2 holds the ceiling
    // rather than 36000.
    for (int m = 1; m <= kMesocycles; ++m) c.MesocycleTrimps.programmed[m] = saturateTrimps(m == 2 ? 36000 : 5600);
    // 48 weeks at 1400 plus 36000: 67200 + 36000 = 103200.
    const long long season = 48 * 1400 + 36000;

    // Building the view writes the campaign totals to the athlete, where the sum stops at 32767.
    CampaignSummaryView view(s);
    EXPECT_EQ(s.athlete.campaigns[1].ProgrammedTrimps, 32767);  // what the athlete file keeps
    // The table sums the weeks, so mesocycle 2 reads 36000 and mesocycle 1 reads 4 x 1400 = 5600.
    EXPECT_EQ(view.trimps().at(5, 3).text, QStringLiteral("36000"));
    EXPECT_EQ(view.trimps().at(5, 2).text, QStringLiteral("5600"));
    EXPECT_EQ(view.trimps().at(5, 15).text, QString::number(season));
    // The current campaign's line shows the real season sum, 103200.
    EXPECT_EQ(view.lines()[1][3], QString::number(season));
    EXPECT_EQ(view.lines()[0][3], QStringLiteral("12000"));  // another campaign: as stored

    // The S4 footnote also gives 103200 for the programmed side.
    const ChartData s4 = seasonChart(c, s.athlete.campaigns[1], TimeChart::S4);
    EXPECT_EQ(s4.footnote,
              QStringLiteral("GASTO TOTAL DE LA TEMPORADA (2026);  Programado = %1 Realizado = 0").arg(season));
    // The charts by mesocycle draw the same sums as the table, on an axis that holds them.
    for (const ChartData& chart : {seasonChart(c, s.athlete.campaigns[1], TimeChart::S6), view.chart()}) {
        ASSERT_EQ(chart.series.size(), 2u);
        EXPECT_DOUBLE_EQ(chart.series[0].values.at(1), 36000);
        EXPECT_DOUBLE_EQ(chart.series[0].values.at(0), 5600);
        EXPECT_DOUBLE_EQ(chart.series[1].values.at(1), 0);
        // Both axes reach past 36000, so the bar is not cut.
        EXPECT_GT(chart.axisMaximum, 36000);
    }
}

TEST(CampaignSummary, ChartAxisStepsAndCampaignLines) {
    Campaign c;
    c.MesocycleTrimps.programmed[4] = 4500;
    c.MesocycleKm.realized[2] = 1200.0f;
    // With true the chart shows TRIMPS; 4500 in mesocycle 4 lifts the axis to 5000.
    const ChartData t = mesocycleSummaryChart(c, true);
    EXPECT_EQ(t.categories.size(), 13);
    EXPECT_EQ(t.categories.at(12), QStringLiteral("M13"));
    EXPECT_EQ(t.axisMaximum, 5000);
    EXPECT_DOUBLE_EQ(t.series[0].values[3], 4500);
    // With false it shows kilometres; 1200 realized in mesocycle 2, on the second series, lifts it
    // to 1500.
    const ChartData k = mesocycleSummaryChart(c, false);
    EXPECT_EQ(k.axisMaximum, 1500);
    EXPECT_DOUBLE_EQ(k.series[1].values[1], 1200);

    const Stores s = storesWithCampaigns();
    // Each line gives one campaign's name with a leading space, kilometres, time and TRIMPS for
    // the chosen side; kilometres keep only the decimals they need.
    const auto lines = campaignLines(s.athlete, PlanSide::Programmed);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::array<QString, 4>{QStringLiteral(" 2025"), QStringLiteral("2100.5"),
                                                QStringLiteral("9000"), QStringLiteral("12000")}));
    EXPECT_EQ(campaignLines(s.athlete, PlanSide::Realized)[0][1], QStringLiteral("1800.25"));
}

TEST(CampaignSummary, TheWholeCampaignStoresItsTimeAndAMacrocycleDoesNot) {
    Stores s = storesWithCampaigns();
    s.campaign.macrocycles.push_back({QStringLiteral("Base"), 4, 6, 3});
    // Programmed: 60 minutes in mesocycle 1 and 30 in mesocycle 5, 90 in all; realized: 45 in
    // mesocycle 5.
    s.campaign.units.programmed.continuous.append(run(planPosition(1, 1, 1, 1), hms(1, 0, 0), 1));
    s.campaign.units.programmed.continuous.append(run(planPosition(5, 1, 1, 1), hms(0, 30, 0), 2));
    s.campaign.units.realized.continuous.append(run(planPosition(5, 1, 1, 1), hms(0, 45, 0), 2));

    // Opening the view stores the programmed campaign time, 90, and marks the athlete modified.
    CampaignSummaryView view(s);
    EXPECT_EQ(s.athlete.campaigns[1].ProgrammedTime, 90.0f);
    EXPECT_TRUE(s.AthleteModified);
    EXPECT_EQ(view.lines()[1][2], QStringLiteral("90"));
    EXPECT_EQ(view.legendText(), QStringLiteral("TRIMPS REALIZADO"));
    // Here the macrocycle name carries a trailing space.
    EXPECT_EQ(view.macrocycleItems(), (QStringList{QStringLiteral(" ELIJE MACROCICLO"), QStringLiteral("Base ")}));

    s.AthleteModified = false;
    // Ten more minutes in mesocycle 13, outside the macrocycle's months 4 to 6.
    s.campaign.units.programmed.continuous.append(run(planPosition(13, 1, 1, 1), hms(0, 10, 0), 1));
    view.chooseMacrocycle(1);
    EXPECT_FALSE(view.byCampaign());
    // The macrocycle table holds only mesocycle 5's 30 minutes and stores nothing.
    EXPECT_EQ(view.work().table.at(8, 15).text, QStringLiteral("30"));
    EXPECT_EQ(s.athlete.campaigns[1].ProgrammedTime, 90.0f);  // unchanged
    EXPECT_FALSE(s.AthleteModified);

    // activate returns to the whole campaign and stores 90 + 10 = 100.
    view.activate();  // back to " ELIJE MACROCICLO"
    EXPECT_TRUE(view.byCampaign());
    EXPECT_EQ(view.first(), 1);
    EXPECT_EQ(view.last(), 13);
    EXPECT_EQ(s.athlete.campaigns[1].ProgrammedTime, 100.0f);
    EXPECT_TRUE(s.AthleteModified);

    // The realized side stores its own time, 45.
    view.chooseSide(PlanSide::Realized);
    EXPECT_EQ(s.athlete.campaigns[1].RealizedTime, 45.0f);
    EXPECT_EQ(view.lines()[1][2], QStringLiteral("45"));

    // The distance table stores nothing.
    s.campaign.units.realized.continuous.append(run(planPosition(6, 1, 1, 1), hms(0, 45, 0), 2));
    // The kilometre table leaves the stored time at 45; back on time it becomes 45 + 45 = 90.
    view.chooseKm();
    EXPECT_EQ(s.athlete.campaigns[1].RealizedTime, 45.0f);
    view.chooseTime();
    EXPECT_EQ(s.athlete.campaigns[1].RealizedTime, 90.0f);
    // chartTrimps(false) switches the chart and its legend to kilometres.
    view.chartTrimps(false);
    EXPECT_EQ(view.legendText(), QStringLiteral("KILÓMETROS REALIZADOS"));
}

// ---------------------------------------------------------------- campaign totals in the athlete file

TEST(CampaignTotals, OpeningTheSummaryBringsTheAthletesTotalsUpToDate) {
    Stores s = storesWithCampaigns();
    // Programmed kilometres 40 + 2.5 = 42.5 and realized TRIMPS 700 reach the current campaign
    // when the view opens.
    s.campaign.MesocycleKm.programmed[1] = 40.0f;
    s.campaign.MesocycleKm.programmed[2] = 2.5f;
    s.campaign.MesocycleTrimps.realized[3] = 700;
    CampaignSummaryView view(s);
    EXPECT_FLOAT_EQ(s.athlete.campaigns[1].ProgrammedKm, 42.5f);
    EXPECT_EQ(s.athlete.campaigns[1].RealizedTrimps, 700);
    // The view opens on the programmed side, which has no TRIMPS.
    EXPECT_EQ(view.trimps().at(5, 15).text, QStringLiteral("0"));  // the programmed side
    view.chooseSide(PlanSide::Realized);
    EXPECT_EQ(view.trimps().at(5, 15).text, QStringLiteral("700"));
    EXPECT_EQ(view.lines()[1][3], QStringLiteral("700"));
    EXPECT_TRUE(s.AthleteModified);

    s.AthleteModified = false;
    EXPECT_FALSE(RebuildCampaignTotals(s));  // nothing new: no mark
    EXPECT_FALSE(s.AthleteModified);
}

TEST(CampaignTotals, PlanEditsReachTheAthleteFileOnSaveAndExit) {
    // Stores backed by temporary files, so the saved athlete can be read back.
    fx::TempStores t;
    ShellState state;
    state.stores = std::move(t.stores);
    Stores& s = state.stores;
    EditorContext ctx;
    // The realized side is active, with row 1, column 1 and the first session of the plan
    // selected.
    ctx.ActiveSide = PlanSide::Realized;
    ctx.SelectedRow[PlanSide::Realized] = 1;
    ctx.SelectedColumn[PlanSide::Realized] = 1;
    ctx.ActivePosition = planPosition(1, 1, 1, 1);
    // One hour at level 1 over 12 km, with 90 TRIMPS.
    ContinuousRunUnit u = run(0, hms(1, 0, 0), 1, 12.0f);
    u.Trimps = 90;
    acceptUnit(s, ctx, s.campaign.units.realized.continuous, u, QStringLiteral("Continua 1:00:00 Aeróbico 1 "), nullptr);
    EXPECT_TRUE(s.CampaignModified);
    EXPECT_TRUE(s.AthleteModified);  // its campaign totals changed

    ScriptedPrompter prompter;
    // Saving on exit writes the athlete file, read back from Atleta.Prg with its one campaign.
    ASSERT_TRUE(exitWithSaving(state, prompter));
    const Athlete saved = decodeAthlete(fx::readFile(t.dataFile(QStringLiteral("Atleta.Prg"))));
    ASSERT_EQ(saved.campaigns.size(), 1u);
    EXPECT_FLOAT_EQ(saved.campaigns[0].RealizedKm, 12.0f);
    EXPECT_EQ(saved.campaigns[0].RealizedTrimps, 90);

    // Recomputing a session whose figures do not change leaves the athlete alone.
    s.AthleteModified = false;
    // The figures match what is stored, so recomputing them leaves no mark.
    RecomputeSessionKm(s, PlanSide::Realized, 1, 1, 1);
    RecomputeSessionTrimps(s, PlanSide::Realized, 1, 1, 1);
    EXPECT_FALSE(s.AthleteModified);
}
