/*
 * Computes, from chart data and measured text sizes, every rectangle and position a painter needs
 * for one mesocycle chart. The box is inset from the area and the heading sits at its top. The
 * plot is what remains after room for the heading, the widest tick label, the gap and the tick
 * marks, and the heading is then narrowed to the plot's width. Ticks split the plot height into
 * equal steps labelled from the bound, and each mesocycle column holds two bars scaled against
 * that bound.
 */
#include "shell/mesocycle_chart_layout.h"

#include <algorithm>

namespace trondavel {

namespace {
constexpr double kSideMargin = 2;
constexpr double kHeadingTop = 3;
constexpr double kHeadingBottom = 2;
constexpr double kBottomMargin = 6;
// Each mesocycle's pair of bars takes this share of its width, centred.
constexpr double kPairShare = 0.5;

double barHeight(double value, double bound, double plotHeight) {
    // The negated comparisons also catch NaN. A zero or negative bound or value draws no bar, and
    // values past the bound are clipped to the full plot height; value 150 with bound 200 and plot
    // 80 gives 60.
    if (!(bound > 0) || !(value > 0)) return 0;
    return std::min(value / bound, 1.0) * plotHeight;
}
}  // namespace

std::vector<QString> mesocycleTickLabels(double bound) {
    std::vector<QString> labels;
    for (int i = 0; i <= kChartMajorDivisions; ++i)
        labels.push_back(QString::asprintf("%.0f", bound * i / kChartMajorDivisions));
    return labels;
}

MesocycleChartLayout layoutMesocycleChart(const MesocycleChartData& data, double width, double height,
                                          const ChartTextSizes& text) {
    MesocycleChartLayout l;
    l.background = QRectF(kChartInset, kChartInset, std::max(0.0, width - 2 * kChartInset),
                          std::max(0.0, height - 2 * kChartInset));
    const QRectF& box = l.background;
    l.heading = QRectF(box.left(), box.top() + kHeadingTop, box.width(), text.headingHeight);
    // Half a label's height above the top tick and below the bottom one keeps the
    // labels, which stand centred on their ticks, inside the box.
    const double top = l.heading.bottom() + kHeadingBottom + text.labelHeight / 2;
    // Together with the max on right, this keeps the plot from turning inside out on a tiny area:
    // it collapses to zero height or width instead.
    const double bottom = std::max(top, box.bottom() - std::max(kBottomMargin, text.labelHeight / 2));
    const double left = box.left() + kSideMargin + text.widestLabel + kChartLabelGap + kChartTickLength;
    const double right = std::max(left, box.right() - kSideMargin);
    l.plot = QRectF(QPointF(left, top), QPointF(right, bottom));
    l.heading.setLeft(l.plot.left());
    l.heading.setRight(std::max(l.plot.left(), l.plot.right()));

    const std::vector<QString> labels = mesocycleTickLabels(data.bound);
    for (int i = 0; i <= kChartMajorDivisions; ++i)
        l.ticks.push_back({l.plot.bottom() - l.plot.height() * i / kChartMajorDivisions, labels[static_cast<std::size_t>(i)]});

    const double column = l.plot.width() / kMesocycles;
    for (int i = 0; i <= kMesocycles; ++i) l.columnEdges[static_cast<std::size_t>(i)] = l.plot.left() + i * column;
    // Each bar is a quarter of its column, so the pair fills the middle half: Programmed ends at
    // the centre and Realized starts there.
    const double bar = column * kPairShare / 2;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMesocycles); ++i) {
        const double centre = l.plot.left() + (static_cast<double>(i) + 0.5) * column;
        const double p = barHeight(data.programmed[i], data.bound, l.plot.height());
        const double r = barHeight(data.realized[i], data.bound, l.plot.height());
        l.programmed[i] = QRectF(centre - bar, l.plot.bottom() - p, bar, p);
        l.realized[i] = QRectF(centre, l.plot.bottom() - r, bar, r);
    }
    return l;
}

}  // namespace trondavel
