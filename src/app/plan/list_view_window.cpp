/*
 * Builds a frameless, fixed-size window that shows one side of the current week as a four-column
 * PlanGrid, with one row per load slot, plus week navigation, snapshot and close buttons. The
 * constructor lays everything out in twips, converted at the grid's DPI, and paints day names and
 * colours once. After that, RefreshListView and writeWeekTexts rewrite only the slot texts and
 * labels from the campaign whenever the week changes. A click on a slot cell goes through
 * selectCell, which moves the highlight and records the cell in remembered_. Opening a slot lets
 * openListSlot choose between the TypeChooser and the unit editor, and a chooser pick goes through
 * chooseType.
 */
#include "plan/list_view_window.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "plan/dispatch.h"
#include "plan/list_view.h"
#include "plan/plan_grid.h"
#include "plan/plan_icons.h"
#include "plan/type_chooser.h"
#include "plan/unit_editor_link.h"
#include "plan/week_editor.h"
#include "plan/week_grid.h"
#include "printing/snapshot.h"
#include "shell/app_context.h"

namespace trondavel {

namespace {
// Window size and layout offsets in twips, turned into pixels with the grid's logical DPI, so the
// layout keeps its proportions at any resolution.
constexpr int kWidth = 12000;   // twips
constexpr int kHeight = 9000;
constexpr int kGridTop = 450;
constexpr int kHeaderHeight = 300;
}  // namespace

ListViewWindow::ListViewWindow(AppContext& app, WeekEditor* editor)
    : QWidget(editor, Qt::Window | Qt::FramelessWindowHint), app_(app), editor_(editor), side_(app.editor.ActiveSide) {
    setObjectName(QStringLiteral("FrmGridLista"));
    setWindowTitle(QStringLiteral("Entrenamiento semanal"));
    // Closing, including through the Salir button's close(), destroys the window and every child
    // it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kListViewBackground));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    grid_ = new PlanGrid(QStringLiteral("GridLista"), this);
    grid_->setAccessibleName(listSideTitle(side_).trimmed());
    // One extra row for header row 0, so slot rows run from 1 to kListRows.
    grid_->applyFormat(listGridFormat(), kListRows + 1);
    for (int c = 0; c < 4; ++c) grid_->setColumnWidthTwips(c, kListColumnWidths[static_cast<std::size_t>(c)]);
    grid_->setRowHeightTwips(0, kHeaderHeight);
    // Columns 0 and 2 take the load colour and columns 1 and 3 stay white; only columns 1 and 3
    // later receive slot texts.
    for (int r = 1; r <= kListRows; ++r) {
        grid_->setRowHeightTwips(r, kListRowHeight);
        grid_->setCellText(r, 0, listDayName(r));
        grid_->setCellColour(r, 0, kLoadCellColour);
        grid_->setCellColour(r, 2, kLoadCellColour);
        grid_->setCellColour(r, 1, 0xFFFFFF);
        grid_->setCellColour(r, 3, 0xFFFFFF);
    }
    // Joins neighbouring equal day names in column 0, so one day spans all of its slot rows.
    grid_->mergeColumn(0);
    // Column 2 becomes a single cell spanning every slot row.
    grid_->setSpan(1, 2, kListRows, 1);
    grid_->verticalScrollBar()->setObjectName(QStringLiteral("GridListaScroll"));
    QFont small = grid_->font();
    small.setPointSizeF(8);
    grid_->setFont(small);

    chooser_ = new TypeChooser(QStringLiteral("Lista"), this);
    label1_ = new QLabel(listSideTitle(side_), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    labelSemana_ = new QLabel(this);
    labelSemana_->setObjectName(QStringLiteral("LabelSemana"));
    mesElegido_ = new QLabel(this);
    mesElegido_->setObjectName(QStringLiteral("MesElegido"));
    QFont bold = font();
    bold.setBold(true);
    for (QLabel* l : {label1_, labelSemana_, mesElegido_}) l->setFont(bold);

    atras_ = planButton(this, QStringLiteral("Atrás"), QStringLiteral("Semana anterior"),
                        style()->standardIcon(QStyle::SP_ArrowLeft));
    adelante_ = planButton(this, QStringLiteral("Adelante"), QStringLiteral("Semana siguiente"),
                           style()->standardIcon(QStyle::SP_ArrowRight));
    imprimir_ = planButton(this, QStringLiteral("Imprimir"), QStringLiteral("Guarda imagen de pantalla"),
                           planIcon(this, QStringLiteral("Imprimir"), QStyle::SP_DialogSaveButton));
    salir_ = planButton(this, QStringLiteral("Salir"), QStringLiteral("Salir"),
                        planIcon(this, QStringLiteral("Salir"), QStyle::SP_DialogCloseButton));

    auto* top = new QWidget(this);
    auto* bar = new QHBoxLayout(top);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(label1_);
    bar->addStretch();
    bar->addWidget(atras_);
    bar->addWidget(labelSemana_);
    bar->addSpacing(16);
    bar->addWidget(mesElegido_);
    bar->addWidget(adelante_);
    bar->addStretch();
    bar->addWidget(imprimir_);
    bar->addWidget(salir_);

    const int w = grid_->twipsToPixels(kWidth);
    const int h = grid_->twipsToPixels(kHeight);
    setFixedSize(w, h);
    top->setGeometry(0, 0, w, grid_->twipsToPixels(kGridTop));
    // The grid is as wide as 11750 twips of columns, plus both frame edges, plus the vertical
    // scroll bar, so the columns fit without horizontal scrolling.
    const int gridWidth = grid_->twipsToPixels(11750) + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    // Centred horizontally, it starts below the button bar and ends 6 pixels above the window's
    // bottom edge.
    grid_->setGeometry((w - gridWidth) / 2, grid_->twipsToPixels(kGridTop), gridWidth, h - grid_->twipsToPixels(kGridTop) - 6);

    connect(grid_, &PlanGrid::cellSelected, this, [this](int r, int c) { selectCell(r, c); });
    connect(grid_, &PlanGrid::cellOpened, this, [this] { openSlot(); });
    connect(chooser_, &TypeChooser::rowChosen, this, [this](int row) { chooseType(row); });
    connect(atras_, &QToolButton::clicked, this, [this] { stepWeek(-1); });
    connect(adelante_, &QToolButton::clicked, this, [this] { stepWeek(+1); });
    connect(salir_, &QToolButton::clicked, this, &QWidget::close);
    connect(imprimir_, &QToolButton::clicked, this, [this] { saveScreenSnapshot(this, QStringLiteral("Lista cargas")); });

    writeWeekTexts();
    // Starts with slot (1,1) as the remembered cell and paints it highlighted, matching what
    // selectCell would do.
    remembered_[0] = 1;
    remembered_[1] = 1;
    grid_->setCellColour(1, 1, kHighlightColour);
    RefreshListView();
    {
        const QSignalBlocker block(grid_);
        grid_->selectCell(1, 1);
    }
    // Centres on the editor's screen, or on the primary screen when there is no editor; with no
    // screen, the default position stays.
    if (const QScreen* screen = editor ? editor->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Only columns 1 and 3 are rewritten: entry [r-1][0] goes to column 1 and [r-1][1] to column 3.
// Day names and cell colours are left as they are.
void ListViewWindow::RefreshListView() {
    const Campaign& c = app_.stores.campaign;
    const ListViewCells cells = listViewCells(c, side_, c.CurrentMesocycle, c.CurrentWeek);
    for (int r = 1; r <= kListRows; ++r) {
        grid_->setCellText(r, 1, cells[static_cast<std::size_t>(r - 1)][0]);
        grid_->setCellText(r, 3, cells[static_cast<std::size_t>(r - 1)][1]);
    }
}

void ListViewWindow::writeWeekTexts() {
    const Campaign& c = app_.stores.campaign;
    labelSemana_->setText(weekIndexText(c.CurrentMesocycle, c.CurrentWeek));
    mesElegido_->setText(listWeekTitleText(c.CurrentMesocycle, c.CurrentWeek));
}

// Only the two slot columns count. The previous cell is repainted kVisitedColour, not white, and
// nothing resets that mark, so visited cells keep it for the window's lifetime, even across week
// changes.
void ListViewWindow::selectCell(int row, int column) {
    if (column != kListMorningColumn && column != kListAfternoonColumn) return;
    grid_->setCellColour(remembered_[0], remembered_[1], kVisitedColour);
    grid_->setCellColour(row, column, kHighlightColour);
    remembered_[0] = row;
    remembered_[1] = column;
    chooser_->hide();
    // The tooltip carries the whole slot text, so text cut off in the cell can still be read.
    grid_->setToolTip(grid_->cellText(row, column));
}

// The guard checks the grid's current column, while openListSlot acts on remembered_; the two
// agree because every change of current cell runs selectCell.
void ListViewWindow::openSlot() {
    const int column = grid_->currentIndex().column();
    if (column != kListMorningColumn && column != kListAfternoonColumn) return;
    const OpenDecision d = openListSlot(app_.stores.campaign, app_.editor, side_, remembered_[0], remembered_[1]);
    if (d.action == OpenAction::ShowChooser) {
        // An empty list of type names in the settings falls back to the default names.
        chooser_->fill(typeChooserRows(app_.stores.settings.TrainingTypeNames.isEmpty()
                                           ? defaultTrainingTypeNames()
                                           : app_.stores.settings.TrainingTypeNames,
                                       kListChooserSeparatorLength));
        const int chooserHeight = grid_->twipsToPixels(kListChooserHeight);
        // Clamps the top so the chooser's bottom edge stays inside the window. Example: with a
        // window 600 pixels high, a chooser 200 pixels high and a slot-based top of 450, the
        // chooser goes to 400.
        const int top = std::min(grid_->twipsToPixels(listChooserTop(remembered_[0])), height() - chooserHeight);
        chooser_->setGeometry(grid_->twipsToPixels(listChooserLeft(remembered_[1])), top,
                              chooser_->widthFor(grid_->twipsToPixels(kListChooserWidth)), chooserHeight);
        chooser_->show();
        chooser_->raise();
        // Preselects the first row and takes focus, so keys act on the chooser at once.
        chooser_->setCurrentRow(0);
        chooser_->setFocus();
    } else if (d.action == OpenAction::OpenEditor) {
        openUnitEditorFromPlan(app_, editor_, d.typeCode, this);
    }
}

void ListViewWindow::chooseType(int row) {
    const ChooseDecision d = chooseListType(app_.editor, row);
    // When both apply, the editor opens before the chooser is hidden and focus returns to the
    // grid.
    if (d.openEditor) openUnitEditorFromPlan(app_, editor_, d.typeCode, this);
    if (d.hideChooser) {
        chooser_->hide();
        grid_->setFocus();
    }
}

// Changes the stored current week, then refreshes labels and texts; the remembered cell and its
// highlight stay where they were.
void ListViewWindow::stepWeek(int delta) {
    stepCurrentWeek(app_.stores, delta);
    writeWeekTexts();
    RefreshListView();
}

}  // namespace trondavel
