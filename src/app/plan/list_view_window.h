#pragma once
// `FrmGridLista`: one side of the current week as a list, one row per load slot,
// wide enough to read whole slot texts, with its own week navigation and the same
// editing by double click as the week grids.
#include <QWidget>

#include "model/model.h"

class QLabel;
class QToolButton;

namespace trondavel {

struct AppContext;
class PlanGrid;
class TypeChooser;
class WeekEditor;

class ListViewWindow : public QWidget {
    Q_OBJECT
public:
    ListViewWindow(AppContext& app, WeekEditor* editor);

    void RefreshListView();
    // Double click or character key on the remembered cell; a click on a chooser row.
    void openSlot();
    void chooseType(int row);
    void stepWeek(int delta);
    PlanSide side() const { return side_; }

private:
    void selectCell(int row, int column);
    void writeWeekTexts();

    AppContext& app_;
    WeekEditor* editor_;
    PlanSide side_;
    int remembered_[2] = {1, 1};  // row, column of the selected cell
    PlanGrid* grid_ = nullptr;
    TypeChooser* chooser_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* labelSemana_ = nullptr;
    QLabel* mesElegido_ = nullptr;
    QToolButton* atras_ = nullptr;
    QToolButton* adelante_ = nullptr;
    QToolButton* imprimir_ = nullptr;
    QToolButton* salir_ = nullptr;
};

}  // namespace trondavel
