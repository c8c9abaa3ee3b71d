// The week editor's two charts of the current mesocycle.
#include <gtest/gtest.h>

#include "model/plan_index.h"
#include "plan/week_charts.h"

using namespace trondavel;

namespace {

// Km bounds run 20, 30, … 300, 400. The axis takes the first bound strictly above the largest
// figure (20 gives 30, 80 gives 100) and never goes past 400, even for 1000.
TEST(PlanWeekCharts, AxisEndsAtTheFirstBoundAboveTheLargestFigure) {
    const std::pair<double, double> km[] = {{0, 20},    {19.9, 20},  {20, 30},   {61, 80},
                                            {80, 100},  {299, 300},  {300, 400}, {1000, 400}};
    for (auto [largest, axis] : km) EXPECT_EQ(kmAxisMaximum(largest), axis) << largest;
    // Trimps bounds are strict in the same way: 8000 moves up to 12000, while 7999 stays at 8000.
    const std::pair<double, double> trimps[] = {{0, 200},      {199, 200},     {500, 1000},
                                                {4999, 5000},  {7999, 8000},   {8000, 12000}};
    for (auto [largest, axis] : trimps) EXPECT_EQ(trimpsAxisMaximum(largest), axis) << largest;
}

TEST(PlanWeekCharts, DataTableHoldsBothSidesOfTheFourWeeks) {
    Campaign c;
    c.CurrentMesocycle = 5;
    const float programmed[] = {25, 42, 0, 18};
    const float realized[] = {20, 61, 0, 15};
    for (int w = 1; w <= 4; ++w) {
        c.WeekKm[PlanSide::Programmed][weekIndex(5, w)] = programmed[w - 1];
        c.WeekKm[PlanSide::Realized][weekIndex(5, w)] = realized[w - 1];
    }
    c.WeekTrimps[PlanSide::Programmed][weekIndex(5, 3)] = 500;
    // A week of mesocycle 6 is ignored, because only the four weeks of the current mesocycle are
    // charted; otherwise 900 would push the axis to 400.
    c.WeekKm[PlanSide::Programmed][weekIndex(6, 1)] = 900;  // another mesocycle: not charted

    const WeekChartData km = weekKmChart(c);
    // The largest of both sides is the realized 61, so the axis ends at 80.
    EXPECT_EQ(km.axisMaximum, 80);
    EXPECT_EQ(km.divisions, 5);
    EXPECT_EQ(km.rows[0].label, QStringLiteral("S 1"));
    EXPECT_EQ(km.rows[3].label, QStringLiteral("S 4"));
    EXPECT_EQ(km.rows[1].programmed, 42);
    EXPECT_EQ(km.rows[1].realized, 61);

    const WeekChartData trimps = weekTrimpsChart(c);
    // The largest trimps value is 500, which lifts the axis to 1000.
    EXPECT_EQ(trimps.axisMaximum, 1000);
    EXPECT_EQ(trimps.rows[2].programmed, 500);
}

}  // namespace
