/*
 * Builds a two-set bar chart, programmed in blue and realized in red, with week labels below and a
 * value axis on the left. setData replaces all bars, labels and the axis range; value, axisMaximum
 * and divisions read them back from the chart. A double click is passed on as a signal.
 */
#include "plan/week_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

namespace trondavel {

WeekChartView::WeekChartView(const QString& objectName, QWidget* parent) : QChartView(parent) {
    setObjectName(objectName);
    setToolTip(QStringLiteral("Doble Click para ampliar gráficos"));
    setAccessibleName(objectName);
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 8, 2, 0));
    chart->setBackgroundRoundness(0);
    programmed_ = new QBarSet(QStringLiteral("Programado"));
    realized_ = new QBarSet(QStringLiteral("Realizado"));
    programmed_->setColor(QColor(0, 0, 255));
    realized_->setColor(QColor(255, 0, 0));
    auto* series = new QBarSeries;
    series->append(programmed_);
    series->append(realized_);
    chart->addSeries(series);
    axisX_ = new QBarCategoryAxis;
    axisY_ = new QValueAxis;
    QFont small = font();
    small.setPointSizeF(6.5);
    axisX_->setLabelsFont(small);
    axisY_->setLabelsFont(small);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setTruncateLabels(false);
    axisX_->setTruncateLabels(false);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
    setChart(chart);
    // Starting from empty data gives the axes a range before any week is shown.
    setData(WeekChartData{});
}

void WeekChartView::setData(const WeekChartData& data) {
    QStringList labels;
    // Removing every value first keeps old weeks from staying when the new data has fewer rows.
    programmed_->remove(0, programmed_->count());
    realized_->remove(0, realized_->count());
    for (const WeekChartRow& row : data.rows) {
        // A row without its own label is named by its position: rows labelled "", "X", "" become S
        // 1, X, S 3.
        labels << (row.label.isEmpty() ? QStringLiteral("S %1").arg(labels.size() + 1) : row.label);
        programmed_->append(row.programmed);
        realized_->append(row.realized);
    }
    axisX_->setCategories(labels);
    // A maximum of zero or less falls back to 20; ticks are divisions + 1, so 4 divisions on 0..20
    // put a tick every 5.
    axisY_->setRange(0, data.axisMaximum > 0 ? data.axisMaximum : 20);
    axisY_->setTickCount(data.divisions + 1);
}

double WeekChartView::axisMaximum() const { return axisY_->max(); }

int WeekChartView::divisions() const { return axisY_->tickCount() - 1; }

double WeekChartView::value(int week, PlanSide side) const {
    const QBarSet* set = side == PlanSide::Realized ? realized_ : programmed_;
    return week >= 1 && week <= set->count() ? set->at(week - 1) : 0;
}

void WeekChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    QChartView::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

}  // namespace trondavel
