// The charts window (time per level, season totals, differences, navigation and
// ranges) and the daily load window (daily charts, load curve, performance
// indicator).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/daily_charts.h"
#include "charts/time_charts.h"
#include "fixtures.h"
#include "metrics/totals.h"
#include "model/plan_index.h"
#include "model/timevalue.h"

using namespace trondavel;

namespace {

// Durations are held as fractions of a day, so seconds are divided by kSecondsPerDay; hms(1, 5,
// 30) is 3930 seconds, which the charts below show as 65.5 minutes.
double hms(int h, int m, int s) { return (h * 3600.0 + m * 60.0 + s) / kSecondsPerDay; }

// Builds a continuous run with each field narrowed to the unit's stored type; TRIMPS and
// kilometres default to zero for checks that only look at time.
ContinuousRunUnit run(int position, double duration, int level, int trimps = 0, float km = 0) {
    ContinuousRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Duration = duration;
    u.Level = static_cast<byte_t>(level);
    u.Trimps = static_cast<int16>(trimps);
    u.Km = km;
    return u;
}

// Gives the athlete one campaign summary named "2026" and makes it current with CurrentCampaign =
// 1, a 1-based index, so later checks read athlete.campaigns[0]; the windows open on the mesocycle
// and week set here.
Stores storesAt(int mesocycle, int week) {
    Stores s;
    CampaignSummary c;
    c.Name = QStringLiteral("2026");
    s.athlete.campaigns.push_back(c);
    s.CurrentCampaign = 1;
    s.campaign.CurrentMesocycle = static_cast<byte_t>(mesocycle);
    s.campaign.CurrentWeek = static_cast<byte_t>(week);
    return s;
}

// Looks a series up by its level name; on a miss it records a non-fatal failure and returns a
// static empty series, so the caller still gets a reference.
const ChartSeries& seriesNamed(const ChartData& d, const QString& name) {
    for (const ChartSeries& s : d.series)
        if (s.name == name) return s;
    static const ChartSeries none;
    ADD_FAILURE() << "no series " << name.toStdString();
    return none;
}

// Sets the TRIMPS of one day's morning session on a side.
void dayTrimps(Campaign& c, PlanSide side, int day, int trimps) { c.SessionTrimps[side][2 * day - 1] = static_cast<int16>(trimps); }

}  // namespace

// ---------------------------------------------------------------- the step rule

TEST(ChartAxes, TheFirstStepAboveTheLargestValueElseTheLast) {
    // The first step strictly above the value wins: 60 is below 65.5, so the answer is 80, the
    // same bound the weekly chart below reaches for 65.5 minutes.
    EXPECT_EQ(axisStep(65.5, {20, 30, 40, 60, 80, 100}), 80);
    // With nothing to show, the axis takes the first step, which the empty realized chart relies
    // on.
    EXPECT_EQ(axisStep(0, {20, 30}), 20);
    EXPECT_EQ(axisStep(20, {20, 30}), 30);  // strictly below
    EXPECT_EQ(axisStep(30, {20, 30}), 30);  // reaches the last
    // Past every step the last one is kept, so this axis can cut a taller bar.
    EXPECT_EQ(axisStep(1e9, {20, 30}), 30);
}

TEST(ChartAxes, AnAxisThatMustNotCutGoesOnPastItsLastStep) {
    // Each case pairs the largest value on the chart with the bound the axis must reach.
    struct Case {
        double largest;
        double bound;
    };
    // Below 5000 the listed steps apply as in axisStep; at or past the last step the bound moves
    // to a round number above it, and a NaN largest value falls back to the last listed step,
    // 5000.
    const std::vector<Case> cases = {
        {4999, 5000},     // the listed steps as before
        {120, 200},
        {5000, 7500},     // reaching the last step: the next round number above it
        {7499.9, 7500},
        {12000, 15000},
        {80500, 100000},  // a season with every slot filled
        {std::nan(""), 5000},
    };
    // Streaming c.largest names the failing case in the message.
    for (const Case& c : cases)
        EXPECT_EQ(axisStepWithoutCut(c.largest, {100, 200, 500, 1000, 5000}), c.bound) << c.largest;
}

// ---------------------------------------------------------------- time per level

TEST(TimeCharts, WeeklyChartPutsEachLevelOnItsDay) {
    Stores s = storesAt(5, 2);
    s.campaign.units.programmed.continuous.append(run(planPosition(5, 2, 1, 4), hms(1, 5, 30), 2));  // Tuesday afternoon
    // W1 charts the programmed side of mesocycle 5, week 2; W2 and W3 below chart the realized
    // side and the difference for the same week.
    const ChartData d = weeklyTimeChart(s.campaign, TimeChart::W1, 5, 2);
    EXPECT_EQ(d.title, QStringLiteral("TIEMPO DE EJERCICIO PROGRAMADO POR NIVELES"));
    EXPECT_EQ(d.valueAxisTitle, QStringLiteral("TIEMPO SEMANAL (Min.)"));
    EXPECT_EQ(d.categoryAxisTitle, QStringLiteral("semana 2- Mesociclo 5"));
    EXPECT_EQ(d.categories, weekDayNames());
    // One series per level; the first two carry red and green.
    ASSERT_EQ(d.series.size(), 7u);
    EXPECT_EQ(d.series[0].colour, kRed);
    EXPECT_EQ(d.series[1].colour, kGreen);
    // Index 1 is the second entry of weekDayNames, where the unit was placed; the next day stays
    // at zero.
    EXPECT_DOUBLE_EQ(seriesNamed(d, fx::u("AERÓBICO 2")).values[1], 65.5);
    EXPECT_DOUBLE_EQ(seriesNamed(d, fx::u("AERÓBICO 2")).values[2], 0.0);
    EXPECT_EQ(d.axisMinimum, 0);
    // 65.5 minutes lifts the axis to the 80 step, split into 5 divisions.
    EXPECT_EQ(d.axisMaximum, 80);
    EXPECT_EQ(d.divisions, 5);
    EXPECT_TRUE(d.legend);
    EXPECT_EQ(d.widthTwips, 11880);
    EXPECT_TRUE(d.footnote.isEmpty());

    // Nothing is realized, so the largest value is 0 and the axis falls to the first step, 20.
    const ChartData r = weeklyTimeChart(s.campaign, TimeChart::W2, 5, 2);
    EXPECT_EQ(r.title, QStringLiteral("TIEMPO DE EJERCICIO REALIZADO POR NIVELES"));
    EXPECT_EQ(r.largestValue(), 0);
    EXPECT_EQ(r.axisMaximum, 20);
}

TEST(TimeCharts, DifferenceChartsAreSymmetricAroundZero) {
    Stores s = storesAt(5, 2);
    s.campaign.units.programmed.continuous.append(run(planPosition(5, 2, 1, 4), hms(1, 5, 30), 2));
    // Twenty realized minutes against 65.5 programmed in the same slot give 20 - 65.5 = -45.5.
    s.campaign.units.realized.continuous.append(run(planPosition(5, 2, 1, 4), hms(0, 20, 0), 2));
    const ChartData w = weeklyTimeChart(s.campaign, TimeChart::W3, 5, 2);
    EXPECT_EQ(w.title, QStringLiteral("DIFERENCIA TIEMPO (REALIZADO-PROGRAMADO)"));
    EXPECT_EQ(w.categoryAxisTitle, QStringLiteral("semanaact 2- Mesociclo 5"));
    EXPECT_DOUBLE_EQ(seriesNamed(w, fx::u("AERÓBICO 2")).values[1], -45.5);
    EXPECT_EQ(w.largestValue(), 0);  // only shortfalls
    // The difference axis is symmetric: 45.5 minutes of shortfall gives plus and minus 60 in 4
    // divisions, so zero falls on the middle grid line.
    EXPECT_EQ(w.axisMaximum, 60);
    EXPECT_EQ(w.axisMinimum, -60);
    EXPECT_EQ(w.divisions, 4);

    // The mesocycle difference chart has a single category and a wider symmetric axis, plus and
    // minus 100, for the same -45.5.
    const ChartData m = mesocycleTimeChart(s.campaign, TimeChart::M3, 5);
    EXPECT_EQ(m.title, QStringLiteral("DIFERENCIA TIEMPO REALIZADO - PROGRAMADO"));
    EXPECT_EQ(m.categories, QStringList{QStringLiteral("Mesoc. 5")});
    EXPECT_EQ(m.axisMaximum, 100);
    EXPECT_EQ(m.axisMinimum, -100);
}

TEST(TimeCharts, MesocycleAndRangeCharts) {
    Stores s = storesAt(3, 1);
    // Two hours at level 1 in each of the four weeks of mesocycle 3: 4 x 120 = 480 minutes.
    for (int w = 1; w <= 4; ++w)
        s.campaign.units.programmed.continuous.append(run(planPosition(3, w, 1, 1), hms(2, 0, 0), 1));
    // Mesocycle 4 gets 30 minutes at level 3, outside the mesocycle 3 chart but inside the range
    // chart.
    s.campaign.units.programmed.continuous.append(run(planPosition(4, 1, 1, 1), hms(0, 30, 0), 3));
    const ChartData m = mesocycleTimeChart(s.campaign, TimeChart::M1, 3);
    EXPECT_EQ(m.title, QStringLiteral("TIEMPO PROGRAMADO"));
    EXPECT_EQ(m.valueAxisTitle, QStringLiteral("TIEMPO MENSUAL (Min.)"));
    EXPECT_EQ(m.categoryAxisTitle, QStringLiteral("Mesociclo 3"));
    EXPECT_DOUBLE_EQ(m.series[0].values.at(0), 480.0);
    // 480 lifts the mesocycle axis to 500; the mesocycle chart is narrower than the weekly one at
    // 11880.
    EXPECT_EQ(m.axisMaximum, 500);
    EXPECT_EQ(m.widthTwips, 8570);

    // A range from month 2 to 4 gives three categories, one per mesocycle, with one series per
    // level.
    const ChartData r = rangeTimeChart(s.campaign, PlanSide::Programmed, 2, 4);
    EXPECT_EQ(r.title, QStringLiteral("TIEMPO PROGRAMADO POR MESES"));
    EXPECT_EQ(r.valueAxisTitle, QStringLiteral("VOLUMEN MENSUAL EN MINUTOS"));
    EXPECT_EQ(r.categories, (QStringList{QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("M4")}));
    // Level 1 has its 480 in the middle category, M3; level 3, series 2, has its 30 in M4.
    EXPECT_EQ(r.series[0].values, (std::vector<double>{0, 480, 0}));
    EXPECT_EQ(r.series[2].values, (std::vector<double>{0, 0, 30}));
    // A largest value of 480 gives a 600 axis in 6 divisions.
    EXPECT_EQ(r.axisMaximum, 600);
    EXPECT_EQ(r.divisions, 6);
    // A mesocycle past 600 minutes at one level widens the axis instead of cutting the bar.
    for (int w = 1; w <= 4; ++w)
        s.campaign.units.programmed.continuous.append(run(planPosition(4, w, 2, 1), hms(1, 0, 0), 1));
    // Four hours at level 1 in mesocycle 4 make 240 there, still under M3's 480, so the axis stays
    // at 600.
    EXPECT_EQ(rangeTimeChart(s.campaign, PlanSide::Programmed, 2, 4).axisMaximum, 600);  // 480 and 240
    for (int w = 1; w <= 4; ++w)
        s.campaign.units.programmed.continuous.append(run(planPosition(3, w, 2, 1), hms(0, 30, 0), 1));
    // Two more hours at level 1 in mesocycle 3 make 480 + 120 = 600, which reaches the 600 bound
    // and doubles the axis to 1200 instead of cutting the bar.
    EXPECT_EQ(rangeTimeChart(s.campaign, PlanSide::Programmed, 2, 4).axisMaximum, 1200);  // 600 reaches the bound
    // r was drawn before the additions; range charts carry no legend and no category title.
    EXPECT_FALSE(r.legend);
    EXPECT_TRUE(r.categoryAxisTitle.isEmpty());
}

// ---------------------------------------------------------------- season charts

TEST(TimeCharts, SeasonChartsLabelEachMesocycleOnce) {
    Stores s = storesAt(1, 1);
    // Session index 57 lands on point 56, the first point of mesocycle 2, so the session arrays
    // start at 1.
    s.campaign.SessionKm.realized[57] = 12.5f;
    // Week 5 is the first week of mesocycle 2 in the weekly S4 chart.
    s.campaign.WeekTrimps.programmed[5] = 8000;
    s.campaign.WeekTrimps.realized[5] = 600;
    CampaignSummary& sum = s.athlete.campaigns[0];
    sum.ProgrammedKm = 1234.5f;
    // In the footnotes 999.49 shows as 999 and 1234.5 as 1235: kilometres are rounded to whole
    // numbers.
    sum.RealizedKm = 999.49f;
    sum.ProgrammedTrimps = 8000;
    sum.RealizedTrimps = 600;

    const ChartData s1 = seasonChart(s.campaign, sum, TimeChart::S1);
    // S1 has a point per session, 13 mesocycles x 56 = 728, with one label per mesocycle every 56
    // points.
    EXPECT_EQ(s1.pointCount(), 728);
    EXPECT_EQ(s1.labelEvery, 56);
    EXPECT_EQ(s1.categories.at(55), QStringLiteral("M1"));
    EXPECT_EQ(s1.categories.at(56), QStringLiteral("M2"));
    EXPECT_DOUBLE_EQ(s1.series.at(0).values.at(56), 12.5);
    EXPECT_EQ(s1.series.at(0).colour, kBlue);
    // 12.5 km gives a 20 axis.
    EXPECT_EQ(s1.axisMaximum, 20);
    EXPECT_EQ(s1.categoryAxisTitle, QStringLiteral("TOTAL TEMPORADA"));
    // S1 names only the realized kilometres in its footnote; S5 below names both sides.
    EXPECT_EQ(s1.footnote, QStringLiteral("TRABAJO TOTAL DE LA TEMPORADA (2026);  Realizado = 999 Km.  "));

    const ChartData s4 = seasonChart(s.campaign, sum, TimeChart::S4);
    // S4 has one point per week, 52, labelled every 4 weeks; category 4 is week 5, the first of
    // M2.
    EXPECT_EQ(s4.pointCount(), 52);
    EXPECT_EQ(s4.labelEvery, 4);
    EXPECT_EQ(s4.categories.at(4), QStringLiteral("M2"));
    ASSERT_EQ(s4.series.size(), 2u);
    EXPECT_EQ(s4.series[0].colour, kRed);
    EXPECT_EQ(s4.series[1].colour, kRealizedGreen);  // readable on the plot wall
    EXPECT_EQ(s4.axisMaximum, 10000);  // 8000 reaches the last step: the axis goes on past it
    EXPECT_EQ(s4.footnote, QStringLiteral("GASTO TOTAL DE LA TEMPORADA (2026);  Programado = 8000 Realizado = 600"));

    const ChartData s5 = seasonChart(s.campaign, sum, TimeChart::S5);
    EXPECT_EQ(s5.footnote,
              QStringLiteral("TRABAJO TOTAL DE LA TEMPORADA (2026);  Programado = 1235 Km.   Realizado = 999 Km.  "));
    // S5 has one point per mesocycle, each of them labelled.
    EXPECT_EQ(s5.pointCount(), 13);
    EXPECT_EQ(s5.labelEvery, 1);

    // S8 is a difference chart: week 5 gives 600 - 8000 = -7400.
    const ChartData s8 = seasonChart(s.campaign, sum, TimeChart::S8);
    ASSERT_EQ(s8.series.size(), 1u);
    EXPECT_DOUBLE_EQ(s8.series[0].values.at(4), -7400);
    // The 8000 bound on both sides holds the 7400 shortfall; with 4 divisions zero is the middle
    // line.
    EXPECT_EQ(s8.axisMaximum, 8000);
    EXPECT_EQ(s8.axisMinimum, -8000);
    EXPECT_EQ(s8.divisions, 4);  // zero stays on a grid line
    EXPECT_TRUE(s8.footnote.isEmpty());

    const ChartData s2 = seasonChart(s.campaign, sum, TimeChart::S2);
    // S2 shows the realized TRIMPS alone, and its footnote gives only the realized sum, 600.
    EXPECT_EQ(s2.title, QStringLiteral("TRIMPS REALIZADO"));
    EXPECT_EQ(s2.footnote, QStringLiteral("GASTO TOTAL DE LA TEMPORADA EN TRIMPS (2026);  Realizado = 600"));
}

// ---------------------------------------------------------------- the window's state

TEST(TimeCharts, OpeningRecomputesTheCurrentSessionsOfBothSides) {
    Stores s = storesAt(2, 3);
    EditorContext ctx;  // rows and columns still 0
    // The programmed run carries 55 TRIMPS and 8 km, the realized one 60 TRIMPS and 7.5 km, both
    // in week 3 of mesocycle 2.
    s.campaign.units.programmed.continuous.append(run(planPosition(2, 3, 1, 1), hms(0, 40, 0), 1, 55, 8.0f));
    s.campaign.units.realized.continuous.append(run(planPosition(2, 3, 2, 1), hms(0, 40, 0), 1, 60, 7.5f));
    // Recomputing moves the unset selection to row and column 1, writes the session figures into
    // the campaign arrays and carries them up to the current campaign's summary.
    recomputeCurrentSessions(s, ctx);
    EXPECT_EQ(ctx.SelectedRow.programmed, 1);
    EXPECT_EQ(ctx.SelectedColumn.realized, 1);
    EXPECT_FLOAT_EQ(s.campaign.SessionKm.programmed[sessionIndex(2, 3, 1)], 8.0f);
    EXPECT_EQ(s.campaign.SessionTrimps.realized[sessionIndex(2, 3, 1)], 60);
    EXPECT_FLOAT_EQ(s.athlete.campaigns[0].RealizedKm, 7.5f);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, 55);
}

TEST(TimeCharts, ArrowsWalkWeeksAndMesocyclesAroundTheSeason) {
    // Mesocycle 13, week 4 is the season's last week, so stepping forward has to wrap.
    Stores s = storesAt(13, 4);
    RecordingMessageSink sink;
    TimeCharts charts(s, sink);
    charts.activate();
    EXPECT_EQ(charts.shown(), TimeChart::S2);  // whatever was used before
    EXPECT_FALSE(charts.forward());            // season charts have no arrows

    // From week 4 of mesocycle 13, forward wraps to week 1 of mesocycle 1, and the category title
    // follows the displayed week.
    charts.draw(TimeChart::W1);
    ASSERT_TRUE(charts.forward());
    EXPECT_EQ(charts.displayedWeek(), 1);
    EXPECT_EQ(charts.displayedMesocycle(), 1);
    EXPECT_EQ(charts.chart().categoryAxisTitle, QStringLiteral("semana 1- Mesociclo 1"));
    // back wraps the other way to the last week, then steps one week within mesocycle 13.
    charts.back();
    EXPECT_EQ(charts.displayedWeek(), 4);
    EXPECT_EQ(charts.displayedMesocycle(), 13);
    charts.back();
    EXPECT_EQ(charts.displayedWeek(), 3);
    EXPECT_EQ(charts.displayedMesocycle(), 13);

    // Mesocycle charts step whole mesocycles: 13 wraps to 1 while the displayed week stays where
    // the weekly steps left it.
    charts.draw(TimeChart::M2);
    charts.forward();
    EXPECT_EQ(charts.displayedMesocycle(), 1);
    EXPECT_EQ(charts.displayedWeek(), 3);  // unchanged by mesocycle steps
    EXPECT_EQ(charts.chart().title, QStringLiteral("TIEMPO REALIZADO"));
    charts.back();
    EXPECT_EQ(charts.displayedMesocycle(), 13);
    EXPECT_EQ(s.campaign.CurrentMesocycle, 13);  // the campaign's current week is not moved
    EXPECT_EQ(s.campaign.CurrentWeek, 4);
    // Navigation sends no message.
    EXPECT_TRUE(sink.entries.empty());

    // Weekly and mesocycle charts place the arrows for their own step, range charts leave them as
    // they are and season charts hide them.
    EXPECT_EQ(arrowPlacement(TimeChart::W3), ArrowPlacement::Weekly);
    EXPECT_EQ(arrowPlacement(TimeChart::M1), ArrowPlacement::Mesocycle);
    EXPECT_EQ(arrowPlacement(TimeChart::R2), ArrowPlacement::Unchanged);
    EXPECT_EQ(arrowPlacement(TimeChart::S7), ArrowPlacement::Hidden);
}

TEST(TimeCharts, MonthRangesAndMacrocycles) {
    Stores s = storesAt(1, 1);
    // The macrocycle "Base" covers months 4 to 6.
    s.campaign.macrocycles.push_back({QStringLiteral("Base"), 4, 6, 3});
    for (int m = 1; m <= 13; ++m)
        s.campaign.units.programmed.continuous.append(run(planPosition(m, 1, 1, 1), hms(0, m, 0), 1));
    RecordingMessageSink sink;
    TimeCharts charts(s, sink);
    charts.activate();
    // The prompt comes first, then each macrocycle name with a leading space.
    EXPECT_EQ(charts.macrocycleItems(), (QStringList{QStringLiteral(" ELIJE MACROCICLO"), QStringLiteral(" Base")}));
    // Thirteen months plus the prompt at index 0, so item m names month m.
    EXPECT_EQ(TimeCharts::monthItems().size(), 14);
    EXPECT_EQ(TimeCharts::monthItems().at(3), QStringLiteral(" M 3"));

    // Months chosen backwards: the message, and the chart keeps what it showed.
    charts.chooseFirstMonth(5);
    charts.chooseLastMonth(3);
    // First month 5 after last month 3 is refused: draw returns false, one error message is sent,
    // and the chart keeps the S2 title it opened with.
    EXPECT_FALSE(charts.draw(TimeChart::R1));
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text, QStringLiteral("No ha entrado correctamente los meses"));
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.entries[0].title, fx::u("¡Aviso de Trondavel!"));
    EXPECT_EQ(charts.chart().title, QStringLiteral("TRIMPS REALIZADO"));

    // Fixing the second month redraws the selected range chart.
    EXPECT_TRUE(charts.chooseLastMonth(7));
    // Months 5 to 7 make three categories.
    EXPECT_EQ(charts.spanCount(), 3);
    EXPECT_EQ(charts.chart().categories.first(), QStringLiteral("M5"));
    EXPECT_EQ(charts.chart().categories.last(), QStringLiteral("M7"));
    // Mesocycle 7 holds 7 minutes at level 1, so the table's first cell reads "7".
    EXPECT_EQ(charts.levelTable()[0], QStringLiteral("7"));  // the last mesocycle of the range

    // A month left at the prompt counts as month 1.
    charts.chooseFirstMonth(0);
    // Month 0 is the prompt, taken as month 1, and the range chart is redrawn from M1.
    EXPECT_EQ(charts.chart().categories.first(), QStringLiteral("M1"));

    // A macrocycle sets the range; its prompt draws nothing new.
    EXPECT_TRUE(charts.chooseMacrocycle(1));
    EXPECT_TRUE(charts.macrocycleMode());
    EXPECT_EQ(charts.chart().categories, (QStringList{QStringLiteral("M4"), QStringLiteral("M5"), QStringLiteral("M6")}));
    EXPECT_EQ(charts.levelTable()[0], QStringLiteral("6"));
    // Choosing the prompt returns false, and the range chart keeps its three categories.
    EXPECT_FALSE(charts.chooseMacrocycle(0));
    EXPECT_FALSE(charts.draw(TimeChart::R2));
    EXPECT_EQ(charts.chart().categories.size(), 3);

    // Choosing a range while another chart is shown only remembers it.
    charts.draw(TimeChart::S5);
    // Choosing a range while a season chart is shown draws nothing, leaves the S5 title and adds
    // no message.
    EXPECT_FALSE(charts.chooseMacrocycle(1));
    EXPECT_EQ(charts.chart().title, QStringLiteral("TRABAJO DE VOLUMEN PROGRAMADO Y REALIZADO"));
    EXPECT_EQ(sink.entries.size(), 1u);
}

TEST(TimeCharts, MesocycleChartsFillTheLevelTable) {
    Stores s = storesAt(2, 1);
    s.campaign.units.programmed.continuous.append(run(planPosition(2, 1, 1, 1), hms(1, 5, 30), 2));
    s.campaign.units.realized.continuous.append(run(planPosition(2, 1, 1, 1), hms(0, 30, 0), 2));
    RecordingMessageSink sink;
    TimeCharts charts(s, sink);
    // Drawing works without activate; level 2's 65.5 minutes reads "66" and level 1 reads "0".
    charts.draw(TimeChart::M1);
    EXPECT_EQ(charts.levelTable()[1], QStringLiteral("66"));
    EXPECT_EQ(charts.levelTable()[0], QStringLiteral("0"));
    // M3 gives 30 - 65.5 = -35.5 minutes at level 2.
    charts.draw(TimeChart::M3);
    EXPECT_EQ(charts.levelTable()[1], QStringLiteral("-35"));  // -35.5 rounded half up
    charts.draw(TimeChart::W1);  // weekly charts leave the table alone
    EXPECT_EQ(charts.levelTable()[1], QStringLiteral("-35"));
    // monthlyWorkLabel builds the table caption from a mesocycle number.
    EXPECT_EQ(monthlyWorkLabel(2), QStringLiteral("Total trabajo mesociclo 2"));
}

TEST(TimeCharts, TheLevelTableCaptionNamesTheMesocycleItShows) {
    Stores s = storesAt(5, 1);
    RecordingMessageSink sink;
    TimeCharts charts(s, sink);
    // Before any draw the caption names the current mesocycle, 5.
    EXPECT_EQ(charts.levelTableCaption(), QStringLiteral("Total trabajo mesociclo 5"));
    charts.draw(TimeChart::M2);
    // Stepping the mesocycle chart forward to 6 renames the caption with it.
    charts.forward();
    EXPECT_EQ(charts.levelTableCaption(), QStringLiteral("Total trabajo mesociclo 6"));
    charts.draw(TimeChart::W1);
    charts.forward();  // weeks leave the table and its caption alone
    EXPECT_EQ(charts.levelTableCaption(), QStringLiteral("Total trabajo mesociclo 6"));
    charts.chooseFirstMonth(2);
    charts.chooseLastMonth(4);
    charts.draw(TimeChart::R1);  // a range shows its last mesocycle
    EXPECT_EQ(charts.levelTableCaption(), QStringLiteral("Total trabajo mesociclo 4"));
}

// ---------------------------------------------------------------- daily charts

TEST(DailyCharts, SessionsOfTheSpanWithALabelPerMesocycle) {
    Stores s = storesAt(3, 1);
    // 2 x 56 + 1 = 113 is the first session of mesocycle 3, the first point of its chart.
    s.campaign.SessionTrimps.programmed[2 * 56 + 1] = 250;
    // The second session of mesocycle 3 holds 14 km, read after switching to kilometres.
    s.campaign.SessionKm.realized[2 * 56 + 2] = 14.0f;
    // A new view shows programmed TRIMPS for the current mesocycle.
    DailyCharts view(s);
    const ChartData& d = view.daily();
    // One mesocycle holds 56 sessions and gets one label, "M - 3".
    EXPECT_EQ(d.pointCount(), 56);
    EXPECT_EQ(d.categories.first(), QStringLiteral("M - 3"));
    EXPECT_EQ(d.labelEvery, 56);
    EXPECT_EQ(d.title, QStringLiteral("TRIMPS PROGRAMADO DEL MES 3"));
    EXPECT_EQ(d.valueAxisTitle, QStringLiteral("TRIMPS DIARIO"));
    EXPECT_EQ(d.categoryAxisTitle, QStringLiteral("SESIONES DIARIAS"));
    EXPECT_DOUBLE_EQ(d.series.at(0).values.at(0), 250);
    // 250 TRIMPS lift the axis to 300.
    EXPECT_EQ(d.axisMaximum, 300);
    EXPECT_EQ(d.series.at(0).colour, kRed);

    view.chooseTrimps(false);
    // The width passed with the side change is the one the load curve scales by.
    view.chooseSide(PlanSide::Realized, 11000);
    EXPECT_EQ(view.daily().title, fx::u("KILÓMETROS REALIZADOS DEL MES 3"));
    EXPECT_EQ(view.daily().valueAxisTitle, fx::u("KILÓMETROS DIARIOS"));
    // 14 km gives a 20 axis.
    EXPECT_EQ(view.daily().axisMaximum, 20);

    // By campaign the span is mesocycles 1 to 13: 728 points, with mesocycle 13's label at 56 x 12
    // = 672.
    view.setByCampaign(true, 11000);
    EXPECT_EQ(view.daily().pointCount(), 728);
    EXPECT_TRUE(view.daily().title.endsWith(QStringLiteral("1 - 13")));
    EXPECT_EQ(view.daily().categories.at(56 * 12), QStringLiteral("M - 13"));
    view.setByCampaign(false, 11000);
    EXPECT_EQ(view.daily().pointCount(), 56);

    EXPECT_EQ(dailyLoadChart(s.campaign, PlanSide::Programmed, true, 5, 3).pointCount(), 0);  // backwards span
}

TEST(DailyCharts, MacrocyclesSetTheSpanAndThePromptGivesTheCampaign) {
    Stores s = storesAt(1, 1);
    // The macrocycle "Competición" covers months 10 to 12.
    s.campaign.macrocycles.push_back({QStringLiteral("Competición"), 10, 12, 3});
    DailyCharts view(s);
    EXPECT_EQ(view.macrocycleItems(), (QStringList{QStringLiteral(" ELIJE MACROCICLO"), fx::u(" Competición")}));
    // Three mesocycles of 56 sessions make 168 points.
    view.chooseMacrocycle(1, 11000);
    EXPECT_TRUE(view.macrocycleMode());
    EXPECT_EQ(view.daily().title, QStringLiteral("TRIMPS PROGRAMADO DEL MES 10 - 12"));
    EXPECT_EQ(view.daily().pointCount(), 168);
    // The prompt leaves macrocycle mode and resets the span to 1..13 without redrawing, so the
    // chart keeps its 168 points.
    view.chooseMacrocycle(0, 11000);
    EXPECT_FALSE(view.macrocycleMode());
    EXPECT_EQ(view.spanFirst(), 1);
    EXPECT_EQ(view.spanLast(), 13);
    EXPECT_EQ(view.daily().pointCount(), 168);  // not redrawn
}

TEST(DailyCharts, LoadCurveRisesOnTrainingDaysAndFallsOnRestDays) {
    Campaign c;
    // Day 1 programs 100 TRIMPS in its morning; nothing is programmed afterwards, so later days
    // are rest days.
    dayTrimps(c, PlanSide::Programmed, 1, 100);
    // day 2 rest
    dayTrimps(c, PlanSide::Realized, 1, 60);
    // Realized day 1 splits 60 in the morning and 40 in the afternoon, 100 in all; day 2 adds
    // another 100.
    c.SessionTrimps[PlanSide::Realized][2] = 40;  // afternoon of day 1
    dayTrimps(c, PlanSide::Realized, 2, 100);
    // The curve has two points per day and scales a day's TRIMPS by the chart width: the
    // programmed side divides by 54600, the realized side by 72800.
    const auto p = loadCurve(c, PlanSide::Programmed, 11000, 1.0);
    EXPECT_NEAR(p[0], 20.15, 0.005);  // 11000 x 100 / 54600
    EXPECT_DOUBLE_EQ(p[0], p[1]);     // both sessions of a day
    EXPECT_EQ(p[2], 0.0);             // 20.15 - 30.22 stops at 0
    const auto r = loadCurve(c, PlanSide::Realized, 11000, 1.0);
    EXPECT_NEAR(r[1], 15.11, 0.005);  // 11000 x 100 / 72800
    // Day 2 adds another 15.11 to reach 30.22; rest days 3 and 4 then take off 15.11 each, giving
    // 15.11 and then 0.
    EXPECT_NEAR(r[3], 30.22, 0.01);
    EXPECT_NEAR(r[5], 15.11, 0.01);  // a rest day removes 11000 / 728
    EXPECT_NEAR(r[7], 0.0, 1e-9);

    // A wider chart scales every value by the same factor.
    const auto wide = loadCurve(c, PlanSide::Realized, 22000, 1.0);
    // The first ten points cover five days.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(wide[i], 2 * r[i], 1e-9);
    // The condition factor weighs the programmed load up and the realized one down.
    EXPECT_NEAR(loadCurve(c, PlanSide::Programmed, 11000, 0.8)[0], 11000 * 100 * 0.8 / 54600, 1e-9);
    // With 0.8 the programmed day is 11000 x 100 x 0.8 / 54600, about 16.12, and the realized day
    // 11000 x 100 / 58240, about 18.89.
    EXPECT_NEAR(loadCurve(c, PlanSide::Realized, 11000, 0.8)[0], 11000 * 100 / (72800 * 0.8), 1e-9);
}

TEST(DailyCharts, LoadCurveSpansTheTrainedMesocycles) {
    Stores s = storesAt(1, 1);
    // Days 29 to 84 are mesocycles 2 and 3 at 28 days each.
    for (int day = 29; day <= 84; ++day) dayTrimps(s.campaign, PlanSide::Programmed, day, 300);  // mesocycles 2-3
    // The mesocycle totals are set to match, 28 x 300 = 8400; trainedSpan reports the first and
    // last trained mesocycle, and a side with no TRIMPS gives (0, 0).
    s.campaign.MesocycleTrimps.programmed[2] = 8400;
    s.campaign.MesocycleTrimps.programmed[3] = 8400;
    EXPECT_EQ(trainedSpan(s.campaign, PlanSide::Programmed), std::make_pair(2, 3));
    EXPECT_EQ(trainedSpan(s.campaign, PlanSide::Realized), std::make_pair(0, 0));

    DailyCharts view(s);
    // The load curve disables the check boxes, keeps the span controls and hides the legend.
    view.showLoadCurve(11000);
    EXPECT_FALSE(view.checkBoxesEnabled());
    EXPECT_TRUE(view.spanControlsEnabled());
    EXPECT_FALSE(view.legendVisible());
    const ChartData& d = view.curve();
    EXPECT_EQ(d.title, QStringLiteral(" CURVA DE CARGAS Y DESCANSO MES 2 - 3"));
    // Two mesocycles of 56 points make 112.
    EXPECT_EQ(d.pointCount(), 112);
    EXPECT_EQ(d.categories.first(), QStringLiteral("M - 2"));
    // 56 days of 300 TRIMPS: 56 x 11000 x 300 / 54600 = 3384.6
    EXPECT_NEAR(d.series[0].values.back(), 3384.6, 0.1);
    // 3384.6 lifts the axis to 3500.
    EXPECT_EQ(d.axisMaximum, 3500);

    // The realized side has no TRIMPS: an empty curve.
    view.chooseSide(PlanSide::Realized, 11000);
    // With no realized TRIMPS the curve has no points and a 100 axis.
    EXPECT_EQ(view.curve().pointCount(), 0);
    EXPECT_EQ(view.curve().axisMaximum, 100);

    // A macrocycle keeps its own span.
    s.campaign.macrocycles.push_back({QStringLiteral("Base"), 1, 2, 2});
    view.chooseSide(PlanSide::Programmed, 11000);
    view.chooseMacrocycle(1, 11000);
    // The macrocycle's months replace the trained span 2 - 3 in the title.
    EXPECT_EQ(view.curve().title, QStringLiteral(" CURVA DE CARGAS Y DESCANSO MES 1 - 2"));
    view.resized(22000);
    // Over months 1 and 2 only the 28 days of mesocycle 2 are trained, and width 22000 doubles
    // each: 2 x 28 x 11000 x 300 / 54600, about 3384.6.
    EXPECT_NEAR(view.curve().series[0].values.back(), 2 * 28 * 11000 * 300 / 54600.0, 0.01);
}

TEST(DailyCharts, ASeasonOfDailyTrainingStaysInsideTheLoadCurve) {
    // 110 TRIMPS on six days a week, a rest on the seventh: the programmed curve climbs
    // by about 100 a week and passes 5000 before the season ends.
    Stores s = storesAt(1, 1);
    // day % 7 == 1 makes days 1, 8, 15 and so on rest days, leaving six training days a week.
    for (int day = 1; day <= kCampaignDays; ++day)
        if (day % 7 != 1) dayTrimps(s.campaign, PlanSide::Programmed, day, 110);
    // 24 training days x 110 = 2640 per mesocycle.
    for (int m = 1; m <= kMesocycles; ++m) s.campaign.MesocycleTrimps.programmed[m] = 2640;
    const ChartData d = loadCurveChart(s.campaign, PlanSide::Programmed, 11000, 1.0, 1, 13);
    // A training day adds 11000 x 110 / 54600, about 22.16, and a programmed rest day takes off
    // 30.22, so a week climbs by about 6 x 22.16 - 30.22 = 102.7.
    const double top = *std::max_element(d.series[0].values.begin(), d.series[0].values.end());
    EXPECT_GT(top, 5000);
    EXPECT_GT(d.axisMaximum, top);
    // The top, above 5000, reaches the last listed step, so the axis goes on past it to 7500.
    EXPECT_EQ(d.axisMaximum, 7500);
}

TEST(DailyCharts, PerformanceIndicatorWeightsAndFirstDay) {
    // At factor 1.0 the weights are 2/43 for adaptation and 0.25 for fatigue.
    const PerformanceWeights one = performanceWeights(1.0);
    EXPECT_FLOAT_EQ(one.adaptation, 2.0f / 43.0f);
    EXPECT_FLOAT_EQ(one.fatigue, 0.25f);
    // The factor is a float widened to double, the form curveConditionFactor returns.
    const PerformanceWeights excellent = performanceWeights(static_cast<double>(0.8f));
    EXPECT_NEAR(excellent.fatigue, 2 / 6.6, 1e-6);
    EXPECT_NEAR(excellent.adaptation, 2 / 53.5, 1e-6);
    // Weights are single precision.
    EXPECT_EQ(static_cast<double>(one.adaptation), static_cast<double>(static_cast<float>(2.0 / 43.0)));

    Campaign c;
    // One realized day of 100 TRIMPS, then rest days.
    dayTrimps(c, PlanSide::Realized, 1, 100);
    const PerformanceCurves p = performanceCurves(c, PlanSide::Realized, 1.0);
    // CTL starts at 100 x 2/43, about 4.65, and ATL at 100 x 0.25 = 25.
    EXPECT_NEAR(p.ctl[0], 4.65, 0.005);
    EXPECT_DOUBLE_EQ(p.atl[0], 25.0);
    EXPECT_NEAR(p.tsb[0], -25.9, 0.05);
    EXPECT_NEAR(p.ctl[1], p.ctl[0] * (1 - static_cast<double>(one.adaptation)), 1e-9);  // a rest day
    // ATL decays by 1 - 0.25 on a rest day: 25 x 0.75 = 18.75.
    EXPECT_NEAR(p.atl[1], 18.75, 1e-9);

    const ChartData d = performanceChart(c, PlanSide::Realized, 1.0);
    EXPECT_EQ(d.title, QStringLiteral(" INDICADOR DE RENDIMIENTO DEPORTIVO "));
    // One point per day, 13 x 28 = 364, labelled every 28 days.
    EXPECT_EQ(d.pointCount(), 364);
    EXPECT_EQ(d.labelEvery, 28);
    EXPECT_EQ(d.categories.at(27), QStringLiteral("M - 1"));
    EXPECT_EQ(d.categories.at(28), QStringLiteral("M - 2"));
    EXPECT_EQ(d.categories.at(363), QStringLiteral("M - 13"));
    // Three series, with CTL first in red and the second in blue.
    ASSERT_EQ(d.series.size(), 3u);
    EXPECT_EQ(d.series[0].name, QStringLiteral("CTL"));
    EXPECT_EQ(d.series[0].colour, kRed);
    EXPECT_EQ(d.series[1].colour, kBlue);
    EXPECT_EQ(d.series[2].colour, 0xFFFF00u);
    EXPECT_EQ(d.axisMaximum, 200);  // over the largest daily load, 100
    EXPECT_FALSE(d.legend);
}

TEST(DailyCharts, NoTrimpsGiveAFlatIndicatorAndAnEmptyCurve) {
    Stores s = storesAt(1, 1);
    DailyCharts view(s);
    // The indicator shows its legend and disables the span controls.
    view.showPerformance();
    EXPECT_TRUE(view.legendVisible());
    EXPECT_FALSE(view.spanControlsEnabled());
    for (const ChartSeries& series : view.performance().series)
        for (double v : series.values) EXPECT_EQ(v, 0.0);
    // All-zero series give a 50 axis.
    EXPECT_EQ(view.performance().axisMaximum, 50);
    view.showLoadCurve(11000);
    EXPECT_EQ(view.curve().pointCount(), 0);
    // Back on the daily chart the check boxes return and the span still starts at 1.
    view.showDaily();
    EXPECT_TRUE(view.checkBoxesEnabled());
    EXPECT_EQ(view.spanFirst(), 1);
    EXPECT_EQ(performanceLegend().at(0), fx::u("CTL (Curva de adaptación)"));
}

TEST(DailyCharts, AFactorThatIsNotPositiveCountsAsOne) {
    // A positive factor is returned widened to double; zero, negative and NaN fall back to 1.0.
    EXPECT_EQ(curveConditionFactor(0.9f), static_cast<double>(0.9f));
    EXPECT_EQ(curveConditionFactor(0.0f), 1.0);
    EXPECT_EQ(curveConditionFactor(-1.0f), 1.0);
    EXPECT_EQ(curveConditionFactor(std::nanf("")), 1.0);
    Stores s = storesAt(1, 1);
    // The realized load divides by the factor, as 72800 x factor above shows, so zero is replaced
    // by 1.0 and every point stays finite.
    s.athlete.ConditionFactor = 0.0f;
    dayTrimps(s.campaign, PlanSide::Realized, 1, 100);
    DailyCharts view(s);
    view.chooseSide(PlanSide::Realized, 11000);
    view.showPerformance();
    for (double v : view.performance().series[1].values) ASSERT_TRUE(std::isfinite(v));
}
