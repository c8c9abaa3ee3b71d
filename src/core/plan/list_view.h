#pragma once
// The list view of one side of a week: 35 rows, five per day (one per load slot),
// the morning session in column 1 and the afternoon session in column 3.
#include "model/model.h"

#include <QString>
#include <array>
#include <optional>

namespace trondavel {

constexpr int kListRows = 35;
constexpr int kListMorningColumn = 1;
constexpr int kListAfternoonColumn = 3;

// The list grid's format string: 4 columns, all headers centred.
const QString& listGridFormat();
// Widths of the four columns and the height of rows 1..35, in twips.
constexpr std::array<int, 4> kListColumnWidths{1175, 5250, 75, 5250};
constexpr int kListRowHeight = 225;

struct ListSlot {
    int day = 1;      // 1..7, Monday first
    int slot = 1;     // load slot 1..5
    int gridRow = 1;  // grid row 1..14 of the week grids
    bool operator==(const ListSlot&) const = default;
};

// Slot shown by list row 1..35 in column 1 or 3; nothing for any other cell.
std::optional<ListSlot> listSlotAt(int listRow, int listColumn);

struct ListCell {
    int row = 1;
    int column = 1;
    bool operator==(const ListCell&) const = default;
};
// Where the slot (grid row, load slot) appears in the list.
ListCell listCellOf(int gridRow, int slot);

// "LUNES" for rows 1..5 ... "DOMINGO" for rows 31..35.
QString listDayName(int listRow);

// Texts of rows 1..35: cells[row - 1][0] morning, cells[row - 1][1] afternoon.
using ListViewCells = std::array<std::array<QString, 2>, kListRows>;
ListViewCells listViewCells(const Campaign& campaign, PlanSide side, int mesocycle, int week);

QString listWeekTitleText(int mesocycle, int week);  // "Semana 1 - Mesociclo 3"
QString listSideTitle(PlanSide side);                // " ENTRENAMIENTO PROGRAMADO"

// One week forward (+1) or back (-1), staying within weeks 1..52.
struct WeekStep {
    int mesocycle = 1;
    int week = 1;
    bool operator==(const WeekStep&) const = default;
};
WeekStep stepWeek(int mesocycle, int week, int delta);
// Moves the campaign's current week and marks the campaign changed.
void stepCurrentWeek(Stores& stores, int delta);

// Place of the list view's chooser for an empty slot, in twips.
constexpr int kListChooserWidth = 1800;
constexpr int kListChooserHeight = 1900;
int listChooserLeft(int listColumn);
int listChooserTop(int listRow);

}  // namespace trondavel
