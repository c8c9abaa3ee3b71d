#include "competitions/index_chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QValueAxis>

#include "competitions/progress_charts.h"

namespace trondavel {

IndexChart::IndexChart(const QString& objectName, const QString& accessibleName, unsigned wallRgb, QWidget* parent)
    : QChartView(parent) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFocusPolicy(Qt::NoFocus);
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(2, 2, 10, 2));
    chart->setBackgroundRoundness(0);
    // The backdrop framed with a single line, the plot wall in its own colour.
    chart->setBackgroundBrush(QColor(50, 200, 255));
    chart->setBackgroundPen(QPen(Qt::black, 1));
    chart->setPlotAreaBackgroundBrush(QColor::fromRgb(wallRgb));
    chart->setPlotAreaBackgroundVisible(true);

    set_ = new QBarSet(accessibleName);
    set_->setColor(QColor(0, 0, 160));
    set_->setBorderColor(QColor(0, 0, 160));
    set_->setLabelColor(Qt::white);
    series_ = new QBarSeries;
    series_->append(set_);
    series_->setBarWidth(0.7);
    // The value reads upwards inside its bar, which is narrow with 50 places.
    series_->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    series_->setLabelsAngle(-90);
    series_->setLabelsFormat(QStringLiteral("@value"));
    series_->setLabelsPrecision(4);
    chart->addSeries(series_);

    // Place i (0-based) stands at x = i. The numbers under the places sit on a
    // category axis that runs half a place further right than the last one, so
    // that the last number has room to show.
    axisX_ = new QCategoryAxis;
    axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axisY_ = new QValueAxis;
    QFont small = font();
    small.setPointSizeF(6.5);
    QFont tiny = font();
    tiny.setPointSizeF(5.5);
    axisX_->setLabelsFont(tiny);
    axisX_->setTruncateLabels(false);
    axisX_->setLineVisible(true);
    axisY_->setLabelsFont(small);
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    axisX_->setGridLineVisible(false);
    QFont titleFont = small;
    titleFont.setPointSizeF(7.5);
    titleFont.setBold(true);
    axisY_->setTitleFont(titleFont);
    axisY_->setTitleText(formIndexAxisTitle());
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    setChart(chart);
}

void IndexChart::setPoints(const std::vector<std::optional<double>>& points, const QStringList& labels,
                           double axisMinimum, double axisMaximum) {
    set_->remove(0, set_->count());
    present_.clear();
    for (const auto& p : points) {
        set_->append(p ? *p : 0.0);
        present_.push_back(p.has_value());
    }
    for (const QString& label : axisX_->categoriesLabels()) axisX_->remove(label);
    axisX_->setStartValue(-0.5);
    for (qsizetype i = 0; i < labels.size(); ++i) axisX_->append(labels[i], static_cast<double>(i) + 0.5);
    axisX_->setRange(-0.5, static_cast<double>(labels.size()));
    axisY_->setRange(axisMinimum, axisMaximum);
    // A line every 10, or every 20 on a longer axis.
    const int span = static_cast<int>(axisMaximum - axisMinimum);
    const int step = span <= 100 ? 10 : 20;
    axisY_->setTickCount(span % step == 0 && span / step >= 1 && span / step <= 12 ? span / step + 1 : 6);
}

void IndexChart::setValueLabelsVisible(bool visible) { series_->setLabelsVisible(visible); }

int IndexChart::pointCount() const { return set_->count(); }

std::optional<double> IndexChart::point(int index) const {
    if (index < 1 || index > set_->count() || !present_[static_cast<std::size_t>(index - 1)]) return std::nullopt;
    return set_->at(index - 1);
}

QStringList IndexChart::labels() const { return axisX_->categoriesLabels(); }

}  // namespace trondavel
