#pragma once
// The week editor `Entrenamientos`: one week of the campaign twice, programmed in
// `Grid1` and realized in `Grid2`, with the week charts between them, the
// mesocycle and week tabs, the protection boxes, the context menu and the buttons.
#include <QPointer>
#include <QWidget>

#include "plan/copy_paste.h"
#include "plan/list_view_window.h"
#include "plan/note_dialog.h"
#include "plan/editor_context.h"
#include "plan/week_grid.h"

class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QTabBar;
class QToolButton;

namespace trondavel {

struct AppContext;
class PlanGrid;
class TypeChooser;
class WeekChartView;

class WeekEditor : public QWidget, public PlanViews {
    Q_OBJECT
public:
    explicit WeekEditor(AppContext& app, QWidget* parent = nullptr);
    ~WeekEditor() override;

    // PlanViews
    void RefreshProgrammedGrid() override;
    void RefreshRealizedGrid() override;
    void RefreshListView() override;
    void ClearGridTooltips() override;

    // Selects the tabs of the current week, refills both grids and the texts.
    void ShowWeek();
    void RedrawWeekCharts();
    // What the window does each time it becomes the active window.
    void activateEditor();
    // Double click or character key on a grid; a click on a chooser row.
    void OpenCell(PlanSide side);
    void ChooseType(PlanSide side, int row);

    // After a campaign or athlete was read: protection boxes, week, charts; a
    // pending copy of the previous campaign is dropped.
    void storesReloaded();
    // Before the open campaign is replaced: the editor closes (hidden, as on
    // "Salir") with its list view and note dialog, so that nothing is typed into
    // the campaign that goes away.
    void campaignClosing();

    void openListView();
    void openNoteDialog();
    ListViewWindow* listView() const { return listView_; }
    NoteDialog* noteDialog() const { return note_; }
    const PlanClipboard& clipboard() const { return clipboard_; }
    QMenu* contextMenu() const { return menu_; }
    // Shows the context menu for a side, as a right click over its grid does.
    void showContextMenu(PlanSide side, const QPoint& globalPos);
    bool isLoading() const { return loading_; }

signals:
    void left();  // hidden by "Salir" or Esc

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PlanGrid* grid(PlanSide side) const { return side == PlanSide::Realized ? grid2_ : grid1_; }
    TypeChooser* chooser(PlanSide side) const { return side == PlanSide::Realized ? lista2_ : lista1_; }
    QCheckBox* protection(PlanSide side) const { return side == PlanSide::Realized ? check2_ : check1_; }
    void buildControls();
    void buildButtons();
    void buildMenu();
    void setUpGrid(PlanGrid* grid);
    void refreshGrid(PlanSide side);
    void paintCell(const GridCell& cell, bool highlighted);
    void selectCell(PlanSide side, int row, int column);
    void gridFocused(PlanSide side);
    void hover(PlanSide side, int row, int column);
    void tabChanged();
    void writeWeekTexts();
    void updatePasteItems();
    void updateButtons();
    void leave();
    void layOut();
    void afterChange(PlanSide side);
    // Context menu commands.
    void deleteCellCommand();
    void deleteSessionCommand();
    void deleteWeekCommand();
    void copyCommand(CopyKind kind);
    void pasteCommand(CopyKind kind);

    AppContext& app_;
    bool loading_ = true;
    bool programmatic_ = false;
    WeekHighlight highlight_;
    PlanClipboard clipboard_;
    QPointer<ListViewWindow> listView_;
    QPointer<NoteDialog> note_;

    PlanGrid* grid1_ = nullptr;
    PlanGrid* grid2_ = nullptr;
    TypeChooser* lista1_ = nullptr;
    TypeChooser* lista2_ = nullptr;
    QTabBar* tab1_ = nullptr;
    QTabBar* tab2_ = nullptr;
    QLabel* textTemporada_ = nullptr;
    QLabel* semanaElegida_ = nullptr;
    QLabel* mesElegido_ = nullptr;
    QLabel* titleProgrammed_ = nullptr;
    QLabel* titleRealized_ = nullptr;
    QLabel* captionTrabajo_ = nullptr;
    QLabel* captionFuerza_ = nullptr;
    QLabel* noteProgrammed_ = nullptr;
    QLabel* noteRealized_ = nullptr;
    // The notes of the week shown, by side ("NOTA: " and the note's own lines).
    QString noteTexts_[2];
    WeekChartView* chartTrabajo_ = nullptr;
    WeekChartView* chartFuerza_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QToolButton* buttons_[8] = {};
    QMenu* menu_ = nullptr;
    QAction* pasteCell_ = nullptr;
    QAction* pasteSession_ = nullptr;
    QAction* pasteWeek_ = nullptr;
};

}  // namespace trondavel
