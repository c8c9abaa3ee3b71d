#pragma once
// `FrmGráfico`: one chart at a time of time per level (week, mesocycle, range of
// mesocycles) and of the season's km and TRIMPS, chosen with a panel of options.
#include <QWidget>
#include <map>
#include <memory>

#include "charts/chart_window_parts.h"
#include "charts/time_charts.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace trondavel {

struct AppContext;
class ChartPanel;
class PlanGrid;

class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartsWindow(AppContext& app, QWidget* parent = nullptr);
    ~ChartsWindow() override;

    const TimeCharts& state() const { return *state_; }
    ChartPanel* chartPanel() const { return chart_; }
    // What the window does each time it becomes active.
    void activated();

protected:
    bool event(QEvent* event) override;

private:
    void optionClicked(TimeChart chart);
    void display(bool drawn);
    void placeArrows(ArrowPlacement placement);
    void fillChoosers();

    AppContext& app_;
    std::unique_ptr<MessageSink> sink_;
    std::unique_ptr<TimeCharts> state_;
    ChartPanel* chart_ = nullptr;
    QWidget* chartArea_ = nullptr;
    QToolButton* atras_ = nullptr;
    QToolButton* adelante_ = nullptr;
    PlanGrid* grid1_ = nullptr;
    QLabel* labelMensual_ = nullptr;
    QButtonGroup* options_ = nullptr;
    std::map<TimeChart, QRadioButton*> optionButtons_;
    QComboBox* comboMacrociclo_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    ReturnWatch returnWatch_;
};

}  // namespace trondavel
