/*
 * Shows a summary of the campaign: time or kilometres per level and mesocycle, TRIMPS per week and
 * mesocycle, one line per campaign, and a chart. Choices cover the measure, the plan side, and a
 * single macrocycle or the whole campaign. The CampaignSummaryView state keeps these choices and
 * produces every table, line and chart; the window passes each click to it, then repaints with
 * showTables or showChart. Choices that change the tables are ignored while campaignReady is
 * false. The window refreshes itself through activated() each time ReturnWatch reports that it has
 * become active again.
 */
#include "charts/summary_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/chart_panel.h"
#include "charts/chart_window_parts.h"
#include "plan/plan_grid.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/main_window_rules.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// This is the height in twips of every data row. The header row of the campaign lines uses
// kCampaignLinesHeaderTwips instead.
constexpr int kRowTwips = 255;
constexpr int kLinesRows = 6;  // rows of the campaign lines shown without scrolling

QLabel* heading(QWidget* parent, const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Falls back to '.' when the locale gives an empty separator. Only the first character is passed
// on to the state.
QChar localDecimalPoint() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// A grid with the summary's fixed texts, exactly as large as its cells.
PlanGrid* summaryGrid(QWidget* parent, const QString& objectName, const QString& accessibleName, const QString& format,
                      int rows, const QStringList& categories, bool levelColours) {
    auto* grid = new PlanGrid(objectName, parent);
    grid->setAccessibleName(accessibleName);
    grid->applyFormat(format, rows);
    for (int c = 0; c < kSummaryColumns; ++c) grid->setColumnWidthTwips(c, summaryColumnTwips(c));
    for (int r = 0; r < rows; ++r) grid->setRowHeightTwips(r, kRowTwips);
    // Row r takes categories[r-1], so categories needs at least rows-1 entries. Row 0 is the
    // heading that comes from the format.
    for (int r = 1; r < rows; ++r) {
        grid->setCellText(r, 1, categories.at(r - 1));
        // When levelColours is set, rows 1 to kLevels get their level colour in column 1. Of
        // these, rows 1, 3 and 7 also get white text.
        if (levelColours && r <= kLevels) {
            grid->setCellColour(r, 1, workCategoryColour(r));
            if (r == 1 || r == 3 || r == 7) grid->item(r, 1)->setForeground(Qt::white);
        }
    }
    fitGridToCells(grid);
    return grid;
}

}  // namespace

SummaryWindow::SummaryWindow(AppContext& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("FrmResumen"));
    setWindowTitle(QStringLiteral("Resumen"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The state sees every store and the local decimal separator. The grids built below are filled
    // from it at the end of the constructor.
    state_ = std::make_unique<CampaignSummaryView>(app.stores, localDecimalPoint());

    gridTrabajo_ = summaryGrid(this, QStringLiteral("GridTrabajo"), QStringLiteral("Trabajo por nivel y mesociclo"),
                               workGridFormat(), kWorkRows, workCategories(), true);
    gridFuerza_ = summaryGrid(this, QStringLiteral("GridFuerza"), QStringLiteral("TRIMPS por semana y mesociclo"),
                              trimpsGridFormat(), kTrimpsRows, trimpsCategories(), false);

    flexAno_ = new PlanGrid(QStringLiteral("FlexAño"), this);
    flexAno_->setAccessibleName(QStringLiteral("Campañas"));
    {
        // The fixed size is built up from the classic widths. The width is both frames, a vertical
        // scroll bar, 30 pixels of slack and each column's twip width. The height fits the header
        // plus kLinesRows rows, so any further lines must be scrolled to.
        int w = 2 * flexAno_->frameWidth() + flexAno_->verticalScrollBar()->sizeHint().width() + 30;
        for (int twips : kCampaignLineTwips) w += tw(twips);
        flexAno_->setFixedSize(w, 2 * flexAno_->frameWidth() + tw(kCampaignLinesHeaderTwips) + kLinesRows * tw(kRowTwips));
    }

    chart_ = new ChartPanel(QStringLiteral("ChartResumen"), this);
    chart_->setFixedSize(tw(7600), tw(3900));
    leyenda_ = new QLineEdit(this);
    leyenda_->setObjectName(QStringLiteral("TextLeyenda"));
    leyenda_->setAccessibleName(QStringLiteral("Leyenda del gráfico"));
    leyenda_->setReadOnly(true);
    leyenda_->setAlignment(Qt::AlignCenter);
    auto* fuerza = new QPushButton(QStringLiteral("&Trimps"), this);
    fuerza->setObjectName(QStringLiteral("BotónFuerza"));
    auto* trabajo = new QPushButton(QStringLiteral("&Km."), this);
    trabajo->setObjectName(QStringLiteral("BotónTrabajo"));

    optionTiempo_ = new QCheckBox(QStringLiteral("Tiempo"), this);
    optionTiempo_->setObjectName(QStringLiteral("OptionTiempo"));
    optionKm_ = new QCheckBox(QStringLiteral("Kilómetros"), this);
    optionKm_->setObjectName(QStringLiteral("OptionKm"));
    optionTiempo_->setChecked(true);
    // An exclusive QButtonGroup makes the two checkboxes a choice of one. Clicking the box that is
    // already checked leaves it checked.
    auto* figure = new QButtonGroup(this);  // one of the two
    figure->addButton(optionTiempo_);
    figure->addButton(optionKm_);
    optionCampana_ = new QCheckBox(QStringLiteral("Por campaña"), this);
    optionCampana_->setObjectName(QStringLiteral("OptionCampaña"));
    // The window starts in by-campaign mode. showTables later sets this box from the state's
    // byCampaign(), so the state decides what it finally shows.
    optionCampana_->setChecked(true);
    comboMacrociclo_ = new QComboBox(this);
    comboMacrociclo_->setObjectName(QStringLiteral("ComboMacrociclo"));
    comboMacrociclo_->setAccessibleName(QStringLiteral("Macrociclos"));
    comboMacrociclo_->setMinimumContentsLength(16);
    const SideOptions sides = makeSideOptions(this);
    programmed_ = sides.programmed;
    realized_ = sides.realized;

    auto* imprimir = makeSnapshotButton(this, snapshot_stem::resumen());
    auto* ayuda = makeHelpButton(this, app, HelpTopic::Resumen);
    auto* salir = makeExitButton(this);
    // Captioned icon buttons: "Guardar", "Ayuda", "Salir".
    imprimir->setText(QStringLiteral("Guardar"));
    ayuda->setText(QStringLiteral("Ayuda"));
    salir->setText(QStringLiteral("Salir"));
    for (QToolButton* b : {imprimir, ayuda, salir}) b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Layout: the two tables with their choices on the right; under them the
    // chart, the campaign lines and the buttons.
    auto* choices = new QVBoxLayout;
    choices->addWidget(optionTiempo_);
    choices->addWidget(optionKm_);
    choices->addSpacing(6);
    choices->addWidget(optionCampana_);
    choices->addWidget(comboMacrociclo_);
    choices->addSpacing(6);
    choices->addWidget(programmed_);
    choices->addWidget(realized_);
    choices->addStretch();
    auto* tables = new QVBoxLayout;
    tables->addWidget(gridTrabajo_);
    tables->addWidget(heading(this, QStringLiteral("Label2"), QStringLiteral("IMPULSO DE ENTRENAMIENTO (TRIMPS)")));
    tables->addWidget(gridFuerza_);
    auto* upper = new QHBoxLayout;
    upper->addLayout(tables);
    upper->addLayout(choices);

    auto* chartButtons = new QHBoxLayout;
    chartButtons->addWidget(leyenda_, 1);
    chartButtons->addWidget(fuerza);
    chartButtons->addWidget(trabajo);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(chart_);
    chartColumn->addLayout(chartButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imprimir);
    buttons->addWidget(ayuda);
    buttons->addWidget(salir);
    auto* linesColumn = new QVBoxLayout;
    linesColumn->addWidget(flexAno_);
    linesColumn->addStretch();
    linesColumn->addLayout(buttons);
    auto* lower = new QHBoxLayout;
    lower->addLayout(chartColumn);
    lower->addSpacing(12);
    lower->addLayout(linesColumn);
    lower->addStretch();

    auto* title = heading(this, QStringLiteral("Título"), QStringLiteral("INFORME RESUMEN DE TRABAJO Y FUERZA"));
    title->setAlignment(Qt::AlignCenter);
    auto* main = new QVBoxLayout(this);
    main->addWidget(title);
    main->addLayout(upper);
    main->addLayout(lower);
    // The window takes its layout's size hint and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Each of these handlers tells the state about the change and then redraws only the tables.
    // The chart stays as it is until one of the chart buttons is pressed.
    connect(optionTiempo_, &QCheckBox::clicked, this, [this] {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        state_->chooseTime();
        showTables();
    });
    connect(optionKm_, &QCheckBox::clicked, this, [this] {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        state_->chooseKm();
        showTables();
    });
    connect(programmed_, &QRadioButton::clicked, this, [this] {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        state_->chooseSide(PlanSide::Programmed);
        showTables();
    });
    connect(realized_, &QRadioButton::clicked, this, [this] {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        state_->chooseSide(PlanSide::Realized);
        showTables();
    });
    connect(optionCampana_, &QCheckBox::clicked, this, [this](bool checked) {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        if (!checked) return;  // clearing it does nothing
        // The combo is refilled before the state switches back to the whole campaign.
        fillMacrocycles();
        state_->checkByCampaign();
        showTables();
    });
    // The combo's row index is passed to the state as the macrocycle. activated fires even when
    // the user picks the same item again, so the tables are rewritten in that case too.
    connect(comboMacrociclo_, &QComboBox::activated, this, [this](int item) {
        if (!campaignReady(app_)) return;  // another campaign is on its way in
        state_->chooseMacrocycle(item);
        showTables();
    });
    // The chart buttons skip the campaignReady check and change only the chart and its legend.
    connect(fuerza, &QPushButton::clicked, this, [this] {
        state_->chartTrimps(true);
        showChart();
    });
    connect(trabajo, &QPushButton::clicked, this, [this] {
        state_->chartTrimps(false);
        showChart();
    });

    // The first fill runs in this order: combo items, then tables, then chart, all from the
    // state's starting choices.
    fillMacrocycles();
    showTables();
    showChart();
    adjustSize();
    centreOnScreen(this, parent);
}

SummaryWindow::~SummaryWindow() = default;

void SummaryWindow::fillMacrocycles() { refillChooser(comboMacrociclo_, state_->macrocycleItems()); }

void SummaryWindow::activated() {
    // Nothing happens while a campaign is still loading or when the state lists no macrocycles.
    // Otherwise the combo is refilled before state_->activate() and the redraw.
    if (!campaignReady(app_) || state_->macrocycleItems().isEmpty()) return;
    fillMacrocycles();
    state_->activate();
    showTables();
}

// Writes columns 2 to kSummaryTotalColumn of rows 1 to table.rows; column 1 keeps the category
// text and colour that summaryGrid gave it. A cell without a colour is painted white, so colours
// from an earlier choice do not linger.
void SummaryWindow::writeTable(PlanGrid* grid, const SummaryTable& table) {
    grid->setUpdatesEnabled(false);
    for (int r = 1; r <= table.rows; ++r)
        for (int c = 2; c <= kSummaryTotalColumn; ++c) {
            const SummaryCell& cell = table.at(r, c);
            grid->setCellText(r, c, cell.text);
            grid->setCellColour(r, c, cell.colour.value_or(0xFFFFFF));
        }
    grid->setUpdatesEnabled(true);
}

void SummaryWindow::showTables() {
    writeTable(gridTrabajo_, state_->work().table);
    writeTable(gridFuerza_, state_->trimps());
    // The checkbox follows the state's byCampaign() on every redraw. After a click that clears it,
    // which the handler ignores, it shows the state again at the next redraw.
    optionCampana_->setChecked(state_->byCampaign());
    const auto& lines = state_->lines();
    // The grid is reformatted each time with one row per campaign line plus the header, so its row
    // count follows lines.size(). With no lines, only the header remains.
    flexAno_->applyFormat(campaignLinesFormat(), static_cast<int>(lines.size()) + 1);
    flexAno_->setRowHeightTwips(0, kCampaignLinesHeaderTwips);
    for (int r = 1; r <= static_cast<int>(lines.size()); ++r) {
        flexAno_->setRowHeightTwips(r, kRowTwips);
        // Each line supplies four texts, one for each of columns 0 to 3.
        for (int c = 0; c < 4; ++c) flexAno_->setCellText(r, c, lines[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
    }
    // The classic widths, wider where a name or a figure needs it.
    const QFontMetrics metrics(flexAno_->font());
    // Each column gets the larger of its classic twip width and its widest text plus 10 pixels.
    // For example, a classic 60 px column holding a 75 px name becomes 85 px.
    for (int c = 0; c < 4; ++c) {
        int width = tw(kCampaignLineTwips[static_cast<std::size_t>(c)]);
        for (int r = 1; r <= static_cast<int>(lines.size()); ++r)
            width = std::max(width, metrics.horizontalAdvance(flexAno_->cellText(r, c)) + 10);
        flexAno_->setColumnWidth(c, width);
    }
}

void SummaryWindow::showChart() {
    // The chart data and legend come from the state's current chart choice, which chartTrimps
    // sets.
    chart_->setData(state_->chart());
    leyenda_->setText(state_->legendText());
}

bool SummaryWindow::event(QEvent* e) {
    // ReturnWatch decides from the event whether the window has come back to being active. The
    // event is passed on to QWidget either way.
    if (returnWatch_.returned(e)) activated();
    return QWidget::event(e);
}

}  // namespace trondavel
