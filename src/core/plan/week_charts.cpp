/*
 * Builds the two week charts from the per-side week tables WeekKm and WeekTrimps. weekChart reads
 * the four weeks of the current mesocycle from both sides and picks the axis end from the largest
 * value, using that chart's list of bounds.
 */
#include "plan/week_charts.h"

#include "model/plan_index.h"

#include <algorithm>
#include <initializer_list>

namespace trondavel {

namespace {

double firstBoundAbove(double largest, std::initializer_list<double> bounds, double otherwise) {
    for (double bound : bounds)
        if (largest < bound) return bound;
    return otherwise;
}

template <class Table>
WeekChartData weekChart(const Campaign& campaign, const PerSide<Table>& table, double (*axis)(double)) {
    WeekChartData data;
    const int m = campaign.CurrentMesocycle;
    // Starting at 0 gives a mesocycle with no positive figure the smallest bound of the list.
    double largest = 0;
    for (int w = 1; w <= kWeeksPerMesocycle; ++w) {
        WeekChartRow& row = data.rows[static_cast<std::size_t>(w - 1)];
        row.label = QStringLiteral("S %1").arg(w);
        row.programmed = static_cast<double>(table[PlanSide::Programmed][weekIndex(m, w)]);
        row.realized = static_cast<double>(table[PlanSide::Realized][weekIndex(m, w)]);
        largest = std::max({largest, row.programmed, row.realized});
    }
    data.axisMaximum = axis(largest);
    return data;
}

}  // namespace

double kmAxisMaximum(double largest) {
    return firstBoundAbove(largest, {20, 30, 40, 60, 80, 100, 150, 200, 300}, 400);
}

double trimpsAxisMaximum(double largest) {
    return firstBoundAbove(largest, {200, 500, 1000, 2000, 3000, 4000, 5000, 8000}, 12000);
}

WeekChartData weekKmChart(const Campaign& campaign) { return weekChart(campaign, campaign.WeekKm, kmAxisMaximum); }

WeekChartData weekTrimpsChart(const Campaign& campaign) {
    return weekChart(campaign, campaign.WeekTrimps, trimpsAxisMaximum);
}

}  // namespace trondavel
