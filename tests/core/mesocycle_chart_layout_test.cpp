// The main window's mesocycle charts: where the heading, ticks, grid and bars go.
#include <gtest/gtest.h>

#include "shell/mesocycle_chart_layout.h"

using namespace trondavel;

namespace {
std::vector<QString> texts(std::initializer_list<const char*> items) {
    std::vector<QString> out;
    for (const char* item : items) out.push_back(QString::fromLatin1(item));
    return out;
}
const ChartTextSizes kText{14, 11, 24};
constexpr double kWidth = 494;
constexpr double kHeight = 177;
}  // namespace

TEST(MesocycleChartLayout, TicksAreTheBoundInFiveStepsEvenlyUpThePlot) {
    EXPECT_EQ(mesocycleTickLabels(1500), texts({"0", "300", "600", "900", "1200", "1500"}));
    EXPECT_EQ(mesocycleTickLabels(50), texts({"0", "10", "20", "30", "40", "50"}));
    EXPECT_EQ(mesocycleTickLabels(0), std::vector<QString>(6, QStringLiteral("0")));

    MesocycleChartData data;
    data.bound = 15000;
    const MesocycleChartLayout l = layoutMesocycleChart(data, kWidth, kHeight, kText);
    ASSERT_EQ(l.ticks.size(), 6u);
    EXPECT_DOUBLE_EQ(l.ticks.front().y, l.plot.bottom());
    EXPECT_DOUBLE_EQ(l.ticks.back().y, l.plot.top());
    for (std::size_t i = 1; i < l.ticks.size(); ++i)
        EXPECT_NEAR(l.ticks[i - 1].y - l.ticks[i].y, l.plot.height() / 5, 1e-9);
    EXPECT_EQ(l.ticks.back().label, QStringLiteral("15000"));
}

TEST(MesocycleChartLayout, EverythingFitsTheChartWithRoomForTheLabelsAndTheHeading) {
    MesocycleChartData data;
    data.bound = 1500;
    const MesocycleChartLayout l = layoutMesocycleChart(data, kWidth, kHeight, kText);
    // The box stands inset in the area; the labels, right-aligned before their tick
    // marks, and the heading above the plot are inside it.
    EXPECT_EQ(l.background, QRectF(kChartInset, kChartInset, kWidth - 2 * kChartInset, kHeight - 2 * kChartInset));
    EXPECT_GE(l.plot.left() - kChartTickLength - kChartLabelGap - kText.widestLabel, l.background.left());
    EXPECT_GE(l.heading.top(), l.background.top());
    EXPECT_GE(l.plot.top() - kText.labelHeight / 2, l.heading.bottom());
    EXPECT_DOUBLE_EQ(l.heading.height(), kText.headingHeight);
    EXPECT_DOUBLE_EQ(l.heading.center().x(), l.plot.center().x());
    EXPECT_LE(l.plot.bottom() + kText.labelHeight / 2, l.background.bottom());
    EXPECT_LE(l.plot.right(), l.background.right());
    EXPECT_GT(l.plot.height(), kHeight / 2);
    // Thirteen columns side by side across the plot.
    EXPECT_DOUBLE_EQ(l.columnEdges.front(), l.plot.left());
    EXPECT_NEAR(l.columnEdges.back(), l.plot.right(), 1e-9);
    // A chart too small for its texts still gives a plot, empty rather than inside out.
    const MesocycleChartLayout tiny = layoutMesocycleChart(data, 10, 10, kText);
    EXPECT_GE(tiny.plot.width(), 0);
    EXPECT_GE(tiny.plot.height(), 0);
}

TEST(MesocycleChartLayout, EachMesocycleHasItsPairOfBarsStandingOnTheAxis) {
    MesocycleChartData data;
    data.bound = 1000;
    // Heights by value: full, half, none, clamped at the bound, none below zero.
    const std::pair<double, double> shares[] = {{1000, 1}, {500, 0.5}, {0, 0}, {1400, 1}, {-20, 0}, {250, 0.25}};
    for (std::size_t i = 0; i < std::size(shares); ++i) {
        data.programmed[i] = shares[i].first;
        data.realized[12 - i] = shares[i].first;
    }
    const MesocycleChartLayout l = layoutMesocycleChart(data, kWidth, kHeight, kText);
    const double column = l.plot.width() / kMesocycles;
    for (std::size_t i = 0; i < std::size(shares); ++i) {
        EXPECT_NEAR(l.programmed[i].height(), shares[i].second * l.plot.height(), 1e-9) << i;
        EXPECT_NEAR(l.realized[12 - i].height(), shares[i].second * l.plot.height(), 1e-9) << i;
    }
    for (std::size_t m = 0; m < static_cast<std::size_t>(kMesocycles); ++m) {
        const QRectF& p = l.programmed[m];
        const QRectF& r = l.realized[m];
        EXPECT_DOUBLE_EQ(p.bottom(), l.plot.bottom()) << m;
        EXPECT_DOUBLE_EQ(r.bottom(), l.plot.bottom()) << m;
        // Programmed just left of the column's centre, Realized just right, a quarter
        // of the column each.
        const double centre = (l.columnEdges[m] + l.columnEdges[m + 1]) / 2;
        EXPECT_NEAR(p.right(), centre, 1e-9) << m;
        EXPECT_NEAR(r.left(), centre, 1e-9) << m;
        EXPECT_NEAR(p.width(), column / 4, 1e-9) << m;
        EXPECT_NEAR(r.width(), column / 4, 1e-9) << m;
    }
    // No bound (an empty campaign before its totals): no bars, and no division by zero.
    data.bound = 0;
    const MesocycleChartLayout none = layoutMesocycleChart(data, kWidth, kHeight, kText);
    for (const QRectF& bar : none.programmed) EXPECT_EQ(bar.height(), 0);
}
