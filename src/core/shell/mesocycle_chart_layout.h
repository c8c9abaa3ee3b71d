#pragma once
// Where the main window's two mesocycle charts draw each of their parts, in pixels
// of the chart's own area: the heading, the value axis with its ticks and labels,
// the grid, and the 13 pairs of bars (Programmed to the left of each mesocycle's
// centre, Realized to the right, together half the mesocycle's width).
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "shell/main_window_rules.h"

namespace trondavel {

struct ChartTick {
    double y = 0;
    QString label;
};

// Sizes of the texts the layout makes room for, in the fonts the chart draws with.
struct ChartTextSizes {
    double headingHeight = 0;
    double labelHeight = 0;
    double widestLabel = 0;  // the widest of the tick labels
};

struct MesocycleChartLayout {
    QRectF background;               // the chart's white box, inset from its area
    QRectF heading;                  // the heading's line, centred over the plot
    QRectF plot;                     // bars and grid
    std::vector<ChartTick> ticks;    // bottom to top: 0, then bound / 5 steps up to bound
    std::array<double, kMesocycles + 1> columnEdges{};  // x of the lines around each mesocycle
    std::array<QRectF, kMesocycles> programmed{};
    std::array<QRectF, kMesocycles> realized{};
};

// Space around the chart's box, length of the tick marks, and the gap between a
// tick label and its mark.
inline constexpr double kChartInset = 9;
inline constexpr double kChartTickLength = 5;
inline constexpr double kChartLabelGap = 3;

// The value axis's labels, bottom to top, for an axis from 0 to `bound`.
std::vector<QString> mesocycleTickLabels(double bound);
// The parts of a chart of `width` by `height` pixels showing `data`. Values below 0
// draw no bar and values above the bound stop at the top of the plot.
MesocycleChartLayout layoutMesocycleChart(const MesocycleChartData& data, double width, double height,
                                          const ChartTextSizes& text);

}  // namespace trondavel
