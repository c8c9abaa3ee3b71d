#pragma once
// A chart of the 13 mesocycles of the open campaign, Programmed and Realized side
// by side, with the mesocycle numbers under it. The window paints it itself (its
// parts stand where layoutMesocycleChart puts them): it is on the main window's
// first paint, where building a chart of the charts library cost more than the
// rest of the window.
#include <QFont>
#include <QWidget>
#include <array>

#include "shell/main_window_rules.h"
#include "shell/mesocycle_chart_layout.h"

class QLabel;

namespace trondavel {

class MesocycleChart : public QWidget {
    Q_OBJECT
public:
    MesocycleChart(const QString& heading, QWidget* parent = nullptr);
    // Takes all 26 values and the bound at once, and paints them once.
    void setData(const MesocycleChartData& data);
    const MesocycleChartData& data() const { return data_; }
    const MesocycleChartLayout& chartLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    QString heading_;
    QFont headingFont_;
    QFont labelFont_;
    MesocycleChartData data_;
    MesocycleChartLayout layout_;
    std::array<QLabel*, kMesocycles> numbers_{};
};

}  // namespace trondavel
