#pragma once
// A small bar chart of the programmed and realized figures of the four weeks of
// the current mesocycle.
#include <QChartView>

#include "plan/week_charts.h"

class QBarSet;
class QValueAxis;
class QBarCategoryAxis;

namespace trondavel {

class WeekChartView : public QChartView {
    Q_OBJECT
public:
    WeekChartView(const QString& objectName, QWidget* parent);
    void setData(const WeekChartData& data);
    double axisMaximum() const;
    int divisions() const;
    double value(int week, PlanSide side) const;  // week 1..4

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QBarSet* programmed_;
    QBarSet* realized_;
    QValueAxis* axisY_;
    QBarCategoryAxis* axisX_;
};

}  // namespace trondavel
