/*
 * Builds a window with three ChartPanels for daily, load-curve and performance charts, placed over
 * one another; refresh shows only the panel that matches DailyCharts' view. Each button, check box
 * and the macrocycle chooser changes the DailyCharts state and then calls refresh, which also
 * enables or hides controls as the state says. placeControls places every control by hand from the
 * window's size in twips, at construction and on each resize. The load curve is also given the
 * chart's width in twips whenever it is computed.
 */
#include "charts/daily_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "charts/chart_panel.h"
#include "charts/chart_window_parts.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/main_window_rules.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// These are the starting and minimum window sizes, in twips.
constexpr int kStartWidth = 14400;  // twips
constexpr int kStartHeight = 10200;
constexpr int kMinimumWidth = 11500;
constexpr int kMinimumHeight = 8600;
const QColor kBackdrop(50, 200, 255);
// Each entry is 0xRRGGBB for QColor::fromRgb; entry i colours the legend line beside label i.
constexpr std::array<unsigned, 3> kLegendColours{0xFF0000, 0x0000FF, 0xFFFF00};

// Converts a length in pixels to twips at the screen's DPI, so window sizes can feed the twip
// formulas below.
double toTwips(int pixels) { return pixelsToTwips(pixels, screenDpi()); }

}  // namespace

DailyWindow::DailyWindow(AppContext& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("FrmGráficoMes"));
    setWindowTitle(QStringLiteral("Gráfico"));
    setAttribute(Qt::WA_DeleteOnClose);
    state_ = std::make_unique<DailyCharts>(app.stores);

    chart_ = new ChartPanel(QStringLiteral("Chart"), this);
    chartCargas_ = new ChartPanel(QStringLiteral("ChartCargas"), this);
    chartRendimiento_ = new ChartPanel(QStringLiteral("ChartRendimiento"), this);
    // The invalid plot colour leaves each plot area with the style's backdrop.
    for (ChartPanel* c : {chart_, chartCargas_, chartRendimiento_}) c->setColours(kBackdrop, QColor());

    botonRendimiento_ = new QPushButton(QStringLiteral("Gráfico de rendimiento"), this);
    botonRendimiento_->setObjectName(QStringLiteral("BotónRendimiento"));
    botonCargas_ = new QPushButton(QStringLiteral("Periodización de cargas"), this);
    botonCargas_->setObjectName(QStringLiteral("BotónCargas"));
    botonGrafico_ = new QPushButton(QStringLiteral("Gráfico de cargas"), this);
    botonGrafico_->setObjectName(QStringLiteral("BotónGráfico"));

    comboMacrociclo_ = new QComboBox(this);
    comboMacrociclo_->setObjectName(QStringLiteral("ComboMacrociclo"));
    comboMacrociclo_->setAccessibleName(QStringLiteral("Macrociclos"));
    comboMacrociclo_->setMinimumContentsLength(16);
    // The filter lets eventFilter see the chooser gain focus.
    comboMacrociclo_->installEventFilter(this);
    optionCampana_ = new QCheckBox(QStringLiteral("Por campaña"), this);
    optionCampana_->setObjectName(QStringLiteral("OptionCampaña"));
    const SideOptions sides = makeSideOptions(this);
    programmed_ = sides.programmed;
    realized_ = sides.realized;
    km_ = new QCheckBox(QStringLiteral("Kilómetros"), this);
    km_->setObjectName(QStringLiteral("ElepciónKm"));
    trimps_ = new QCheckBox(QStringLiteral("Trimps"), this);
    trimps_->setObjectName(QStringLiteral("ElepciónTrimps"));
    trimps_->setChecked(true);
    auto* figure = new QButtonGroup(this);  // the two boxes exclude each other
    figure->addButton(km_);
    figure->addButton(trimps_);

    imprimir_ = makeSnapshotButton(this, snapshot_stem::graficoRendimiento());
    ayuda_ = makeHelpButton(this, app, HelpTopic::GraficoCargas);
    salir_ = makeExitButton(this);

    for (std::size_t i = 0; i < 3; ++i) {
        lines_[i] = new QFrame(this);
        lines_[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        lines_[i]->setFrameShape(QFrame::NoFrame);
        lines_[i]->setAutoFillBackground(true);
        QPalette p = lines_[i]->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(kLegendColours[i]));
        lines_[i]->setPalette(p);
        // The legend must have at least three entries, because at() is indexed 0 to 2.
        labels_[i] = new QLabel(performanceLegend().at(static_cast<qsizetype>(i)), this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->adjustSize();
    }

    refillChooser(comboMacrociclo_, state_->macrocycleItems());

    // Every control changes the state, then the window shows it.
    const auto on = [this](QAbstractButton* button, auto change) {
        connect(button, &QAbstractButton::clicked, this, [this, change](bool checked) {
            change(checked);
            refresh();
        });
    };
    on(botonGrafico_, [this](bool) { state_->showDaily(); });
    on(botonCargas_, [this](bool) { state_->showLoadCurve(curveWidthTwips()); });
    on(botonRendimiento_, [this](bool) { state_->showPerformance(); });
    on(trimps_, [this](bool) { state_->chooseTrimps(true); });
    on(km_, [this](bool) { state_->chooseTrimps(false); });
    on(programmed_, [this](bool) { state_->chooseSide(PlanSide::Programmed, curveWidthTwips()); });
    on(realized_, [this](bool) { state_->chooseSide(PlanSide::Realized, curveWidthTwips()); });
    on(optionCampana_, [this](bool checked) {
        // Checking the box refills the chooser, selecting its first item, before the state
        // switches to the whole campaign. Unchecking leaves the chooser as it is.
        if (checked) refillChooser(comboMacrociclo_, state_->macrocycleItems());
        state_->setByCampaign(checked, curveWidthTwips());
    });
    // Using activated means only a user's pick changes the state, not a programmatic refill.
    connect(comboMacrociclo_, &QComboBox::activated, this, [this](int item) {
        state_->chooseMacrocycle(item, curveWidthTwips());
        refresh();
    });

    setMinimumSize(tw(kMinimumWidth), tw(kMinimumHeight));
    resize(tw(kStartWidth), tw(kStartHeight));
    centreOnScreen(this, parent);
    // Controls are placed directly from the size just set, because nothing has been shown yet.
    placeControls();
    // The window opens on programmed TRIMPS.
    IniciaGraficoTrimpsProgramado();
}

DailyWindow::~DailyWindow() = default;

// This is the load-curve panel's current pixel width in twips, given to every state call whose
// curve depends on width.
double DailyWindow::curveWidthTwips() const { return toTwips(chartCargas_->width()); }

void DailyWindow::IniciaGraficoTrimpsProgramado() {
    // setChecked emits no clicked, so the state is set by hand to match the boxes before refresh.
    programmed_->setChecked(true);
    trimps_->setChecked(true);
    state_->chooseTrimps(true);
    state_->chooseSide(PlanSide::Programmed, curveWidthTwips());
    refresh();
}

void DailyWindow::IniciaGraficoTrimpsRealizado() {
    // This is the same as the programmed start, but on the realized side.
    realized_->setChecked(true);
    trimps_->setChecked(true);
    state_->chooseTrimps(true);
    state_->chooseSide(PlanSide::Realized, curveWidthTwips());
    refresh();
}

void DailyWindow::refresh() {
    const DailyView view = state_->view();
    // Exactly one panel is visible, and only that one gets new data; the hidden ones keep their
    // last data.
    chart_->setVisible(view == DailyView::Daily);
    chartCargas_->setVisible(view == DailyView::LoadCurve);
    chartRendimiento_->setVisible(view == DailyView::Performance);
    switch (view) {
        case DailyView::Daily: chart_->setData(state_->daily()); break;
        case DailyView::LoadCurve: chartCargas_->setData(state_->curve()); break;
        case DailyView::Performance: chartRendimiento_->setData(state_->performance()); break;
    }
    km_->setEnabled(state_->checkBoxesEnabled());
    trimps_->setEnabled(state_->checkBoxesEnabled());
    optionCampana_->setEnabled(state_->spanControlsEnabled());
    comboMacrociclo_->setEnabled(state_->spanControlsEnabled());
    // The box reads checked only when the state spans the campaign and is not in macrocycle mode.
    // setChecked emits no clicked, so this does not feed back into the state.
    optionCampana_->setChecked(state_->byCampaign() && !state_->macrocycleMode());
    for (std::size_t i = 0; i < 3; ++i) {
        lines_[i]->setVisible(state_->legendVisible());
        labels_[i]->setVisible(state_->legendVisible());
    }
}

bool DailyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Choosing a macrocycle leaves the whole-campaign span.
    if (watched == comboMacrociclo_ && event->type() == QEvent::FocusIn && optionCampana_->isChecked()) {
        optionCampana_->setChecked(false);
        state_->setByCampaign(false, curveWidthTwips());
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void DailyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Placement is skipped while minimized; the next resize after the window is restored places
    // everything again.
    if (isMinimized()) return;
    placeControls();
    // Only the load curve depends on width, so only it is recomputed and redrawn, and only while
    // it is the current view.
    if (state_ && state_->view() == DailyView::LoadCurve) {
        state_->resized(curveWidthTwips());
        chartCargas_->setData(state_->curve());
    }
}

void DailyWindow::placeControls() {
    // Sizes in twips from the window's width W and height H.
    const double W = toTwips(width());
    const double H = toTwips(height());
    chart_->setGeometry(tw(400), tw(400), tw(W - 1000), tw(H - 2400));
    chartCargas_->setGeometry(0, 0, tw(W - 200), tw(H - 1800));
    chartRendimiento_->setGeometry(0, 0, tw(W - 200), tw(H - 1800));

    const int row = tw(H - 1700);
    for (QWidget* w : std::initializer_list<QWidget*>{comboMacrociclo_, optionCampana_, programmed_, realized_, km_, trimps_})
        w->adjustSize();
    // The chooser is centred on x = 400 + (W - 1000) / 2 + 900 twips, which is 8000 when W =
    // 14400. Half its pixel width is then subtracted.
    const int comboLeft = tw(400 + (W - 1000) / 2 + 900) - comboMacrociclo_->width() / 2;
    comboMacrociclo_->move(comboLeft, row);
    // The side options go to the right of the chooser, and campaign, TRIMPS and km go to its left,
    // each placed against the one before.
    programmed_->move(comboMacrociclo_->geometry().right() + tw(300), row);
    realized_->move(programmed_->geometry().right() + tw(250), row);
    optionCampana_->move(comboLeft - tw(250) - optionCampana_->width(), row);
    trimps_->move(optionCampana_->x() - trimps_->width(), row);
    km_->move(trimps_->x() - km_->width(), row);

    const int buttonRow = tw(H - 1300);
    for (QToolButton* b : {imprimir_, ayuda_, salir_}) b->adjustSize();
    // The tool buttons are right-aligned from salir at W - 1200, each next one touching the one to
    // its right.
    salir_->move(tw(W - 1200), buttonRow);
    ayuda_->move(salir_->x() - ayuda_->width(), buttonRow);
    imprimir_->move(ayuda_->x() - imprimir_->width(), buttonRow);

    int buttonWidth = 0;
    // The three push buttons share the widest size hint. They step right from the performance
    // chart's left edge by that width plus gaps of 660, 800 and 940 twips.
    for (QPushButton* b : {botonRendimiento_, botonCargas_, botonGrafico_}) buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    for (QPushButton* b : {botonRendimiento_, botonCargas_, botonGrafico_}) b->resize(buttonWidth, b->sizeHint().height());
    const int left = chartRendimiento_->x();
    botonRendimiento_->move(left + tw(660), buttonRow);
    botonCargas_->move(left + buttonWidth + tw(800), buttonRow);
    botonGrafico_->move(left + 2 * buttonWidth + tw(940), buttonRow);

    // The legend sits 1500 twips right of the third button's width. Its lines are 3 pixels high,
    // and each label is 500 twips to the right and 100 twips above its line.
    const int legendLeft = left + 3 * buttonWidth + tw(1500);
    const std::array<double, 3> tops{H - 1230, H - 1000, H - 770};
    for (std::size_t i = 0; i < 3; ++i) {
        lines_[i]->setGeometry(legendLeft, tw(tops[i]), tw(245), 3);
        labels_[i]->move(legendLeft + tw(500), tw(tops[i] - 100));
    }
}

}  // namespace trondavel
