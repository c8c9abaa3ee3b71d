#pragma once
// The two small charts of the week editor: programmed against realized distance
// and TRIMPS of the four weeks of the current mesocycle.
#include "model/model.h"

#include <QString>
#include <array>

namespace trondavel {

struct WeekChartRow {
    QString label;  // "S 1" .. "S 4"
    double programmed = 0;
    double realized = 0;
};

struct WeekChartData {
    std::array<WeekChartRow, 4> rows;
    double axisMaximum = 0;
    int divisions = 5;
};

// Axis end: the first bound of the chart's list above the largest figure.
double kmAxisMaximum(double largest);
double trimpsAxisMaximum(double largest);

WeekChartData weekKmChart(const Campaign& campaign);      // WeekKm
WeekChartData weekTrimpsChart(const Campaign& campaign);  // WeekTrimps

}  // namespace trondavel
