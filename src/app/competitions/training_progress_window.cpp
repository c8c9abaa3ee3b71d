/*
 * Builds a top-level window, deleted when closed, that shows the marked training runs in a
 * PlanGrid and their progress index in an IndexChart, with buttons for a screen snapshot and for
 * leaving. The constructor lays out the grid, a formula label, the chart and the buttons, calls
 * load, and only then sizes the window and centres it on its screen. load takes trainingProgress
 * from the campaign and athlete stores with the regional number style, fills the grid from that
 * and hands the points, labels and axis range to the chart.
 */
#include "competitions/training_progress_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "competitions/index_chart.h"
#include "competitions/local_style.h"
#include "competitions/progress_charts.h"
#include "plan/plan_grid.h"
#include "printing/snapshot.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "units/unit_dialog.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {
// Widths in twips of the nine grid columns, in column order.
constexpr int kColumnWidths[9] = {400, 600, 2000, 1000, 1000, 800, 700, 800, 800};
constexpr int kRowHeight = 250;
}  // namespace

TrainingProgressWindow::TrainingProgressWindow(AppContext& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("FrmCarreras"));
    setWindowTitle(trainingWindowCaption());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);

    grid_ = new PlanGrid(QStringLiteral("GridCarreras"), this);
    grid_->setAccessibleName(QStringLiteral("Carreras marcadas para la gráfica de progreso"));
    // Row 0 is the heading; rows 1 to kTrainingRows hold runs.
    grid_->applyFormat(trainingGridFormat(), kTrainingRows + 1);
    for (int c = 0; c < 9; ++c) grid_->setColumnWidthTwips(c, kColumnWidths[c]);
    for (int r = 0; r <= kTrainingRows; ++r) grid_->setRowHeightTwips(r, kRowHeight);
    int width = 0;
    for (int c = 0; c < 9; ++c) width += grid_->columnWidth(c);
    // The sum of all column widths, both frame edges and 20 pixels of room, so the nine columns
    // fit at their set widths.
    grid_->setMinimumWidth(width + 2 * grid_->frameWidth() + 20);
    // Eleven rows of 250 twips at the least.
    grid_->setMinimumHeight(grid_->twipsToPixels(11 * kRowHeight));
    // The grid and the chart share extra height 2 to 3.
    outer->addWidget(grid_, 2);

    auto* formula = namedLabel(QStringLiteral("LabelFórmula"), trainingFormulaText(), this);
    formula->setAlignment(Qt::AlignCenter);
    QFont bold = formula->font();
    bold.setBold(true);
    formula->setFont(bold);
    outer->addWidget(formula);

    chart_ = new IndexChart(QStringLiteral("Gráfico"), QStringLiteral("Índice de progreso de los entrenamientos"),
                            0xC8C800, this);
    chart_->setMinimumHeight(tw(3200));
    outer->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* snapshot = namedButton(QStringLiteral("Imprimir"), QStringLiteral("&Guarda imagen de pantalla"), this);
    snapshot->setToolTip(QStringLiteral("Guarda imagen de pantalla"));
    auto* leave = namedButton(QStringLiteral("Salir"), QStringLiteral("&Salir"), this);
    buttons->addWidget(snapshot);
    buttons->addWidget(leave);
    outer->addLayout(buttons);
    connect(snapshot, &QPushButton::clicked, this, [this] { saveScreenSnapshot(this, snapshot_stem::progresos()); });
    connect(leave, &QPushButton::clicked, this, &QWidget::close);

    load();
    // Uses the parent's screen when there is a parent, otherwise the primary screen.
    const QRect area = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Both sides are capped to the available area, so the window never starts larger than the
    // screen.
    resize(std::min(sizeHint().width() + 20, area.width()), std::min(tw(10500), area.height()));
    move(area.center() - rect().center());
}

void TrainingProgressWindow::load() {
    const TrainingProgress p = trainingProgress(app_.stores.campaign, app_.stores.athlete, localNumberStyle());
    // Rows beyond p.rows are blanked, which clears what an earlier load left there.
    for (int r = 1; r <= kTrainingRows; ++r)
        for (int c = 0; c < 9; ++c)
            grid_->setCellText(r, c, r <= static_cast<int>(p.rows.size()) ? p.rows[static_cast<std::size_t>(r - 1)].cells[c]
                                                                           : QString());
    chart_->setPoints(p.points, p.labels, p.axisMinimum, p.axisMaximum);
    // Bar values are printed only with ten rows or fewer; with more the bars get too narrow for
    // them.
    chart_->setValueLabelsVisible(p.rows.size() <= 10);
}

}  // namespace trondavel
