/*
 * Runs the week editor window, showing the current week of the campaign in a programmed grid and a
 * realized grid with charts, tabs, protection boxes and buttons. Data comes from
 * app_.stores.campaign through weekGridCells and the chart builders. The tabs write the chosen
 * week back through selectWeek, and each selected cell is recorded in app_.editor, which OpenCell
 * and ChooseType hand to the dispatch functions. All widgets are built before any of them is
 * filled. layOut places everything in twips converted through grid1_, on each resize and whenever
 * the week's texts change.
 */
#include "plan/week_editor.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include "plan/dispatch.h"
#include "plan/list_view_window.h"
#include "plan/note_dialog.h"
#include "plan/plan_grid.h"
#include "plan/plan_icons.h"
#include "plan/type_chooser.h"
#include "plan/unit_editor_link.h"
#include "plan/week_chart_view.h"
#include "plan/week_layout.h"
#include "printing/help_topics.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"

namespace trondavel {

namespace {

// Chart size in twips: the charts keep this size at any window size.
constexpr int kChartWidth = 4000;
constexpr int kChartHeight = 1900;
// Designed window size in twips.
constexpr int kDefaultWidth = 15300;
constexpr int kDefaultHeight = 12000;

// The label's text can be selected with the mouse; the parent owns the label.
QLabel* makeText(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The current locale's separator is used for the numbers in the grid cells, with '.' when the
// locale gives none.
QChar decimalPoint() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

PlanSide other(PlanSide side) { return side == PlanSide::Realized ? PlanSide::Programmed : PlanSide::Realized; }

}  // namespace

// With WA_DeleteOnClose, closing the window from its frame destroys the editor, while leave only
// hides it.
WeekEditor::WeekEditor(AppContext& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("Entrenamientos"));
    setWindowTitle(QStringLiteral("Entrenamientos"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildButtons();
    buildMenu();

    // Both grids: format, widths, colours, heights, first cell.
    for (PlanSide side : kSides) setUpGrid(grid(side));
    {
        // The blockers keep the boxes silent while they take the athlete's stored values; only a
        // stored 1 counts as checked.
        const QSignalBlocker block1(check1_);
        const QSignalBlocker block2(check2_);
        check1_->setChecked(app_.stores.athlete.ProtectProgrammed == 1);
        check2_->setChecked(app_.stores.athlete.ProtectRealized == 1);
    }
    highlight_.reset();
    // Cell (1, 1) of the programmed grid is painted highlighted, matching the selection that
    // setUpGrid made.
    paintCell(GridCell{PlanSide::Programmed, 1, 1}, true);
    // A new editor starts on cell (1, 1) of both grids.
    for (PlanSide side : kSides) {
        app_.editor.SelectedRow[side] = 1;
        app_.editor.SelectedColumn[side] = 1;
    }

    // ShowWeek fills the grids and texts for the stored mesocycle and week; the charts are drawn
    // separately.
    ShowWeek();
    RedrawWeekCharts();
    textTemporada_->setText(campaignTitleText(currentCampaignName(app_.stores)));
    app_.editor.ActiveSide = PlanSide::Programmed;
    updatePasteItems();
    noteProgrammed_->hide();
    noteRealized_->hide();
    updateButtons();
    // The designed size is in twips, so it is converted through the grid; grid1_ must already
    // exist here.
    resize(grid1_->twipsToPixels(kDefaultWidth), grid1_->twipsToPixels(kDefaultHeight));
    // The editor becomes the application's plan view, which the destructor clears again.
    app_.planViews = this;
}

WeekEditor::~WeekEditor() {
    // The pointer is cleared only if it still points at this editor, so another registered view is
    // left alone.
    if (app_.planViews == this) app_.planViews = nullptr;
    // The companions go with the editor, without calling back into it.
    if (listView_) {
        listView_->disconnect(this);
        delete listView_.data();
    }
    // note_ is null once the dialog has gone, and deleting null does nothing.
    delete note_.data();
}

void WeekEditor::buildControls() {
    grid1_ = new PlanGrid(QStringLiteral("Grid1"), this);
    grid2_ = new PlanGrid(QStringLiteral("Grid2"), this);
    grid1_->setAccessibleName(QStringLiteral("Entrenamiento programado"));
    grid2_->setAccessibleName(QStringLiteral("Entrenamiento realizado"));
    lista1_ = new TypeChooser(QStringLiteral("Lista1"), this);
    lista2_ = new TypeChooser(QStringLiteral("Lista2"), this);

    tab1_ = new QTabBar(this);
    tab1_->setObjectName(QStringLiteral("TabStrip1"));
    tab1_->setAccessibleName(QStringLiteral("Mesociclo"));
    // Tab captions come from the week layout code; each tab index is a mesocycle or week number
    // minus one.
    for (const QString& caption : mesocycleTabCaptions()) tab1_->addTab(caption);
    tab2_ = new QTabBar(this);
    tab2_->setObjectName(QStringLiteral("TabStrip2"));
    tab2_->setAccessibleName(QStringLiteral("Semana"));
    for (const QString& caption : weekTabCaptions()) tab2_->addTab(caption);
    for (QTabBar* tab : {tab1_, tab2_}) {
        tab->setExpanding(false);
        tab->setDrawBase(false);
        tab->setUsesScrollButtons(true);
        tab->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; border: 1px solid #a0a0a0; "
                                          "background: #e4e4e4; margin-right: -1px; }"
                                          "QTabBar::tab:selected { background: #ffffff; font-weight: bold; }"
                                          "QTabBar::tab:focus { border: 1px dotted #000000; }"));
        // StrongFocus lets the tabs take focus by keyboard as well as by click, so the focus style
        // above can show.
        tab->setFocusPolicy(Qt::StrongFocus);
        // Every change fires tabChanged, user or code; ShowWeek blocks this while it sets the tabs
        // itself.
        connect(tab, &QTabBar::currentChanged, this, [this] { tabChanged(); });
    }

    textTemporada_ = makeText(this, QStringLiteral("TextTemporada"));
    semanaElegida_ = makeText(this, QStringLiteral("SemanaElegida"));
    mesElegido_ = makeText(this, QStringLiteral("MesElegido"));
    titleProgrammed_ = makeText(this, QStringLiteral("TextEntrenamientoProgramado"), QStringLiteral("ENTRENAMIENTO PROGRAMADO"));
    titleRealized_ = makeText(this, QStringLiteral("TextEntrenamientoRealizado"), QStringLiteral("ENTRENAMIENTO REALIZADO"));
    captionTrabajo_ = makeText(this, QStringLiteral("TextProgramado"), QStringLiteral("TRABAJO PROGRAMADO Y REALIZADO"));
    captionFuerza_ = makeText(this, QStringLiteral("TextRealizado"), QStringLiteral("TRIMPS PROGRAMADO Y REALIZADO"));
    noteProgrammed_ = makeText(this, QStringLiteral("TextNotaProgramado"));
    noteRealized_ = makeText(this, QStringLiteral("TextNotaRealizado"));
    QFont bold = font();
    bold.setBold(true);
    for (QLabel* l : {textTemporada_, semanaElegida_, mesElegido_, titleProgrammed_, titleRealized_}) l->setFont(bold);
    QFont small = font();
    // The captions are 85% of the window font: a 10-point font gives 8.5 points.
    small.setPointSizeF(font().pointSizeF() * 0.85);
    small.setBold(true);
    for (QLabel* l : {captionTrabajo_, captionFuerza_}) l->setFont(small);

    chartTrabajo_ = new WeekChartView(QStringLiteral("ChartTrabajo"), this);
    chartFuerza_ = new WeekChartView(QStringLiteral("ChartFuerza"), this);
    chartTrabajo_->setAccessibleName(captionTrabajo_->text());
    chartFuerza_->setAccessibleName(captionFuerza_->text());
    // The charts are created after the captions and would stack above them; raising the captions
    // keeps them visible where they overlap.
    captionTrabajo_->raise();
    captionFuerza_->raise();

    check1_ = new QCheckBox(QStringLiteral("Proteger programa entrenamiento"), this);
    check1_->setObjectName(QStringLiteral("CheckGrid1"));
    check2_ = new QCheckBox(QStringLiteral("Proteger entrenamiento realizado"), this);
    check2_->setObjectName(QStringLiteral("CheckGrid2"));
    // clicked comes only from the user. Until the first activation loading_ is true and a click
    // changes nothing; after it, the athlete's flag is set and the athlete is marked as changed.
    connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
        if (loading_) return;
        app_.stores.athlete.ProtectProgrammed = on ? 1 : 0;
        app_.stores.AthleteModified = true;
    });
    connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
        if (loading_) return;
        app_.stores.athlete.ProtectRealized = on ? 1 : 0;
        app_.stores.AthleteModified = true;
    });

    for (PlanSide side : kSides) {
        PlanGrid* g = grid(side);
        // Each connection captures its side, so one set of handlers serves both grids and both
        // choosers.
        connect(g, &PlanGrid::cellSelected, this, [this, side](int r, int c) { selectCell(side, r, c); });
        connect(g, &PlanGrid::focusEntered, this, [this, side] { gridFocused(side); });
        connect(g, &PlanGrid::cellOpened, this, [this, side] { OpenCell(side); });
        connect(g, &PlanGrid::escapeReleased, this, [this] { leave(); });
        connect(g, &PlanGrid::hoveredCell, this, [this, side](int r, int c) { hover(side, r, c); });
        connect(g, &PlanGrid::contextRequested, this, [this, side](const QPoint& p) { showContextMenu(side, p); });
        connect(chooser(side), &TypeChooser::rowChosen, this, [this, side](int row) { ChooseType(side, row); });
    }
    // A double click on either chart opens the same load chart window.
    connect(chartTrabajo_, &WeekChartView::doubleClicked, this, [this] { app_.windows.open(entry::GraficoCargas); });
    connect(chartFuerza_, &WeekChartView::doubleClicked, this, [this] { app_.windows.open(entry::GraficoCargas); });
}

// Creates the eight tool buttons from one table and connects them; the connections pick buttons by
// the kButton constants, so each row's position must match its constant.
void WeekEditor::buildButtons() {
    struct Def {
        const char* name;
        const char* tooltip;
        const char* picture;
        QStyle::StandardPixmap fallback;
    } defs[kWeekButtons] = {
        {"Cargas", "Cargas por intensidad", "", QStyle::SP_FileDialogListView},
        {"GráficoGrande", "Ver Gráficos de cargas y rendimiento", "", QStyle::SP_DesktopIcon},
        {"BotónAbrirLista", "Ver entrenamiento semanal", "", QStyle::SP_FileDialogDetailedView},
        {"Nota", "Insertar nota semanal", "", QStyle::SP_FileDialogContentsView},
        {"Imprimir", "Imprimir semana", "Imprimir", QStyle::SP_DialogSaveButton},
        {"BotónSugerencia", "Sugerencia", "Sugerencia", QStyle::SP_MessageBoxInformation},
        {"Ayuda", "Ayuda", "Ayuda", QStyle::SP_DialogHelpButton},
        {"Salir", "Salir", "Salir", QStyle::SP_DialogCloseButton},
    };
    for (int i = 0; i < kWeekButtons; ++i) {
        const Def& d = defs[i];
        // Names and tooltips hold non-ASCII letters, hence UTF-8 conversion.
        buttons_[i] = planButton(this, QString::fromUtf8(d.name), QString::fromUtf8(d.tooltip),
                                 planIcon(this, QString::fromUtf8(d.picture), d.fallback));
    }
    connect(buttons_[kButtonCargas], &QToolButton::clicked, this, [this] { app_.windows.open(entry::CargasIndividuales); });
    connect(buttons_[kButtonGraficoGrande], &QToolButton::clicked, this, [this] { app_.windows.open(entry::GraficoCargas); });
    connect(buttons_[kButtonAbrirLista], &QToolButton::clicked, this, [this] { openListView(); });
    connect(buttons_[kButtonNota], &QToolButton::clicked, this, [this] { openNoteDialog(); });
    connect(buttons_[kButtonSugerencia], &QToolButton::clicked, this, [this] { app_.windows.open(entry::SugerenciasEntrenamientos); });
    connect(buttons_[kButtonImprimir], &QToolButton::clicked, this, [this] { app_.windows.open(entry::ImprimirSemanaEditor); });
    connect(buttons_[kButtonAyuda], &QToolButton::clicked, this,
            [this] { app_.windows.open(entry::helpTopic(static_cast<int>(HelpTopic::Entrenamientos))); });
    connect(buttons_[kButtonSalir], &QToolButton::clicked, this, [this] { leave(); });
}

// Run at construction and on each activation, so availability is read again every time the window
// comes forward; the list, note and exit buttons are always enabled.
void WeekEditor::updateButtons() {
    // Buttons of windows that are not part of the program yet stay disabled.
    buttons_[kButtonCargas]->setEnabled(app_.windows.available(entry::CargasIndividuales));
    buttons_[kButtonGraficoGrande]->setEnabled(app_.windows.available(entry::GraficoCargas));
    buttons_[kButtonSugerencia]->setEnabled(app_.windows.available(entry::SugerenciasEntrenamientos));
    buttons_[kButtonImprimir]->setEnabled(app_.windows.available(entry::ImprimirSemanaEditor));
    buttons_[kButtonAyuda]->setEnabled(
        app_.windows.available(entry::helpTopic(static_cast<int>(HelpTopic::Entrenamientos))));
}

void WeekEditor::setUpGrid(PlanGrid* g) {
    // Row 0 is the header, so the grid gets kGridRows + 1 rows.
    g->applyFormat(weekGridFormat(), kGridRows + 1);
    g->mergeColumn(0);
    g->setColumnWidthTwips(0, kDayColumnWidth);
    // Column 0 holds the days; columns 1..kLoadColumns are load cells, followed by the km and
    // trimps columns.
    for (int c = 1; c <= kLoadColumns; ++c) g->setColumnWidthTwips(c, kLoadColumnWidth);
    g->setColumnWidthTwips(kKmColumn, kKmColumnWidth);
    g->setColumnWidthTwips(kTrimpsColumn, kTrimpsColumnWidth);
    for (int r = 1; r <= kGridRows; ++r) {
        for (int c = 1; c <= kWeekGridColumns; ++c) g->setCellColour(r, c, weekCellColour(c, false));
        for (int c : {kKmColumn, kTrimpsColumn}) g->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setRowHeightTwips(r, kWeekRowHeight);
    }
    g->setRowHeightTwips(0, kWeekHeaderHeight);
    // Blocked so this first selection does not reach selectCell before the constructor has set up
    // the editor context.
    const QSignalBlocker block(g);
    g->selectCell(1, 1);
}

// ---------------------------------------------------------------- PlanViews

void WeekEditor::refreshGrid(PlanSide side) {
    // Fills one grid from the current mesocycle and week; the cell table is 0-based and the grid
    // 1-based, so grid cell (1, 1) takes cells[0][0].
    const Campaign& c = app_.stores.campaign;
    const WeekGridCells cells = weekGridCells(c, side, c.CurrentMesocycle, c.CurrentWeek, decimalPoint());
    PlanGrid* g = grid(side);
    for (int r = 1; r <= kGridRows; ++r)
        for (int col = 1; col <= kWeekGridColumns; ++col)
            g->setCellText(r, col, cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)]);
}

void WeekEditor::RefreshProgrammedGrid() { refreshGrid(PlanSide::Programmed); }
void WeekEditor::RefreshRealizedGrid() { refreshGrid(PlanSide::Realized); }

void WeekEditor::RefreshListView() {
    // The list view may already be gone, in which case nothing is refreshed.
    if (listView_) listView_->RefreshListView();
}

// Removes the grid tooltips, such as the empty-week hint set by activateEditor.
void WeekEditor::ClearGridTooltips() {
    grid1_->setToolTip(QString());
    grid2_->setToolTip(QString());
}

// ---------------------------------------------------------------- showing a week

void WeekEditor::ShowWeek() {
    // Mesocycle and week are 1-based and the tabs 0-based: mesocycle 3, week 2 selects tab indexes
    // 2 and 1.
    const Campaign& c = app_.stores.campaign;
    {
        // Blocked so that setting the tabs does not run tabChanged and write the week back.
        const QSignalBlocker block1(tab1_);
        const QSignalBlocker block2(tab2_);
        tab1_->setCurrentIndex(c.CurrentMesocycle - 1);
        tab2_->setCurrentIndex(c.CurrentWeek - 1);
    }
    RefreshProgrammedGrid();
    RefreshRealizedGrid();
    writeWeekTexts();
}

// Writes the week title, the week index and both notes for the current mesocycle and week.
void WeekEditor::writeWeekTexts() {
    const Campaign& c = app_.stores.campaign;
    const int m = c.CurrentMesocycle;
    const int w = c.CurrentWeek;
    mesElegido_->setText(weekTitleText(m, w));
    semanaElegida_->setText(weekIndexText(m, w));
    for (PlanSide side : kSides) {
        QString note = c.WeekNote[side][weekIndex(m, w)];
        // Notes stored with CRLF line ends are reduced to LF before display.
        note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // noteTexts_ holds the programmed note at index 0 and the realized note at index 1.
        noteTexts_[side == PlanSide::Realized ? 1 : 0] = weekNoteText(note);
    }
    // The new texts change label widths and note elision, so the window is laid out again.
    layOut();
}

void WeekEditor::RedrawWeekCharts() {
    // Both charts are built from the whole campaign and not just the week shown.
    chartTrabajo_->setData(weekKmChart(app_.stores.campaign));
    chartFuerza_->setData(weekTrimpsChart(app_.stores.campaign));
}

// Runs when the user changes a tab: the tabs' 0-based indexes become the 1-based mesocycle and
// week. Unlike ShowWeek, the charts are redrawn as well.
void WeekEditor::tabChanged() {
    selectWeek(app_.stores, tab1_->currentIndex() + 1, tab2_->currentIndex() + 1, loading_);
    RefreshProgrammedGrid();
    RefreshRealizedGrid();
    RedrawWeekCharts();
    writeWeekTexts();
}

// Runs on every WindowActivate. Clearing loading_ here is what lets the protection boxes write to
// the athlete from then on.
void WeekEditor::activateEditor() {
    loading_ = false;
    EditorContext& ctx = app_.editor;
    // Only the programmed side gets a row or column of 0 replaced by 1.
    if (ctx.SelectedRow[PlanSide::Programmed] == 0) ctx.SelectedRow[PlanSide::Programmed] = 1;
    if (ctx.SelectedColumn[PlanSide::Programmed] == 0) ctx.SelectedColumn[PlanSide::Programmed] = 1;
    RedrawWeekCharts();
    textTemporada_->setText(campaignTitleText(currentCampaignName(app_.stores)));
    const Campaign& c = app_.stores.campaign;
    // A week whose load cells are all empty shows a hint as both grids' tooltip, until selectCell
    // or ClearGridTooltips removes it.
    if (weekLoadCellsEmpty(c, c.CurrentMesocycle, c.CurrentWeek)) {
        grid1_->setToolTip(emptyWeekHint(PlanSide::Programmed));
        grid2_->setToolTip(emptyWeekHint(PlanSide::Realized));
    }
    updateButtons();
    ShowWeek();
}

void WeekEditor::storesReloaded() {
    {
        const QSignalBlocker block1(check1_);
        const QSignalBlocker block2(check2_);
        check1_->setChecked(app_.stores.athlete.ProtectProgrammed == 1);
        check2_->setChecked(app_.stores.athlete.ProtectRealized == 1);
    }
    // A copy taken from the previous campaign is forgotten, and updatePasteItems then refreshes
    // the paste actions to match.
    clipboard_.forget();
    updatePasteItems();
    textTemporada_->setText(campaignTitleText(currentCampaignName(app_.stores)));
    RedrawWeekCharts();
    ShowWeek();
}

void WeekEditor::campaignClosing() {
    // The list view and the note dialog are closed only if they still exist.
    if (listView_) listView_->close();
    if (note_) note_->close();
    lista1_->hide();
    lista2_->hide();
    // Only a visible editor leaves, so left is not emitted for a hidden one.
    if (isVisible()) leave();
}

bool WeekEditor::event(QEvent* e) {
    // Activation is handled first; the event then goes on to the normal handling.
    if (e->type() == QEvent::WindowActivate) activateEditor();
    return QWidget::event(e);
}

// ---------------------------------------------------------------- selection

void WeekEditor::paintCell(const GridCell& cell, bool highlighted) {
    // A cell's colour depends on its column and on whether it is highlighted.
    grid(cell.side)->setCellColour(cell.row, cell.column, weekCellColour(cell.column, highlighted));
}

// Records the selected cell as the side's selection and moves the highlight. When the other grid's
// selection is beyond the load columns, that grid is moved back to (1, 1).
void WeekEditor::selectCell(PlanSide side, int row, int column) {
    // Set while this method moves the other grid, so the cellSelected it emits does not run this
    // method again for that side.
    if (programmatic_) return;
    EditorContext& ctx = app_.editor;
    ctx.ActiveSide = side;
    PlanGrid* g = grid(side);
    g->setToolTip(QString());
    const PlanSide o = other(side);
    if (ctx.SelectedColumn[o] > kLoadColumns) {
        programmatic_ = true;
        grid(o)->selectCell(1, 1);
        programmatic_ = false;
    }
    ctx.SelectedRow[side] = row;
    ctx.SelectedColumn[side] = column;
    // The highlight reports the cell to clear and the cell to paint, so only those two cells are
    // repainted.
    const WeekHighlight::Repaint repaint = highlight_.select(GridCell{side, row, column});
    if (repaint.cleared) paintCell(*repaint.cleared, false);
    if (repaint.highlighted) paintCell(*repaint.highlighted, true);
    // Only load cells hide the chooser and show the cell's tooltip; on other columns the tooltip
    // stays empty.
    if (column <= kLoadColumns) {
        chooser(side)->hide();
        g->setToolTip(loadCellTooltip(g->cellText(row, column), row));
    }
}

void WeekEditor::gridFocused(PlanSide side) {
    app_.editor.ActiveSide = side;
    // Header row 0 and day column 0 are not selections, so focus on them records nothing.
    const QModelIndex current = grid(side)->currentIndex();
    if (current.isValid() && current.row() >= 1 && current.column() >= 1)
        selectCell(side, current.row(), current.column());
}

void WeekEditor::hover(PlanSide side, int row, int column) {
    // The place's tooltip replaces the grid's when the pointer moves to another cell.
    PlanGrid* g = grid(side);
    const QVariant last = g->property("hoverCell");
    // Each cell gets a number such as 205 for row 2, column 5, which is distinct while columns
    // stay below 100. It is kept as a property of each grid, so the tooltip changes only when the
    // pointer reaches a new cell.
    const int key = row * 100 + column;
    if (last.isValid() && last.toInt() == key) return;
    g->setProperty("hoverCell", key);
    // Cells with no hover tooltip leave the grid's current tooltip in place.
    if (auto tip = gridHoverTooltip(row, column)) g->setToolTip(*tip);
}

// ---------------------------------------------------------------- dispatch

void WeekEditor::OpenCell(PlanSide side) {
    // The namespace-qualified free function decides what to do, given the selection in app_.editor
    // and that side's protection box.
    const OpenDecision d = trondavel::OpenCell(app_.stores.campaign, app_.editor, side, protection(side)->isChecked());
    if (d.action == OpenAction::ShowChooser) {
        PlanGrid* g = grid(side);
        TypeChooser* list = chooser(side);
        const int column = app_.editor.SelectedColumn[side];
        // The chooser is placed in twips from the grid's position, the load column width and the
        // selected column, then converted to pixels.
        const int left = weekChooserLeft(g->pixelsToTwips(g->x()), g->columnWidthTwips(1), column);
        const int top = weekChooserTop(g->pixelsToTwips(g->y()));
        // The settings' type names are used when there are any; otherwise the default names are.
        list->fill(typeChooserRows(app_.stores.settings.TrainingTypeNames.isEmpty()
                                       ? defaultTrainingTypeNames()
                                       : app_.stores.settings.TrainingTypeNames,
                                   kWeekChooserSeparatorLength));
        // The chooser is at least kChooserWidth wide and grows to show every row whole.
        list->setGeometry(g->twipsToPixels(left), g->twipsToPixels(top), list->widthFor(g->twipsToPixels(kChooserWidth)),
                          g->twipsToPixels(kChooserHeight));
        list->show();
        list->raise();
        // The first row is current and has focus, so Enter at once chooses row 1.
        list->setCurrentRow(0);
        list->setFocus();
    } else if (d.action == OpenAction::OpenEditor) {
        // When no unit editor is installed this returns false and nothing happens.
        openUnitEditorFromPlan(app_, this, d.typeCode, this);
    }
}

void WeekEditor::ChooseType(PlanSide side, int row) {
    // The unit editor, if any, runs before the chooser is hidden and focus returns to the grid.
    const ChooseDecision d = trondavel::ChooseType(app_.editor, side, row);
    if (d.openEditor) openUnitEditorFromPlan(app_, this, d.typeCode, this);
    if (d.hideChooser) {
        chooser(side)->hide();
        grid(side)->setFocus();
    }
}

// ---------------------------------------------------------------- leaving, layout

void WeekEditor::leave() {
    // Hiding instead of closing keeps WA_DeleteOnClose from destroying the editor, so it can be
    // shown again.
    hide();
    emit left();
}

void WeekEditor::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A minimized window keeps its last layout.
    if (!isMinimized()) layOut();
}

void WeekEditor::layOut() {
    // Guards calls made before buildControls has created the grids.
    if (!grid1_) return;
    // All placement is in twips; the grid's conversion turns measured pixel sizes into twips and
    // the computed rectangles back into pixels.
    auto tw = [this](int px) { return grid1_->pixelsToTwips(px); };
    auto px = [this](int twips) { return grid1_->twipsToPixels(twips); };
    auto place = [&](QWidget* w, const TwipRect& r) { w->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height)); };
    WeekLayoutInput in;
    in.windowWidth = tw(width());
    in.windowHeight = tw(height());
    in.maximized = isMaximized();
    in.chartWidth = kChartWidth;
    in.chartHeight = kChartHeight;
    // Buttons are 36 pixels square, measured in twips like the other inputs.
    in.buttonWidth = tw(36);
    in.buttonHeight = tw(36);
    in.checkWidth = tw(std::max(check1_->sizeHint().width(), check2_->sizeHint().width()));
    in.checkHeight = tw(check1_->sizeHint().height());
    in.textHeight = tw(fontMetrics().height() + 2);
    in.noteHeight = tw(fontMetrics().height() * 2 + 4);
    in.programmedTitleWidth = tw(titleProgrammed_->sizeHint().width());
    in.realizedTitleWidth = tw(titleRealized_->sizeHint().width());
    in.campaignTitleWidth = tw(textTemporada_->sizeHint().width());
    in.weekIndexWidth = tw(semanaElegida_->sizeHint().width());
    // The week title gets 40 pixels beyond its text width.
    in.weekTitleWidth = tw(mesElegido_->sizeHint().width() + 40);
    in.chartCaptionWidth[0] = tw(captionTrabajo_->sizeHint().width());
    in.chartCaptionWidth[1] = tw(captionFuerza_->sizeHint().width());
    const WeekLayout l = weekLayout(in);

    place(grid1_, l.grid[0]);
    place(grid2_, l.grid[1]);
    // The load columns are widened only when the layout gives them a positive width; otherwise
    // they keep their current width.
    if (l.loadColumnWidth > 0)
        for (PlanGrid* g : {grid1_, grid2_})
            for (int c = 1; c <= kLoadColumns; ++c) g->setColumnWidthTwips(c, l.loadColumnWidth);
    place(titleProgrammed_, l.programmedTitle);
    place(titleRealized_, l.realizedTitle);
    place(textTemporada_, l.campaignTitle);
    place(semanaElegida_, l.weekIndex);
    place(mesElegido_, l.weekTitle);
    place(chartTrabajo_, l.chart[0]);
    place(chartFuerza_, l.chart[1]);
    place(captionTrabajo_, l.caption[0]);
    place(captionFuerza_, l.caption[1]);
    place(check1_, l.check[0]);
    place(check2_, l.check[1]);
    for (int i = 0; i < kWeekButtons; ++i) place(buttons_[i], l.buttons[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i) {
        QLabel* note = i == 0 ? noteProgrammed_ : noteRealized_;
        const QString& full = noteTexts_[i];
        // The note is placed before its text is set, because eliding uses the label's new width.
        place(note, l.note[static_cast<std::size_t>(i)]);
        // On the title line a note keeps to one line; the whole of it is in its tooltip.
        note->setText(l.notesUnderGrids ? full
                                         : note->fontMetrics().elidedText(QString(full).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                                                          Qt::ElideRight, note->width()));
        // A note equal to the text of an empty note gets no tooltip.
        note->setToolTip(full == weekNoteText(QString()) ? QString() : full);
        // Each layout shows both notes, including after the constructor has hidden them.
        note->setVisible(true);
    }
    // The tab strips sit at the bottom left, beside the buttons.
    const int tabHeight = tab1_->sizeHint().height();
    const int tabTop = px(l.buttons[kButtonCargas].top);
    // The tabs are at least 1000 twips wide and otherwise get the room left of the Cargas button
    // less 700 twips: with that button at 5000 twips they may use 4300.
    const int tabRoom = std::max(px(1000), px(l.buttons[kButtonCargas].left - 700));
    tab1_->setGeometry(px(600), tabTop, std::min(tab1_->sizeHint().width(), tabRoom), tabHeight);
    // The week tabs sit 2 pixels below the mesocycle tabs.
    tab2_->setGeometry(px(600), tabTop + tabHeight + 2, std::min(tab2_->sizeHint().width(), tabRoom), tabHeight);
}

}  // namespace trondavel
