#pragma once
// `FormCargas`: the campaign's days that hold units of one training type on one
// plan side, and the minutes per level and week of a chosen mesocycle.
#include <QWidget>
#include <array>
#include <memory>

#include "charts/loads_by_day.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace trondavel {

struct AppContext;
class PlanGrid;

class LoadsWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoadsWindow(AppContext& app, QWidget* parent = nullptr);
    ~LoadsWindow() override;

    const LoadsByDay& state() const { return *state_; }

private:
    void typeClicked(int index, bool checked);
    void sideChosen(PlanSide side);
    void mesocycleChosen(int mesocycle);
    void step(int delta);
    void drawMap();
    void fillTable();

    AppContext& app_;
    std::unique_ptr<LoadsByDay> state_;
    PlanGrid* grid_ = nullptr;
    PlanGrid* gridMicro_ = nullptr;
    std::array<QCheckBox*, 7> types_{};
    QRadioButton* programmed_ = nullptr;
    QRadioButton* realized_ = nullptr;
    QLabel* labelMes_ = nullptr;
    QToolButton* atras_ = nullptr;
    QToolButton* adelante_ = nullptr;
};

}  // namespace trondavel
