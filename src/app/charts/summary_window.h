#pragma once
// `FrmResumen`: time or distance per level and mesocycle, TRIMPS per week and
// mesocycle, a chart by mesocycle and one line per campaign of the athlete.
#include <QWidget>
#include <memory>

#include "charts/campaign_summary.h"
#include "charts/chart_window_parts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace trondavel {

struct AppContext;
class ChartPanel;
class PlanGrid;

class SummaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SummaryWindow(AppContext& app, QWidget* parent = nullptr);
    ~SummaryWindow() override;

    const CampaignSummaryView& state() const { return *state_; }
    // What the window does each time it becomes active.
    void activated();

protected:
    bool event(QEvent* event) override;

private:
    void showTables();
    void showChart();
    void fillMacrocycles();
    void writeTable(PlanGrid* grid, const SummaryTable& table);

    AppContext& app_;
    std::unique_ptr<CampaignSummaryView> state_;
    PlanGrid* gridTrabajo_ = nullptr;
    PlanGrid* gridFuerza_ = nullptr;
    PlanGrid* flexAno_ = nullptr;
    ChartPanel* chart_ = nullptr;
    QLineEdit* leyenda_ = nullptr;
    QCheckBox* optionKm_ = nullptr;
    QCheckBox* optionTiempo_ = nullptr;
    QCheckBox* optionCampana_ = nullptr;
    QComboBox* comboMacrociclo_ = nullptr;
    QRadioButton* programmed_ = nullptr;
    QRadioButton* realized_ = nullptr;
    ReturnWatch returnWatch_;
};

}  // namespace trondavel
