#pragma once
// What the two week grids show and how they react, without any widget: the format
// string, cell texts, tooltips, colours, the one highlighted load cell shared by
// both grids, and the texts around the grids.
#include "model/model.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace trondavel {

// ---------------------------------------------------------------- format strings

enum class GridAlignment { General, Left, Right, Centre };

struct GridHeader {
    QString text;
    GridAlignment alignment = GridAlignment::General;
    bool operator==(const GridHeader&) const = default;
};

// A grid format string: "|" between columns, ";" between the column headers and
// the row headers, a leading "<", ">" or "^" aligns the column left, right or centre.
struct GridFormat {
    std::vector<GridHeader> columns;  // header of row 0 for every column, column 0 first
    QStringList rowHeaders;           // text of column 0 for every row, row 0 first
    int columnCount() const { return static_cast<int>(columns.size()); }
    int rowCount() const { return rowHeaders.isEmpty() ? 1 : static_cast<int>(rowHeaders.size()); }
};
GridFormat parseGridFormat(const QString& format);

// The format string of both week grids: 8 columns, 15 rows.
const QString& weekGridFormat();

constexpr int kGridRows = 14;
constexpr int kLoadColumns = 5;
constexpr int kWeekGridColumns = 7;  // 5 load columns and the two totals
constexpr int kKmColumn = 6;
constexpr int kTrimpsColumn = 7;

// Column widths and row heights in twips.
constexpr int kDayColumnWidth = 400;
constexpr int kLoadColumnWidth = 1700;
constexpr int kKmColumnWidth = 920;
constexpr int kTrimpsColumnWidth = 820;
constexpr int kWeekRowHeight = 240;
constexpr int kWeekHeaderHeight = 300;

// ---------------------------------------------------------------- colours (0xRRGGBB)

constexpr unsigned kLoadCellColour = 0xFFC080;
constexpr unsigned kTotalCellColour = 0x00C0C0;
constexpr unsigned kHighlightColour = 0x8080FF;
constexpr unsigned kVisitedColour = 0xFFFF80;
constexpr unsigned kListViewBackground = 0xC00000;
constexpr unsigned kNoteDialogBackground = 0xC0C0FF;
constexpr unsigned kNoteBoxBackground = 0x8080FF;

// Background of a cell of columns 1..7 of a week grid.
unsigned weekCellColour(int column, bool highlighted);

// ---------------------------------------------------------------- cell texts

// A session distance as "##0.00" with the given decimal separator; empty unless above 0.
QString sessionKmText(float km, QChar decimalPoint);
// A session TRIMPS figure as a whole number; empty unless above 0.
QString sessionTrimpsText(int trimps);

// Texts of rows 1..14, columns 1..7 of one grid: cells[row - 1][column - 1].
using WeekGridCells = std::array<std::array<QString, kWeekGridColumns>, kGridRows>;
WeekGridCells weekGridCells(const Campaign& campaign, PlanSide side, int mesocycle, int week, QChar decimalPoint);

// True when no load slot of the week holds a text on either side.
bool weekLoadCellsEmpty(const Campaign& campaign, int mesocycle, int week);

// ---------------------------------------------------------------- texts around the grids

QString dayAbbreviation(int gridRow);  // "Lu" for rows 1 and 2 ... "Do" for 13 and 14
QString sideWord(PlanSide side);       // "programado" / "realizado"
QString weekTitleText(int mesocycle, int week);        // "Semana 2- Mesociclo 3"
QString weekIndexText(int mesocycle, int week);        // "Semana 10"
QString campaignTitleText(const QString& campaignName);  // "CAMPAÑA 2026"
QString weekNoteText(const QString& note);               // "NOTA: ..."
// Title of the note window: "Nota semana 4 – programado" (week 1..52 of the campaign).
QString weekNoteTitle(int weekIndex, PlanSide side);
QStringList mesocycleTabCaptions();  // "M1" .. "M13"
QStringList weekTabCaptions();       // "S-1" .. "S-4"
// Number in a tab caption ("M13" -> 13, "S-2" -> 2); 0 when there is none.
int tabNumber(const QString& caption);

// ---------------------------------------------------------------- tooltips

QString sessionTooltip(int gridRow);  // "Sesión de mañana" on odd rows, "Sesión de tarde" on even
// Tooltip of a selected load cell: its text, or the session name when empty.
QString loadCellTooltip(const QString& cellText, int gridRow);
// Hint shown on a grid while the whole week is empty.
QString emptyWeekHint(PlanSide side);
// Tooltip for the pointer over a cell of a week grid (row 0 is the header row), if
// that place has one: the two total headers explain themselves, the body left of
// the totals invites to choose a type.
std::optional<QString> gridHoverTooltip(int row, int column);

// ---------------------------------------------------------------- highlight

struct GridCell {
    PlanSide side = PlanSide::Programmed;
    int row = 1;
    int column = 1;
    bool operator==(const GridCell&) const = default;
};

// At most one load cell of the two grids is highlighted: the last selected one. A
// selected total cell is not highlighted and removes the highlight.
class WeekHighlight {
public:
    struct Repaint {
        std::optional<GridCell> cleared;      // to be painted back in its plain colour
        std::optional<GridCell> highlighted;  // to be painted in the highlight colour
    };
    WeekHighlight() = default;
    // Back to the starting state: cell (1, 1) of the programmed grid.
    void reset() { current_ = GridCell{}; }
    Repaint select(const GridCell& cell);
    std::optional<GridCell> highlighted() const { return current_; }

private:
    std::optional<GridCell> current_ = GridCell{};
};

// ---------------------------------------------------------------- navigation

// Shows mesocycle m, week w: stores them in the campaign, which is then changed
// unless the window is still being created.
void selectWeek(Stores& stores, int mesocycle, int week, bool loading);

}  // namespace trondavel
