#pragma once
// A bar chart of progress indices over numbered categories (the register's 50
// races, the 30 marked training runs), with the value axis title and the colours
// of the progress displays.
#include <QChartView>
#include <optional>
#include <vector>

class QBarSet;
class QBarSeries;
class QCategoryAxis;
class QValueAxis;

namespace trondavel {

class IndexChart : public QChartView {
    Q_OBJECT
public:
    IndexChart(const QString& objectName, const QString& accessibleName, unsigned wallRgb, QWidget* parent = nullptr);

    void setPoints(const std::vector<std::optional<double>>& points, const QStringList& labels, double axisMinimum,
                   double axisMaximum);
    // Shows each bar's value above it.
    void setValueLabelsVisible(bool visible);

    int pointCount() const;
    std::optional<double> point(int index) const;  // 1-based; empty when no index
    QStringList labels() const;
    QValueAxis* valueAxis() const { return axisY_; }
    QBarSeries* series() const { return series_; }

private:
    QBarSet* set_;
    QBarSeries* series_;
    QCategoryAxis* axisX_;
    QValueAxis* axisY_;
    std::vector<bool> present_;
};

}  // namespace trondavel
