/*
 * Draws heart rate over stage pace for up to kMaxTests tests, each test with its own line series
 * on one category axis of paces and one value axis. The constructor builds every series once, in
 * its test's colour. setData then replaces only the categories, the axis ranges and the points. A
 * series with no points is hidden, which also drops it from the legend. A point's x is its stage
 * minus one, so stage 1 falls on the first category.
 */
#include "athlete/test_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

namespace trondavel {

// Tests 1 to 3 have their own colours; any other number, 4 included, gets magenta.
QColor testColour(int test) {
    switch (test) {
    case 1: return Qt::red;
    case 2: return QColor(0, 160, 0);
    case 3: return Qt::blue;
    default: return Qt::magenta;
    }
}

TestChart::TestChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("Chart"));
    setAccessibleName(QStringLiteral("Curva de pulsaciones por ritmo"));
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    categories_ = new QBarCategoryAxis;
    categories_->setTitleText(QStringLiteral("Ritmo (min/km)"));
    QFont small = categories_->labelsFont();
    small.setPointSizeF(7);
    categories_->setLabelsFont(small);
    categories_->setLabelsAngle(-90);
    categories_->setTruncateLabels(false);
    chart->addAxis(categories_, Qt::AlignBottom);
    values_ = new QValueAxis;
    values_->setTitleText(QStringLiteral("Pulsaciones"));
    values_->setLabelFormat(QStringLiteral("%.0f"));
    values_->setLabelsFont(small);
    chart->addAxis(values_, Qt::AlignLeft);
    // Series are made only here; setData replaces their points, so the pointers series() returns
    // do not change between updates.
    for (int t = 1; t <= kMaxTests; ++t) {
        auto* s = new QLineSeries;
        s->setName(QStringLiteral("Test%1").arg(t));
        QPen pen(testColour(t));
        pen.setWidth(2);
        s->setPen(pen);
        s->setPointsVisible(true);
        chart->addSeries(s);
        s->attachAxis(categories_);
        s->attachAxis(values_);
        series_[static_cast<std::size_t>(t - 1)] = s;
    }
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
}

void TestChart::setData(const TestChartData& data) {
    categories_->clear();
    categories_->append(data.categories);
    // QList::value gives an empty string for an index out of range, so an empty category list
    // yields an empty range instead of reading past the list.
    categories_->setRange(data.categories.value(0), data.categories.value(data.categories.size() - 1));
    values_->setRange(data.axisMin, data.axisMax);
    // The tick count comes straight from the data, with no lower bound applied here.
    values_->setTickCount(data.tickCount);
    for (int t = 1; t <= kMaxTests; ++t) {
        QList<QPointF> points;
        // Stage 1 is plotted at x = 0 and stage 5 at x = 4, the positions of the first and fifth
        // categories.
        for (const auto& [stage, value] : data.series[static_cast<std::size_t>(t - 1)])
            points << QPointF(stage - 1, value);
        QLineSeries* s = series_[static_cast<std::size_t>(t - 1)];
        s->replace(points);
        // Only the tests drawn appear in the legend.
        s->setVisible(!points.isEmpty());
    }
}

}  // namespace trondavel
