#pragma once
// The progressive test's chart: heart rate over the stage paces, one line per
// test in the test's colour (red, green, blue, magenta).
#include <QChartView>
#include <array>

#include "athlete/test_editor.h"

class QBarCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace trondavel {

class TestChart : public QChartView {
    Q_OBJECT
public:
    explicit TestChart(QWidget* parent = nullptr);
    void setData(const TestChartData& data);
    QLineSeries* series(int test) const { return series_[static_cast<std::size_t>(test - 1)]; }
    QBarCategoryAxis* categoryAxis() const { return categories_; }

private:
    std::array<QLineSeries*, kMaxTests> series_{};
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;
};

// The colour of test 1..4.
QColor testColour(int test);

}  // namespace trondavel
