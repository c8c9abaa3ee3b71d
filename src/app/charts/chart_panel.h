#pragma once
// A chart control fed with ChartData: title, footnote, value and category axes,
// bars or lines, series colours and the window's backdrop.
#include <QChartView>
#include <QColor>
#include <QWidget>

#include "charts/chart_data.h"

class QLabel;

namespace trondavel {

class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(const QString& objectName, QWidget* parent = nullptr);

    void setData(const ChartData& data);
    const ChartData& data() const { return data_; }
    // Backdrop of the whole chart and of its plot area (invalid: the style's).
    void setColours(const QColor& backdrop, const QColor& plotArea);
    QChart* chart() const { return chart_; }
    QChartView* view() const { return view_; }
    QLabel* footnote() const { return footnote_; }

private:
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* footnote_ = nullptr;
    ChartData data_;
};

}  // namespace trondavel
