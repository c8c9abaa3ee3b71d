/*
 * Builds the modal progressive-test dialog around a TestEditor that holds the rules and the state,
 * and keeps the widgets a copy of that editor's state. Widget signals become editor calls. Calls
 * that return an Outcome go through run, which first copies the whole editor state into the
 * widgets with sync, then shows the outcome's messages and moves the focus. Typing into a field
 * only passes its text to the editor; leaving the field or pressing Enter commits it. The closing_
 * flag stops those commits once done has started. Heart rates typed into the stage table come in
 * through storeHeartRate.
 */
#include "athlete/test_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "athlete/athlete_widgets.h"
#include "athlete/stage_grid.h"
#include "athlete/test_chart.h"
#include "plan/plan_icons.h"
#include "printing/snapshot.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/principal.h"
#include "units/unit_dialog.h"
#include "widgets/time_entry.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// Background of the time columns of the stage table and of every cell of the level table.
const QColor kTimeColour(255, 192, 128);
// Background of all four cells of the two stage rows picked out in buildGrids.
const QColor kVo2StageColour(255, 128, 128);

// Writes only when the text differs, and does nothing for a cell with no item.
void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item && item->text() != text) item->setText(text);
}

// Fixed size that shows every row and column without scrolling.
void fitToContents(QTableWidget* grid) {
    // Width is the row header, every column and the frame on both sides. The height below adds the
    // header's minimum height when one is set, else its size hint, to every row's height and the
    // frame.
    int w = grid->verticalHeader()->sizeHint().width() + 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) w += grid->columnWidth(c);
    const QHeaderView* top = grid->horizontalHeader();
    int h = (top->minimumHeight() > 0 ? top->minimumHeight() : top->sizeHint().height()) + 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r) h += grid->rowHeight(r);
    grid->setFixedSize(w, h);
    // The scroll bars are switched off because the fixed size already holds every row and column.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Each cell gets its own item, enabled and selectable but never editable through the table, so
// setCell and the colouring in buildGrids find an item in every cell.
void fillItems(QTableWidget* grid) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
}

}  // namespace

TestWindow::TestWindow(Stores& stores, QWidget* parent, const QDate& today)
    : QDialog(parent), editor_(std::make_unique<TestEditor>(stores, today)) {
    setObjectName(QStringLiteral("FrmTest"));
    setWindowTitle(QStringLiteral("Test Progresivo de carrera"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* heading = namedLabel(QStringLiteral("LabelTítulo"),
                               QStringLiteral(" TEST PROGRESIVO DE CARRERA  basado en la frecuencia cardiaca"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);

    // buildGrids has to run here because grid1_ is added to the layout next and is connected to
    // later on.
    buildGrids();
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    body->addWidget(grid1_, 0, Qt::AlignTop);

    auto* middle = new QVBoxLayout;
    body->addLayout(middle);
    middle->addWidget(grid2_);
    auto* form = new QGridLayout;
    step_ = namedLineEdit(QStringLiteral("TextDescuento"), this);
    step_->setMaxLength(4);
    startPace_ = new TimeEntryBox(TimeMask::Kind::TestStartPace, this);
    startPace_->setObjectName(QStringLiteral("TextRitmo"));
    date_ = namedLineEdit(QStringLiteral("TextFecha"), this);
    form->addWidget(labelFor(step_, QStringLiteral("Descuento en 1000 metros (seg):")), 0, 0);
    form->addWidget(step_, 0, 1);
    form->addWidget(labelFor(startPace_, QStringLiteral("Ritmo inicial en min/km:")), 1, 0);
    form->addWidget(startPace_, 1, 1);
    form->addWidget(labelFor(date_, QStringLiteral("Introducir fecha:")), 2, 0);
    form->addWidget(date_, 2, 1);
    middle->addLayout(form);

    auto* optionRow = new QHBoxLayout;
    for (int t = 1; t <= kMaxTests; ++t) {
        auto* o = new QRadioButton(QStringLiteral("Test%1").arg(t), this);
        o->setObjectName(QStringLiteral("Test%1").arg(t));
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, testColour(t));
        o->setPalette(p);
        optionRow->addWidget(o);
        options_[static_cast<std::size_t>(t - 1)] = o;
        // Each option passes its number, 1 to kMaxTests, to the editor; which option shows as
        // checked is then set by sync from displayed(), not by the click.
        connect(o, &QRadioButton::clicked, this, [this, t] { run(editor_->chooseTest(t)); });
    }
    middle->addLayout(optionRow);
    overlay_ = new QCheckBox(QStringLiteral("&Superponer curvas"), this);
    overlay_->setObjectName(QStringLiteral("CheckGráfico"));
    middle->addWidget(overlay_);
    auto* testButtons = new QHBoxLayout;
    newTest_ = namedButton(QStringLiteral("NuevoTest"), QStringLiteral("&Nuevo Test"), this);
    deleteTest_ = namedButton(QStringLiteral("BorrarTest"), QStringLiteral("&Borrar test"), this);
    testButtons->addWidget(newTest_);
    testButtons->addWidget(deleteTest_);
    middle->addLayout(testButtons);
    auto* vo2Row = new QHBoxLayout;
    vo2Caption_ = namedLabel(QStringLiteral("LabelVo2"), QStringLiteral("VO2 max = "), this);
    vo2Value_ = namedLabel(QStringLiteral("LabelVo2Max"), QString(), this);
    QFont bold = vo2Value_->font();
    bold.setBold(true);
    vo2Value_->setFont(bold);
    vo2Row->addWidget(vo2Caption_);
    vo2Row->addWidget(vo2Value_);
    vo2Row->addStretch();
    middle->addLayout(vo2Row);
    middle->addWidget(namedLabel(QStringLiteral("LabelCálculo"),
                                 QStringLiteral("Cálculo de RC a partir de un ritmo de carrera"), this));
    auto* calcRow = new QHBoxLayout;
    calculator_ = new TimeEntryBox(TimeMask::Kind::TestPace, this);
    calculator_->setObjectName(QStringLiteral("TextRitmoEntrada"));
    calculator_->setAccessibleName(QStringLiteral("A este ritmo (min/km)"));
    calculatorResult_ = namedLabel(QStringLiteral("LabelRC"), QString(), this);
    calculatorResult_->setFont(bold);
    // Reserves the width of four digits so the result label keeps its size as results change.
    calculatorResult_->setMinimumWidth(calculatorResult_->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    auto* atPace = new QLabel(QStringLiteral("A este ritmo:"), this);
    atPace->setBuddy(calculator_);
    calcRow->addWidget(atPace);
    calcRow->addWidget(calculator_);
    calcRow->addWidget(new QLabel(QStringLiteral("Min/km, corresponde = "), this));
    calcRow->addWidget(calculatorResult_);
    calcRow->addWidget(new QLabel(QStringLiteral("RC/Min"), this));
    middle->addLayout(calcRow);
    for (TimeEntryBox* box : {startPace_, calculator_})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 12);
    for (QWidget* box : {static_cast<QWidget*>(step_), static_cast<QWidget*>(startPace_), static_cast<QWidget*>(date_)})
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    middle->addStretch();

    chart_ = new TestChart(this);
    chart_->setMinimumSize(340, 300);
    body->addWidget(chart_, 1);

    auto* foot = new QHBoxLayout;
    auto* print = planButton(this, QStringLiteral("Imprimir"), QStringLiteral("Guarda imagen de pantalla"),
                             planIcon(this, QStringLiteral("Imprimir"), QStyle::SP_DialogSaveButton));
    auto* help = planButton(this, QStringLiteral("Ayuda"), QStringLiteral("Ayuda"),
                            planIcon(this, QStringLiteral("Ayuda"), QStyle::SP_DialogHelpButton));
    auto* tips = planButton(this, QStringLiteral("BotónSugerencia"), QStringLiteral("Sugerencia"),
                            planIcon(this, QStringLiteral("Sugerencia"), QStyle::SP_MessageBoxInformation));
    auto* exit = planButton(this, QStringLiteral("Salir"), QStringLiteral("Salir"),
                            planIcon(this, QStringLiteral("Salir"), QStyle::SP_DialogCloseButton));
    foot->addStretch();
    for (QToolButton* b : {print, help, tips, exit}) foot->addWidget(b);
    outer->addLayout(foot);
    bindHelpButton(help, HelpTopic::Test);
    // The tips button is usable only when app().windows.available reports that entry.
    tips->setEnabled(app().windows.available(entry::SugerenciasTest));
    connect(tips, &QToolButton::clicked, this, [] { app().windows.open(entry::SugerenciasTest); });
    connect(print, &QToolButton::clicked, this, [this] { saveScreenSnapshot(this, snapshot_stem::test()); });
    connect(exit, &QToolButton::clicked, this, [this] { accept(); });

    // step wraps an editor call so that it runs, and its outcome goes through run, only while
    // closing_ is false. done clears the focus while closing_ is still false, so a pending leave
    // still commits; closing_ is set right after, so later leave or Enter signals commit nothing.
    auto step = [this](auto fn) {
        return [this, fn] {
            if (!closing_) run(fn());
        };
    };
    // textEdited fires only for the user's typing, so the text sync writes into the box does not
    // echo back to the editor.
    connect(step_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setStepText(t); });
    // Leaving the box and pressing Enter call the same editor method, told apart by its flag.
    onLeave(step_, step([this] { return editor_->leaveStep(false); }));
    onEnterKey(step_, step([this] { return editor_->leaveStep(true); }));
    connect(startPace_, &TimeEntryBox::timeEdited, this, [this](const QString& t) { editor_->setStartPaceText(t); });
    connect(startPace_, &TimeEntryBox::left, this, step([this] { return editor_->leaveStartPace(false); }));
    connect(startPace_, &TimeEntryBox::enterPressed, this, step([this] { return editor_->leaveStartPace(true); }));
    connect(date_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setDateText(t); });
    onLeave(date_, step([this] { return editor_->leaveDate(false); }));
    onEnterKey(date_, step([this] { return editor_->leaveDate(true); }));
    connect(calculator_, &TimeEntryBox::timeEdited, this, [this](const QString& t) { editor_->setCalculatorText(t); });
    connect(calculator_, &TimeEntryBox::enterPressed, this, step([this] { return editor_->calculatorEnter(); }));
    // clicked fires only for the user's clicks, not for setChecked, so sync setting the box does
    // not call the editor again.
    connect(overlay_, &QCheckBox::clicked, this, [this](bool on) { run(editor_->setOverlay(on)); });
    connect(newTest_, &QPushButton::clicked, this, [this] { run(editor_->newTest()); });
    connect(deleteTest_, &QPushButton::clicked, this, [this] { run(editor_->deleteTest(dialogs())); });
    // Every key typed into the heart-rate editor is reported to the editor, with no sync.
    connect(grid1_, &StageGrid::editorKey, this, [this] { editor_->heartRateKey(); });
    connect(grid1_, &StageGrid::storeRequested, this, &TestWindow::storeHeartRate);
    // The first argument of currentCellChanged is the new row; row 0 is stage 1 in the editor.
    connect(grid1_, &QTableWidget::currentCellChanged, this, [this](int row) { editor_->setCurrentStage(row + 1); });
    // A click on the stage table is passed on and followed by a sync, with no messages shown and
    // no focus moved.
    connect(grid1_, &QTableWidget::cellClicked, this, [this] {
        editor_->clickStageTable();
        sync();
    });

    // First fill of every widget from the editor; stage 1 is made current only when a test is
    // displayed, that is when displayed() is above 0.
    sync();
    if (editor_->displayed() > 0) grid1_->setCurrentStage(1);
}

TestWindow::~TestWindow() = default;

void TestWindow::buildGrids() {
    grid1_ = new StageGrid(this);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->setAccessibleName(QStringLiteral("Etapas del test"));
    grid1_->setColumnCount(4);
    grid1_->setRowCount(kTestStages);
    grid1_->setHorizontalHeaderLabels(
        {QStringLiteral("Min-200"), QStringLiteral("Min-400"), QStringLiteral("Min-Km "), QStringLiteral("  RC ")});
    QStringList stages;
    for (int s = 1; s <= kTestStages; ++s) stages << QString::number(s);
    grid1_->setVerticalHeaderLabels(stages);
    fillItems(grid1_);
    // The three time columns share one width and the heart-rate column is narrower.
    const int widths[4] = {800, 800, 800, 550};
    for (int c = 0; c < 4; ++c) grid1_->setColumnWidth(c, tw(widths[c]));
    grid1_->horizontalHeader()->setFixedHeight(tw(300));
    grid1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid1_->verticalHeader()->setDefaultSectionSize(tw(250));
    for (int r = 0; r < kTestStages; ++r) {
        grid1_->setRowHeight(r, tw(250));
        // Rows 4 and 10, stages 5 and 11, are coloured across all four columns; every other row
        // colours only the three time columns and leaves the heart rate plain.
        const bool vo2Stage = r == 4 || r == 10;
        for (int c = 0; c < 4; ++c)
            if (vo2Stage || c < 3) grid1_->item(r, c)->setBackground(vo2Stage ? kVo2StageColour : kTimeColour);
    }
    // Called after every width and height is set, since it adds them up.
    fitToContents(grid1_);

    grid2_ = new QTableWidget(kLevels, 3, this);
    grid2_->setObjectName(QStringLiteral("Grid2"));
    grid2_->setAccessibleName(QStringLiteral("Ritmo y pulsaciones por nivel"));
    grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid2_->setTabKeyNavigation(false);
    grid2_->setHorizontalHeaderLabels({QStringLiteral(" % Vmax"), QStringLiteral("  Ritmo"), QStringLiteral("   RC  ")});
    grid2_->setVerticalHeaderLabels({QStringLiteral("AERÓBICO 1"), QStringLiteral("AERÓBICO 2"),
                                     QStringLiteral("AERÓBICO 3"), QStringLiteral("    MIXTO "),
                                     QStringLiteral(" LÁCTICO 1"), QStringLiteral(" LÁCTICO 2"),
                                     QStringLiteral("  ALÁCTICO")});
    fillItems(grid2_);
    grid2_->setColumnWidth(0, tw(840));
    grid2_->setColumnWidth(1, tw(800));
    grid2_->setColumnWidth(2, tw(800));
    grid2_->horizontalHeader()->setFixedHeight(tw(300));
    grid2_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < kLevels; ++r) {
        grid2_->setRowHeight(r, tw(275));
        for (int c = 0; c < 3; ++c) grid2_->item(r, c)->setBackground(kTimeColour);
    }
    fitToContents(grid2_);
}

// Copies the editor's cell texts, box texts, enabled states, checked test, overlay state, VO2 text
// and chart data into the widgets. run calls it first, so messages appear over the updated window.
void TestWindow::sync() {
    const TestEditor& e = *editor_;
    for (int s = 0; s < kTestStages; ++s) {
        const TestEditor::StageRow& row = e.stages()[static_cast<std::size_t>(s)];
        setCell(grid1_, s, 0, row.times.min200);
        setCell(grid1_, s, 1, row.times.min400);
        setCell(grid1_, s, 2, row.times.minKm);
        setCell(grid1_, s, 3, row.heartRate);
    }
    for (int l = 0; l < kLevels; ++l) {
        const TestEditor::LevelRow& row = e.levels()[static_cast<std::size_t>(l)];
        setCell(grid2_, l, 0, row.percent);
        setCell(grid2_, l, 1, row.pace);
        setCell(grid2_, l, 2, row.heartRate);
    }
    // Both tables follow the same enabled state from the editor.
    grid1_->setEnabled(e.gridsEnabled());
    grid2_->setEnabled(e.gridsEnabled());
    setTextQuietly(step_, e.stepText());
    startPace_->setTime(e.startPaceText());
    setTextQuietly(date_, e.dateText());
    calculator_->setTime(e.calculatorText());
    for (QWidget* w : {static_cast<QWidget*>(step_), static_cast<QWidget*>(startPace_), static_cast<QWidget*>(date_),
                       static_cast<QWidget*>(calculator_)})
        w->setEnabled(e.boxesEnabled());
    calculatorResult_->setText(e.calculatorResult());
    for (int t = 1; t <= kMaxTests; ++t) {
        QRadioButton* o = options_[static_cast<std::size_t>(t - 1)];
        const QSignalBlocker block(o);
        // Auto-exclusivity is lifted for the moment so that every option can be unchecked, as when
        // displayed() is 0; the blocker keeps the change from emitting clicked or toggled.
        o->setAutoExclusive(false);
        o->setChecked(e.displayed() == t);
        o->setAutoExclusive(true);
    }
    {
        // The blocker covers both setting and enabling the box from the editor's state.
        const QSignalBlocker block(overlay_);
        overlay_->setChecked(e.overlay());
        overlay_->setEnabled(e.overlayEnabled());
    }
    newTest_->setEnabled(e.newEnabled());
    deleteTest_->setEnabled(e.deleteEnabled());
    vo2Caption_->setVisible(e.vo2Visible());
    vo2Value_->setVisible(e.vo2Visible());
    vo2Value_->setText(e.vo2Text());
    chart_->setData(e.chart());
}

void TestWindow::run(const Outcome& outcome) {
    sync();
    // Messages are shown one after another, each through dialogs().message, after the widgets
    // already show the new state.
    for (const EditorMessage& m : outcome.messages) dialogs().message(m.icon, m.title, m.text);
    // For the stage table, the current cell is first set from the editor's stage and the table
    // then takes the focus; any other non-empty name is looked up among the dialog's children by
    // object name.
    if (outcome.focus == test_controls::stageGrid()) {
        grid1_->setCurrentStage(editor_->currentStage());
        grid1_->setFocus(Qt::OtherFocusReason);
    } else if (!outcome.focus.isEmpty()) {
        if (auto* w = findChild<QWidget*>(outcome.focus)) w->setFocus(Qt::OtherFocusReason);
        // After a date message the whole date text is selected so it can be typed over.
        if (outcome.focus == test_controls::dateBox() && !outcome.messages.empty()) date_->selectAll();
    }
    // The step text is selected only when the editor asks for it and the step box actually holds
    // the focus.
    if (editor_->selectStepText() && step_->hasFocus()) step_->selectAll();
}

void TestWindow::storeHeartRate(int stage, const QString& text, int move) {
    // Signals arriving after done has begun closing are ignored.
    if (closing_) return;
    const Outcome out = editor_->storeHeartRate(stage, text);
    // A move of -1 with no messages makes stage - 1 current in the editor before run; storing
    // stage 5 while moving up, for example, makes stage 4 current.
    if (out.messages.empty() && move < 0) editor_->setCurrentStage(stage - 1);
    run(out);
}

void TestWindow::done(int result) {
    // The closing steps run once, even if done is called again.
    if (!closing_) {
        // Closed by the close box with a box or the heart-rate editor still in
        // use: it is left first, as "Salir" leaves it, so what was typed is kept.
        if (QWidget* f = focusWidget()) f->clearFocus();
        closing_ = true;
        editor_->close();
        // The main window shows the campaign's figures again.
        if (auto* main = qobject_cast<Principal*>(app().mainWindow)) {
            // Charts are redrawn and the caption refreshed only when the main window is a
            // Principal.
            main->redrawCharts();
            main->refreshCaption();
        }
    }
    QDialog::done(result);
}

}  // namespace trondavel
