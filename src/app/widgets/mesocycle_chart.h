#pragma once
// A chart of the 13 mesocycles of the open campaign, Programmed and Realized side
// by side, with the mesocycle numbers under it.
#include <QWidget>
#include <array>

#include "shell/main_window_rules.h"

class QChart;
class QChartView;
class QBarSet;
class QValueAxis;
class QLabel;

namespace trondavel {

class MesocycleChart : public QWidget {
    Q_OBJECT
public:
    MesocycleChart(const QString& heading, QWidget* parent = nullptr);
    void setData(const MesocycleChartData& data);
    QValueAxis* valueAxis() const { return valueAxis_; }
    QBarSet* programmedSet() const { return programmed_; }
    QBarSet* realizedSet() const { return realized_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeNumbers();
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QBarSet* programmed_ = nullptr;
    QBarSet* realized_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    std::array<QLabel*, kMesocycles> numbers_{};
};

}  // namespace trondavel
