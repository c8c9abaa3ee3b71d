#pragma once
// FrmCarreras: the realized continuous runs marked for the progress chart, with
// their training index in a table and a chart.
#include <QWidget>

class QPushButton;

namespace trondavel {

struct AppContext;
class IndexChart;
class PlanGrid;

class TrainingProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrainingProgressWindow(AppContext& app, QWidget* parent = nullptr);

    // Fills the table and the chart from the open campaign.
    void load();
    PlanGrid* grid() const { return grid_; }
    IndexChart* chart() const { return chart_; }

private:
    AppContext& app_;
    PlanGrid* grid_ = nullptr;
    IndexChart* chart_ = nullptr;
};

}  // namespace trondavel
