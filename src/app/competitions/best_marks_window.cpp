/*
 * Shows and edits the athlete's own best marks and the ranking marks for each race distance, in
 * two grids of year and mark, and draws both as average-speed lines in one comparative chart.
 * MarksGrid is a read-only table; the window turns the keys typed and the clicks made in it into a
 * RaceTimeBox editor placed over the current cell. BestMarks holds the values, takes each edited
 * text, and supplies the cell texts and chart points. The handling_ flag marks the spans in which
 * the window itself moves focus or hides an editor, so that the focus-loss and activation handlers
 * do not store or reload in the middle of them.
 */
#include "competitions/best_marks_window.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QValueAxis>
#include <cmath>

#include "competitions/race_time_box.h"
#include "printing/help_topics.h"
#include "printing/snapshot.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "units/unit_dialog.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// These are the twip widths of the distance, year and mark columns, followed by the twip height of
// every row.
constexpr int kColumnWidths[3] = {1000, 900, 1100};
constexpr int kMarksRowHeight = 345;
// Gives the index into editRow_ and editColumn_: 0 for own marks and 1 for ranking marks.
int slot(MarksTable t) { return t == MarksTable::Own ? 0 : 1; }

}  // namespace

// ------------------------------------------------------------ the tables

MarksGrid::MarksGrid(const QString& objectName, QWidget* parent) : QTableWidget(kMarkRows + 1, 3, parent) {
    setObjectName(objectName);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 1 lets the twip-based widths and heights go below the style's
    // default minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // There is no selection and no in-place editing. The grid only has a current cell, and all
    // input goes through the separate editor that the window places on top of it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Row 0 and column 0 are fixed headings and take the button colour. Every cell gets an item
    // here, so item(r, c) is never null inside the table.
    const QColor fixed = palette().color(QPalette::Button);
    for (int r = 0; r <= kMarkRows; ++r) {
        setRowHeight(r, tw(kMarksRowHeight));
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            if (r == 0 || c == 0) item->setBackground(fixed);
            setItem(r, c, item);
        }
    }
    for (int c = 0; c < 3; ++c) {
        setColumnWidth(c, tw(kColumnWidths[c]));
        item(0, c)->setText(marksHeader()[c]);
    }
    for (int r = 1; r <= kMarkRows; ++r) item(r, 0)->setText(markDistances()[static_cast<std::size_t>(r - 1)].rowText);
    // Starts on row 1, column 1 without touching the selection.
    setCurrentCell(1, 1, QItemSelectionModel::NoUpdate);
}

// Clamps to the data area: rows 1 to kMarkRows and columns kYearColumn to kMarkColumn. For
// example, a step of -1 from row 1 stays on row 1.
void MarksGrid::goTo(int row, int column) {
    setCurrentCell(std::clamp(row, 1, kMarkRows), std::clamp(column, kYearColumn, kMarkColumn), QItemSelectionModel::NoUpdate);
    scrollToItem(item(currentRow(), currentColumn()));
}

// A keyboard move that would land on the heading row or heading column returns the current index
// instead, so the arrow keys never reach them.
QModelIndex MarksGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (next.isValid() && (next.row() < 1 || next.column() < 1)) return currentIndex();
    return next;
}

void MarksGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Return and Enter move to the cell that nextMarkCell picks instead of opening the editor.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const auto [row, column] = nextMarkCell(currentRow(), currentColumn());
        goTo(row, column);
        return;
    }
    // A printable character with code 33 or above, typed without Ctrl or Alt, is passed to the
    // window as text, and the window opens the editor with it. Space is below 33 and is swallowed
    // by the next check.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !text.isEmpty() &&
        text.front().unicode() >= 33 && text.front().isPrint()) {
        emit typed(text);
        return;
    }
    if (event->key() == Qt::Key_Space) return;
    QTableWidget::keyPressEvent(event);
}

void MarksGrid::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first. A click on a data cell makes that cell current. A click on a
    // heading or outside the cells reports whatever cell is current after the base handler.
    QTableWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.row() >= 1 && index.column() >= 1) {
        setCurrentCell(index.row(), index.column(), QItemSelectionModel::NoUpdate);
        emit clickedCell(index.row(), index.column());
    } else {
        emit clickedCell(currentRow(), currentColumn());
    }
}

// ------------------------------------------------------------ the window

BestMarksWindow::BestMarksWindow(AppContext& app, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
    setObjectName(QStringLiteral("FrmMarcas"));
    setWindowTitle(QStringLiteral("Mejores Marcas"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window has a fixed size, and every child is placed by absolute twip geometry; no layout
    // is used.
    setFixedSize(twSize(11910, 8610));

    auto* ownHeading = namedLabel(QStringLiteral("LabelMisMarcas"), QStringLiteral("MIS MEJORES MARCAS"), this);
    ownHeading->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    ownHeading->setGeometry(twRect(240, 60, 3075, 300));
    grid1_ = new MarksGrid(QStringLiteral("Grid1"), this);
    grid1_->setAccessibleName(QStringLiteral("Mis mejores marcas"));
    grid1_->setGeometry(twRect(240, 360, 3075, 3860));
    // The data cells of the own-marks grid take the editor colour; the ranking cells keep the
    // default.
    for (int r = 1; r <= kMarkRows; ++r)
        for (int c = kYearColumn; c <= kMarkColumn; ++c) grid1_->item(r, c)->setBackground(QColor::fromRgb(kOwnEditorColour));

    auto* rankingHeading = namedLabel(QStringLiteral("LabelRanking"), QStringLiteral("MARCAS DE RANKING"), this);
    rankingHeading->setStyleSheet(QStringLiteral("font-weight: bold"));
    rankingHeading->setGeometry(twRect(240, 4200, 3075, 300));
    grid2_ = new MarksGrid(QStringLiteral("Grid2"), this);
    grid2_->setAccessibleName(QStringLiteral("Marcas de ranking"));
    grid2_->setGeometry(twRect(240, 4500, 3075, 3860));

    // Each editor is a child of its grid's viewport, so a rect from visualItemRect, which is in
    // viewport coordinates, places it straight over the cell.
    text1_ = new RaceTimeBox(grid1_->viewport());
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Editor de mis marcas"));
    text1_->setStyleSheet(QStringLiteral("background: rgb(255, 192, 128)"));
    text2_ = new RaceTimeBox(grid2_->viewport());
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setAccessibleName(QStringLiteral("Editor de marcas de ranking"));
    for (RaceTimeBox* e : {text1_, text2_}) {
        // Both editors start hidden and stay so until openEditor shows one of them over a cell.
        e->setVerticalArrowsLeave(true);
        e->setFrame(false);
        e->hide();
    }

    auto* chartHeading = namedLabel(QStringLiteral("LabelGráfico"), QStringLiteral("GRÁFICO COMPARATIVO"), this);
    chartHeading->setStyleSheet(QStringLiteral("font-weight: bold"));
    chartHeading->setAlignment(Qt::AlignCenter);
    chartHeading->setGeometry(twRect(3480, 360, 8265, 300));

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(QColor::fromRgb(kMarksBackdropColour));
    chart->setBackgroundPen(QPen(Qt::black, 1));
    chart->setPlotAreaBackgroundBrush(QColor::fromRgb(kMarksWallColour));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    own_ = new QLineSeries;
    own_->setName(QStringLiteral("Mis marcas"));
    own_->setPen(QPen(Qt::black, 2));
    ranking_ = new QLineSeries;
    ranking_->setName(QStringLiteral("Marcas ranking"));
    ranking_->setPen(QPen(Qt::red, 2));
    QFont labelFont = font();
    labelFont.setPointSizeF(7);
    for (QLineSeries* s : {ranking_, own_}) {
        s->setPointsVisible(true);
        s->setPointLabelsVisible(true);
        // Each point is labelled with its speed. The labels are not clipped to the plot area, so
        // those near the top stay visible.
        s->setPointLabelsFormat(QStringLiteral("@yPoint"));
        s->setPointLabelsFont(labelFont);
        s->setPointLabelsColor(s->pen().color());
        s->setPointLabelsClipping(false);
        chart->addSeries(s);
    }
    auto* axisX = new QBarCategoryAxis;
    // The category labels come from a comparative chart built with no marks. The x axis never
    // changes after this; only the y range does.
    axisX->append(comparativeChart({}, {}).labels);
    axisX->setLabelsFont(labelFont);
    axisX->setTruncateLabels(false);
    axisY_ = new QValueAxis;
    axisY_->setLabelsFont(labelFont);
    axisY_->setTitleText(QStringLiteral("Velocidad media (m/s)"));
    axisY_->setTitleFont(labelFont);
    // Tick labels have no decimals. redrawChart keeps the range on whole numbers to match.
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* s : {ranking_, own_}) {
        s->attachAxis(axisX);
        s->attachAxis(axisY_);
    }
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("Chart"));
    chartView_->setAccessibleName(QStringLiteral("Gráfico comparativo de velocidades"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    // The point labels stand outside the parts of the scene that change: repaint it all.
    chartView_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chartView_->setFocusPolicy(Qt::NoFocus);
    chartView_->setGeometry(twRect(3480, 720, 8265, 6150));

    // The legend under the chart: a red line for the ranking, a black one for mine.
    const std::pair<QColor, QString> legend[] = {{Qt::red, QStringLiteral("Marcas ranking")},
                                                 {Qt::black, QStringLiteral("Mis marcas")}};
    // Two coloured bars with captions, 330 twips apart at fixed positions, take the place of the
    // chart's hidden legend.
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Línea%1").arg(i + 1));
        line->setGeometry(twRect(4200, 7020 + i * 330, 900, 30));
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, legend[i].first);
        line->setPalette(p);
        auto* label = namedLabel(QStringLiteral("LabelLeyenda%1").arg(i + 1), legend[i].second, this);
        label->setGeometry(twRect(5250, 6920 + i * 330, 2400, 260));
    }

    auto* save = namedButton(QStringLiteral("Guardar"), QStringLiteral("&Guardar"), this);
    save->setToolTip(QStringLiteral("Guarda imagen de pantalla"));
    save->setAccessibleName(QStringLiteral("Guarda imagen de pantalla"));
    auto* help = namedButton(QStringLiteral("Ayuda"), QStringLiteral("A&yuda"), this);
    help->setAccessibleName(QStringLiteral("Ayuda"));
    auto* leave = namedButton(QStringLiteral("Salir"), QStringLiteral("&Salir"), this);
    leave->setAccessibleName(QStringLiteral("Salir"));
    save->setGeometry(twRect(7700, 7800, 1250, 420));
    help->setGeometry(twRect(9050, 7800, 1250, 420));
    leave->setGeometry(twRect(10400, 7800, 1250, 420));
    const QString helpEntry = entry::helpTopic(static_cast<int>(HelpTopic::Marcas));
    // Help is enabled only if its entry is available when the window opens. It is not checked
    // again later.
    help->setEnabled(app_.windows.available(helpEntry));
    connect(save, &QPushButton::clicked, this, [this] { saveScreenSnapshot(this, snapshot_stem::misMarcas()); });
    connect(help, &QPushButton::clicked, this, [this, helpEntry] { app_.windows.open(helpEntry); });
    connect(leave, &QPushButton::clicked, this, &QWidget::close);

    // Both tables are wired the same way; t selects the grid, the editor and the slot.
    for (MarksTable t : {MarksTable::Own, MarksTable::Ranking}) {
        MarksGrid* g = grid(t);
        RaceTimeBox* e = editor(t);
        connect(g, &MarksGrid::typed, this, [this, t](const QString& text) { openEditor(t, text); });
        // A click has the state copy cells for t. The cells and the chart are then rewritten from
        // the state.
        connect(g, &MarksGrid::clickedCell, this, [this, t](int, int) {
            marks_->copyCells(t);
            writeCells(t);
            redrawChart();
        });
        connect(e, &RaceTimeBox::keyTyped, this, [this, t] { marks_->keyTyped(t); });
        connect(e, &RaceTimeBox::enterPressed, this, [this, t] { enterInEditor(t); });
        // Setting handling_ keeps the left handler from storing the text while Escape hides the
        // editor, so Escape throws the edit away.
        connect(e, &RaceTimeBox::escapePressed, this, [this, t] {
            handling_ = true;
            hideEditor(t);
            handling_ = false;
        });
        // The edit position is read before leaveEditor stores the text. The grid then moves delta
        // rows from that position, and goTo clamps at both ends.
        connect(e, &RaceTimeBox::rowStep, this, [this, t](int delta) {
            const int s = slot(t);
            const int row = editRow_[s];
            const int column = editColumn_[s];
            leaveEditor(t);
            grid(t)->goTo(row + delta, column);
        });
        // Losing focus stores the text, unless the window itself is moving focus or the editor is
        // already hidden.
        connect(e, &RaceTimeBox::left, this, [this, t] {
            if (!handling_ && editor(t)->isVisible()) leaveEditor(t);
        });
    }

    load();
    // The window is centred on the parent's screen, or on the primary screen if there is no
    // parent. If neither screen exists, it is not moved.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

BestMarksWindow::~BestMarksWindow() = default;

void BestMarksWindow::load() {
    // An editor still open belongs to the marks shown before: it goes unstored.
    const bool handling = handling_;
    handling_ = true;
    for (RaceTimeBox* e : {text1_, text2_})
        if (e->isVisible()) e->hide();
    handling_ = handling;
    // The file name is remembered so that event() can tell when another athlete file has been
    // loaded.
    loadedAthlete_ = app_.stores.settings.AthleteFileName;
    // A new BestMarks reads the stores, and the previous one is dropped with its values.
    marks_ = std::make_unique<BestMarks>(app_.stores);
    writeCells(MarksTable::Own);
    writeCells(MarksTable::Ranking);
    redrawChart();
}

void BestMarksWindow::writeCells(MarksTable t) {
    MarksGrid* g = grid(t);
    for (int r = 1; r <= kMarkRows; ++r)
        for (int c = kYearColumn; c <= kMarkColumn; ++c) g->item(r, c)->setText(marks_->cell(t, r, c));
}

void BestMarksWindow::redrawChart() {
    const ComparativeChart c = marks_->chart();
    own_->clear();
    ranking_->clear();
    double top = 0;
    // A distance without a value leaves a gap in its line. Each point sits at x equal to the row
    // index.
    for (int i = 0; i < kMarkRows; ++i) {
        if (const auto& v = c.own[static_cast<std::size_t>(i)]) {
            own_->append(i, *v);
            top = std::max(top, *v);
        }
        if (const auto& v = c.ranking[static_cast<std::size_t>(i)]) {
            ranking_->append(i, *v);
            top = std::max(top, *v);
        }
    }
    // Whole metres per second with room above the fastest point; steps of 5 on a tall axis.
    int maximum = std::max(2, static_cast<int>(std::ceil(top + 0.5)));
    const int step = maximum <= 12 ? 1 : 5;
    maximum = (maximum + step - 1) / step * step;
    axisY_->setRange(0, maximum);
    axisY_->setTickCount(maximum / step + 1);
}

void BestMarksWindow::openEditor(MarksTable t, const QString& keyText) {
    MarksGrid* g = grid(t);
    RaceTimeBox* e = editor(t);
    const int row = g->currentRow();
    const int column = g->currentColumn();
    // No editor opens on a heading cell.
    if (row < 1 || column < kYearColumn) return;
    editRow_[slot(t)] = row;
    editColumn_[slot(t)] = column;
    e->setMasked(column == kMarkColumn);
    e->setStart(markCaretStart(t, row));
    // The editor covers the current cell exactly, in viewport coordinates.
    e->setGeometry(g->visualItemRect(g->item(row, column)));
    e->show();
    e->raise();
    // handling_ is set while focus moves into the editor, so event() and the left handler ignore
    // that change.
    handling_ = true;
    e->setFocus(Qt::OtherFocusReason);
    handling_ = false;
    // The state is told about the first key before the editor receives that key as its opening
    // text.
    marks_->keyTyped(t);
    e->enterWithKey(keyText);
}

void BestMarksWindow::hideEditor(MarksTable t) {
    editor(t)->hide();
    grid(t)->setFocus(Qt::OtherFocusReason);
}

// Stores the editor text at the saved cell, rewrites that table and hides the editor. handling_
// covers the hide, so the focus loss that the hide causes does not call leaveEditor a second time.
void BestMarksWindow::leaveEditor(MarksTable t) {
    const int s = slot(t);
    handling_ = true;
    marks_->leaveEditor(t, editRow_[s], editColumn_[s], editor(t)->text());
    writeCells(t);
    hideEditor(t);
    handling_ = false;
    redrawChart();
}

// Works like leaving the editor, but the state also returns messages to show and the text that the
// hidden editor keeps. The cursor then moves to the next mark cell. handling_ stays set until
// focus is back in the grid, including while message boxes take and return focus.
void BestMarksWindow::enterInEditor(MarksTable t) {
    const int s = slot(t);
    handling_ = true;
    QString editorText;
    const Outcome out = marks_->enterInEditor(t, editRow_[s], editColumn_[s], editor(t)->text(), editorText);
    writeCells(t);
    hideEditor(t);
    // The editor text is set only after the editor is hidden, from what the state returned.
    editor(t)->setText(editorText);
    for (const EditorMessage& m : out.messages) dialogs().message(m.icon, m.title, m.text);
    redrawChart();
    const auto [row, column] = nextMarkCell(editRow_[s], editColumn_[s]);
    grid(t)->goTo(row, column);
    grid(t)->setFocus(Qt::OtherFocusReason);
    handling_ = false;
}

bool BestMarksWindow::event(QEvent* e) {
    // On an activation the window did not cause itself, a changed athlete file reloads everything;
    // otherwise any open editor is stored as if it had been left. Focus then goes to the own-marks
    // grid.
    if (e->type() == QEvent::WindowActivate && !handling_) {
        if (app_.stores.settings.AthleteFileName != loadedAthlete_) {
            // Another athlete file came in while the window stood open.
            load();
        } else {
            for (MarksTable t : {MarksTable::Own, MarksTable::Ranking})
                if (editor(t)->isVisible()) leaveEditor(t);
        }
        grid1_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(e);
}

void BestMarksWindow::closeEvent(QCloseEvent* event) {
    // What an open editor holds is kept, as when it is left.
    for (MarksTable t : {MarksTable::Own, MarksTable::Ranking})
        if (editor(t)->isVisible()) leaveEditor(t);
    // The close goes ahead, and WA_DeleteOnClose then deletes the window.
    QWidget::closeEvent(event);
}

}  // namespace trondavel
