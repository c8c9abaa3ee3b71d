/*
 * Builds the Gráficos window: a chart area with back and forward arrows, a table of hours per
 * level, and a panel of radio options and three choosers, all driving a TimeCharts state. Each
 * control hands its choice to TimeCharts and passes the returned bool to display, which redraws
 * only on true. activated runs once in the constructor and again whenever ReturnWatch reports a
 * return from another window. The sink and the state are owned through unique_ptr, and every
 * widget is a Qt child of the window.
 */
#include "charts/charts_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/chart_panel.h"
#include "charts/chart_window_parts.h"
#include "plan/plan_grid.h"
#include "plan/plan_icons.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// Sizes are in twips. The chart area holds the 5750-twip chart, a 150-twip gap and the 420-twip
// arrow row, 6320 twips in all.
constexpr int kChartAreaWidth = 11900;  // twips
constexpr int kChartHeight = 5750;
constexpr int kArrowTop = 5860;
constexpr int kArrowSize = 420;

// Messages of the window's rules go to the message boxes of the program.
class DialogSink : public MessageSink {
public:
    // Passes every message from TimeCharts to the program's message boxes unchanged.
    void message(MessageIcon icon, const QString& title, const QString& text) override {
        dialogs().message(icon, title, text);
    }
};

QLabel* heading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    // font() gives a const reference, so a bold copy is set back.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

ChartsWindow::ChartsWindow(AppContext& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), sink_(std::make_unique<DialogSink>()) {
    setObjectName(QStringLiteral("FrmGráfico"));
    setWindowTitle(QStringLiteral("Gráficos"));
    // Closing deletes the window, so the next opening builds it anew.
    setAttribute(Qt::WA_DeleteOnClose);

    // Opening: the current session of both sides is recomputed first.
    recomputeCurrentSessions(app.stores, app.editor);
    // This must stay after the recomputation above, which is the first step of opening.
    state_ = std::make_unique<TimeCharts>(app.stores, *sink_);

    chartArea_ = new QWidget(this);
    chartArea_->setFixedSize(tw(kChartAreaWidth), tw(kChartHeight + 150 + kArrowSize));
    chart_ = new ChartPanel(QStringLiteral("Gráfico"), chartArea_);
    chart_->setColours(QColor(50, 200, 255), QColor(200, 200, 0));
    // This is the starting chart width; display changes it whenever a chart reports a positive
    // widthTwips.
    chart_->setGeometry(0, 0, tw(11880), tw(kChartHeight));
    // The arrows are children of chartArea_ with no layout, so placeArrows positions them by hand.
    atras_ = planButton(chartArea_, QStringLiteral("Atras"), QStringLiteral("Anterior"),
                        style()->standardIcon(QStyle::SP_ArrowLeft));
    adelante_ = planButton(chartArea_, QStringLiteral("Adelante"), QStringLiteral("Siguiente"),
                           style()->standardIcon(QStyle::SP_ArrowRight));

    // The level table and the window's buttons on the right.
    labelMensual_ = heading(this, state_->levelTableCaption());
    labelMensual_->setObjectName(QStringLiteral("LabelMensual"));
    grid1_ = new PlanGrid(QStringLiteral("Grid1"), this);
    grid1_->setAccessibleName(QStringLiteral("Minutos por nivel"));
    grid1_->setColumnCount(2);
    // Row 0 holds the headers and rows 1 to kLevels hold the levels, so the row count must stay
    // kLevels + 1.
    grid1_->setRowCount(8);
    grid1_->setColumnWidthTwips(0, 1365);
    grid1_->setColumnWidthTwips(1, 850);
    grid1_->setRowHeightTwips(0, 350);
    grid1_->setCellText(0, 0, QStringLiteral("CATEGORÍA"));
    grid1_->setCellText(0, 1, QStringLiteral(" Horas"));
    for (int level = 1; level <= kLevels; ++level) {
        grid1_->setRowHeightTwips(level, 285);
        grid1_->setCellText(level, 0, levelSeriesNames().at(level - 1));
        grid1_->setCellColour(level, 0, levelSeriesColour(level));
        if (level == 1 || level == 3 || level == 7) grid1_->item(level, 0)->setForeground(Qt::white);
        // The hours column starts empty; display fills it from levelTable.
        grid1_->setCellText(level, 1, QString());
        grid1_->item(level, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // This comes after every width and height is set, because fitGridToCells sums them.
    fitGridToCells(grid1_);
    auto* imprimir = makeSnapshotButton(this, snapshot_stem::grafico());
    auto* ayuda = makeHelpButton(this, app, HelpTopic::Graficos);
    auto* salir = makeExitButton(this);

    // The option panel: every option button in one group.
    options_ = new QButtonGroup(this);
    // Each button is named after its chart and joins the one exclusive group. It is kept in
    // optionButtons_ so activated can check S2 by key, and a click asks the state to draw that
    // chart.
    auto option = [this](TimeChart c, const QString& caption) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(timeChartOption(c));
        options_->addButton(b);
        optionButtons_[c] = b;
        connect(b, &QRadioButton::clicked, this, [this, c] { optionClicked(c); });
        return b;
    };
    auto* tiempo = new QGroupBox(QStringLiteral("Tiempo por niveles"), this);
    auto* tiempoGrid = new QGridLayout(tiempo);
    tiempoGrid->addWidget(heading(tiempo, QStringLiteral("SEMANAL")), 0, 0);
    tiempoGrid->addWidget(heading(tiempo, QStringLiteral("MENSUAL")), 0, 1);
    tiempoGrid->addWidget(option(TimeChart::W1, QStringLiteral("Programado")), 1, 0);
    tiempoGrid->addWidget(option(TimeChart::W2, QStringLiteral("Realizado")), 2, 0);
    tiempoGrid->addWidget(option(TimeChart::W3, QStringLiteral("Diferencia")), 3, 0);
    tiempoGrid->addWidget(option(TimeChart::M1, QStringLiteral("Programado")), 1, 1);
    tiempoGrid->addWidget(option(TimeChart::M2, QStringLiteral("Realizado")), 2, 1);
    tiempoGrid->addWidget(option(TimeChart::M3, QStringLiteral("Diferencia")), 3, 1);
    // The stretch on the empty row 4 keeps the three option rows at the top, since the season box
    // beside it has four.
    tiempoGrid->setRowStretch(4, 1);

    auto* temporada = new QGroupBox(QStringLiteral("Por temporada"), this);
    auto* temporadaGrid = new QGridLayout(temporada);
    temporadaGrid->addWidget(heading(temporada, QStringLiteral("KM")), 0, 0);
    temporadaGrid->addWidget(heading(temporada, QStringLiteral("TRIMPS")), 0, 1);
    temporadaGrid->addWidget(option(TimeChart::S1, QStringLiteral("Dia")), 1, 0);
    temporadaGrid->addWidget(option(TimeChart::S3, QStringLiteral("Semana")), 2, 0);
    temporadaGrid->addWidget(option(TimeChart::S5, QStringLiteral("Mes")), 3, 0);
    temporadaGrid->addWidget(option(TimeChart::S7, QStringLiteral("Diferencia")), 4, 0);
    temporadaGrid->addWidget(option(TimeChart::S2, QStringLiteral("Dia")), 1, 1);
    temporadaGrid->addWidget(option(TimeChart::S4, QStringLiteral("Semana")), 2, 1);
    temporadaGrid->addWidget(option(TimeChart::S6, QStringLiteral("Mes")), 3, 1);
    temporadaGrid->addWidget(option(TimeChart::S8, QStringLiteral("Diferencia")), 4, 1);

    auto* meses = new QGroupBox(QStringLiteral("Meses por niveles"), this);
    auto* mesesGrid = new QGridLayout(meses);
    mesesGrid->addWidget(option(TimeChart::R1, QStringLiteral("Programado")), 0, 0);
    mesesGrid->addWidget(option(TimeChart::R2, QStringLiteral("Realizado")), 0, 1);
    auto* macroLabel = heading(meses, QStringLiteral("MACROCICLOS"));
    comboMacrociclo_ = new QComboBox(meses);
    comboMacrociclo_->setObjectName(QStringLiteral("ComboMacrociclo"));
    comboMacrociclo_->setAccessibleName(QStringLiteral("Macrociclos"));
    combo1_ = new QComboBox(meses);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setAccessibleName(QStringLiteral("Desde:"));
    combo2_ = new QComboBox(meses);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setAccessibleName(QStringLiteral("Hasta:"));
    // The & gives Alt+D and Alt+H mnemonics, and setBuddy sends that focus to the matching
    // chooser.
    auto* desde = new QLabel(QStringLiteral("&Desde:"), meses);
    desde->setBuddy(combo1_);
    auto* hasta = new QLabel(QStringLiteral("&Hasta:"), meses);
    hasta->setBuddy(combo2_);
    macroLabel->setBuddy(comboMacrociclo_);
    mesesGrid->addWidget(macroLabel, 1, 0, 1, 2);
    mesesGrid->addWidget(comboMacrociclo_, 2, 0, 1, 2);
    mesesGrid->addWidget(desde, 3, 0);
    mesesGrid->addWidget(combo1_, 3, 1);
    mesesGrid->addWidget(hasta, 4, 0);
    mesesGrid->addWidget(combo2_, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imprimir);
    buttons->addWidget(ayuda);
    buttons->addWidget(salir);
    auto* right = new QVBoxLayout;
    right->addWidget(labelMensual_);
    right->addWidget(grid1_);
    right->addStretch();
    right->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addWidget(chartArea_);
    top->addLayout(right);
    auto* panel = new QHBoxLayout;
    panel->addWidget(tiempo);
    panel->addWidget(temporada);
    panel->addWidget(meses);
    panel->addStretch();
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(panel);
    // With SetFixedSize the window takes its layout's size hint and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(atras_, &QToolButton::clicked, this, [this] { display(state_->back()); });
    connect(adelante_, &QToolButton::clicked, this, [this] { display(state_->forward()); });
    // These handlers connect to activated, so only choices made by the user draw a chart.
    // refillChooser's own index changes do not.
    connect(comboMacrociclo_, &QComboBox::activated, this, [this](int item) { display(state_->chooseMacrocycle(item)); });
    connect(combo1_, &QComboBox::activated, this, [this](int item) { display(state_->chooseFirstMonth(item)); });
    connect(combo2_, &QComboBox::activated, this, [this](int item) { display(state_->chooseLastMonth(item)); });

    // activated runs before adjustSize so the caption and choosers hold real text when the size is
    // computed; centring then uses that final size.
    activated();
    adjustSize();
    centreOnScreen(this, parent);
}

ChartsWindow::~ChartsWindow() = default;

// Both month choosers get the same list, and each refill selects its first item without emitting
// signals.
void ChartsWindow::fillChoosers() {
    refillChooser(comboMacrociclo_, state_->macrocycleItems());
    refillChooser(combo1_, TimeCharts::monthItems());
    refillChooser(combo2_, TimeCharts::monthItems());
}

// setChecked on S2 emits no clicked, so it does not call draw. display(true) forces a redraw of
// whatever chart activate left in the state.
void ChartsWindow::activated() {
    fillChoosers();
    state_->activate();
    optionButtons_.at(TimeChart::S2)->setChecked(true);
    display(true);
}

void ChartsWindow::optionClicked(TimeChart c) { display(state_->draw(c)); }

// A false result leaves everything as it was.
void ChartsWindow::display(bool drawn) {
    if (!drawn) return;
    const ChartData& data = state_->chart();
    // A widthTwips of zero or less keeps the current chart width.
    if (data.widthTwips > 0) chart_->setGeometry(0, 0, tw(data.widthTwips), tw(kChartHeight));
    chart_->setData(data);
    // The arrows move only when the state reports a shown chart.
    if (state_->shown()) placeArrows(arrowPlacement(*state_->shown()));
    // Level n reads levelTable entry n - 1, so the table must hold at least kLevels entries in
    // level order.
    for (int level = 1; level <= kLevels; ++level)
        grid1_->setCellText(level, 1, state_->levelTable()[static_cast<std::size_t>(level - 1)]);
    labelMensual_->setText(state_->levelTableCaption());
}

// Weekly and Mesocycle place both arrows and show them. Hidden hides them and returns before the
// show. Unchanged leaves both their position and their visibility alone.
void ChartsWindow::placeArrows(ArrowPlacement placement) {
    const int size = tw(kArrowSize);
    switch (placement) {
        case ArrowPlacement::Weekly:
            atras_->setGeometry(tw(4600), tw(kArrowTop), size, size);
            adelante_->setGeometry(tw(5700), tw(kArrowTop), size, size);
            break;
        case ArrowPlacement::Mesocycle:
            atras_->setGeometry(tw(3175), tw(kArrowTop), size, size);
            adelante_->setGeometry(tw(3760), tw(kArrowTop), size, size);
            break;
        case ArrowPlacement::Hidden:
            atras_->hide();
            adelante_->hide();
            return;
        case ArrowPlacement::Unchanged: return;
    }
    atras_->show();
    adelante_->show();
}

bool ChartsWindow::event(QEvent* e) {
    // A return refreshes the window first, and the event still goes on to the base handler.
    if (returnWatch_.returned(e)) activated();
    return QWidget::event(e);
}

}  // namespace trondavel
