#pragma once
// FrmMarcas: the athlete's own best marks and the ranking records over ten
// distances, each in a small table with a floating cell editor, and both as
// average speeds in one comparative chart.
#include <QTableWidget>
#include <QWidget>
#include <memory>

#include "competitions/best_marks.h"

class QChartView;
class QLineSeries;
class QValueAxis;

namespace trondavel {

struct AppContext;
class RaceTimeBox;

// One of the two tables: a printable key asks for the cell editor, Enter walks
// the cells, a click is reported with its cell.
class MarksGrid : public QTableWidget {
    Q_OBJECT
public:
    MarksGrid(const QString& objectName, QWidget* parent);
    // Moves the current cell (rows 1..10, columns 1..2).
    void goTo(int row, int column);

signals:
    void typed(const QString& text);
    void clickedCell(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

class BestMarksWindow : public QWidget {
    Q_OBJECT
public:
    explicit BestMarksWindow(AppContext& app, QWidget* parent = nullptr);
    ~BestMarksWindow() override;

    BestMarks& marks() { return *marks_; }
    MarksGrid* grid(MarksTable table) const { return table == MarksTable::Own ? grid1_ : grid2_; }
    RaceTimeBox* editor(MarksTable table) const { return table == MarksTable::Own ? text1_ : text2_; }
    QLineSeries* ownSeries() const { return own_; }
    QLineSeries* rankingSeries() const { return ranking_; }
    QChartView* chartView() const { return chartView_; }

    // Fills both tables from the records and draws the chart (an open editor is
    // dropped unstored).
    void load();
    void redrawChart();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openEditor(MarksTable table, const QString& keyText);
    void enterInEditor(MarksTable table);
    void leaveEditor(MarksTable table);
    void hideEditor(MarksTable table);
    void writeCells(MarksTable table);

    AppContext& app_;
    std::unique_ptr<BestMarks> marks_;
    MarksGrid* grid1_ = nullptr;
    MarksGrid* grid2_ = nullptr;
    RaceTimeBox* text1_ = nullptr;
    RaceTimeBox* text2_ = nullptr;
    QChartView* chartView_ = nullptr;
    QLineSeries* own_ = nullptr;
    QLineSeries* ranking_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    // The cell each editor is open on.
    int editRow_[2] = {0, 0};
    int editColumn_[2] = {0, 0};
    bool handling_ = false;
    // The athlete file whose marks the tables show.
    QString loadedAthlete_;
};

}  // namespace trondavel
