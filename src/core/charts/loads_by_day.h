#pragma once
// The loads window: on which days of the campaign one training type has units on
// one plan side, and how many minutes each level gets in each week of a mesocycle.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "charts/level_minutes.h"
#include "model/model.h"
#include "model/plan_index.h"

namespace trondavel {

// ---------------------------------------------------------------- the day map

constexpr int kDayMapRows = kMesocycles;  // one row per mesocycle
constexpr int kDayMapColumns = 28;        // the days of a mesocycle
constexpr int kDayMapColumnTwips = 400;
constexpr unsigned kDayFreeColour = 0xFFC080;
constexpr unsigned kDayLoadColour = 0x00FF00;

// "|L1|M1|M1|J1|V1|S1|D1|L2 ... D4;|M1|M2 ... |M13".
const QString& dayMapFormat();

// Row (mesocycle 1..13) and column (day 1..28) of the map cell of a plan position:
// the day of the session that holds the slot.
struct DayCell {
    int row = 0;
    int column = 0;
    bool operator==(const DayCell&) const = default;
};
DayCell dayMapCell(int position);

// map[row - 1][column - 1]: true where the side has a unit of the type on that day.
using DayMap = std::array<std::array<bool, kDayMapColumns>, kDayMapRows>;
DayMap dayMap(const SideUnits& units, TrainingType type);

// ---------------------------------------------------------------- the level table

constexpr int kLevelWeekRows = 8;     // seven levels and " TOTAL"
constexpr int kLevelWeekColumns = 5;  // "MICRO 1" .. "MICRO 4", "TOTAL MESO"
constexpr unsigned kLevelWeekTotalColour = 0xFFC080;

// "|CATEGORÍA|>MICRO 1|>MICRO 2|>MICRO 3|>MICRO 4|>TOTAL MESO;||T|I|E|M|P|O".
const QString& levelWeekFormat();
// Column 1 of rows 1..8: "AERÓBICO1" .. "ALÁCTICO", " TOTAL".
const QStringList& levelWeekCategories();
// Colour of the category cell of a level 1..7.
unsigned levelWeekCategoryColour(int level);
// True for the cells painted as totals: column 6 of rows 1..7 and row 8 of columns 2..6.
bool isLevelWeekTotalCell(int row, int column);

// Texts of rows 1..8 and columns 2..6: cells[row - 1][column - 2]; whole minutes
// rounded half up.
struct LevelWeekTable {
    std::array<std::array<QString, kLevelWeekColumns>, kLevelWeekRows> cells;
    const QString& at(int row, int column) const {
        return cells.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 2));
    }
};
LevelWeekTable levelWeekTable(const SideUnits& units, TrainingType type, int mesocycle);

// "Mesociclo 5".
QString mesocycleCaption(int mesocycle);
// One mesocycle on or back, 13 after 1 and 1 after 13.
int stepMesocycle(int mesocycle, int delta);

// ---------------------------------------------------------------- the type choice

struct LoadTypeChoice {
    QString objectName;  // "ElepciónContinua"
    QString caption;     // "Carrera continua"
    TrainingType type;
};
// The seven check boxes, top to bottom.
const std::array<LoadTypeChoice, 7>& loadTypeChoices();

// What the window shows and how its choices change it. Starts with "Carrera
// continua", "Programado" and the campaign's current mesocycle.
class LoadsByDay {
public:
    explicit LoadsByDay(const Campaign& campaign);

    std::optional<TrainingType> type() const { return type_; }
    PlanSide side() const { return side_; }
    int mesocycle() const { return mesocycle_; }
    QString mesocycleText() const { return mesocycleCaption(mesocycle_); }
    const DayMap& map() const { return map_; }
    const LevelWeekTable& table() const { return table_; }

    // A type box checked: the map and the table are drawn for it.
    void chooseType(TrainingType type);
    // The checked box cleared: both grids stay as they are.
    void clearType() { type_.reset(); }
    // The side shown: both grids are redrawn for the checked type (none: nothing changes).
    void chooseSide(PlanSide side);
    // The table's mesocycle: the table is refilled for the checked type.
    void chooseMesocycle(int mesocycle);
    void stepMesocycle(int delta) { chooseMesocycle(trondavel::stepMesocycle(mesocycle_, delta)); }

private:
    void drawMap();
    void fillTable();

    const Campaign& campaign_;
    std::optional<TrainingType> type_ = TrainingType::Continuous;
    PlanSide side_ = PlanSide::Programmed;
    int mesocycle_ = 1;
    DayMap map_{};
    LevelWeekTable table_;
};

}  // namespace trondavel
