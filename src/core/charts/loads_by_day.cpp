/*
 * Builds what the loads window shows: a map with one row per mesocycle and 28 day columns marking
 * where one plan side has units of one training type, and a table of whole minutes per level and
 * week of a mesocycle, with the fixed headings, colours and check-box list around them. LoadsByDay
 * keeps the chosen type, side and mesocycle over a Campaign it only references. Each choice
 * rebuilds the map or the table from the campaign's units, and with no type checked both keep what
 * was last drawn.
 */
#include "charts/loads_by_day.h"

namespace trondavel {

const QString& dayMapFormat() {
    // The lambda runs once, on the first call, and the text is then kept for the program's life:
    // four weeks of the seven day letters each followed by the week number, then ";" and one "M"
    // heading per mesocycle.
    static const QString format = [] {
        static const char* const days[7] = {"L", "M", "M", "J", "V", "S", "D"};
        QString f;
        for (int w = 1; w <= 4; ++w)
            for (const char* d : days) f += QLatin1Char('|') + QLatin1String(d) + QString::number(w);
        f += QLatin1Char(';');
        for (int m = 1; m <= kMesocycles; ++m) f += QStringLiteral("|M%1").arg(m);
        return f;
    }();
    return format;
}

DayCell dayMapCell(int position) {
    // Positions outside 1..kPositions give {0, 0}, which markDays skips.
    if (position < 1 || position > kPositions) return {};
    const PlanCoordinates c = planCoordinates(position);
    // Two plan rows share one day: rows 1 and 2 give day 1, rows 3 and 4 give day 2. The column
    // counts days across the mesocycle, so week 2, row 5 gives day 3 and column 7 + 3 = 10.
    const int day = (c.row + 1) / 2;
    return {c.mesocycle, (c.week - 1) * 7 + day};
}

namespace {

template <class Unit>
void markDays(const UnitList<Unit>& list, DayMap& map) {
    for (const Unit& u : list) {
        const DayCell cell = dayMapCell(u.Position);
        // A unit with an invalid position is skipped, and several units on one day only set the
        // same cell again.
        if (cell.row < 1) continue;
        map[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)] = true;
    }
}

}  // namespace

DayMap dayMap(const SideUnits& units, TrainingType type) {
    // Every cell starts false, so only days that hold a unit of the chosen type end up marked.
    DayMap map{};
    switch (type) {
        case TrainingType::Continuous: markDays(units.continuous, map); break;
        case TrainingType::Intervals: markDays(units.intervals, map); break;
        case TrainingType::Fartlek: markDays(units.fartlek, map); break;
        case TrainingType::Progressive: markDays(units.progressive, map); break;
        case TrainingType::Modular: markDays(units.modular, map); break;
        case TrainingType::Hills: markDays(units.hills, map); break;
        case TrainingType::Strength: markDays(units.strength, map); break;
    }
    return map;
}

const QString& levelWeekFormat() {
    static const QString format = QStringLiteral(
        "|CATEGORÍA|>MICRO 1|>MICRO 2|>MICRO 3|>MICRO 4|>TOTAL MESO;||T|I|E|M|P|O");
    return format;
}

const QStringList& levelWeekCategories() {
    static const QStringList names = {
        QStringLiteral("AERÓBICO1"), QStringLiteral("AERÓBICO2"), QStringLiteral("AERÓBICO3"),
        QStringLiteral("MIXTO"),     QStringLiteral("LÁCTICO1"),  QStringLiteral("LÁCTICO2"),
        QStringLiteral("ALÁCTICO"),  QStringLiteral(" TOTAL"),
    };
    return names;
}

unsigned levelWeekCategoryColour(int level) {
    static constexpr unsigned colours[kLevels] = {0x0000FF, 0x00FF00, 0xFF00FF, 0xFF0000,
                                                  0xFFFF00, 0xC0C000, 0x404000};
    // Any level outside 1..7 gets 0xFFFFFF.
    return level >= 1 && level <= kLevels ? colours[level - 1] : 0xFFFFFF;
}

bool isLevelWeekTotalCell(int row, int column) {
    return (column == 6 && row >= 1 && row <= kLevels) || (row == kLevelWeekRows && column >= 2 && column <= 6);
}

LevelWeekTable levelWeekTable(const SideUnits& units, TrainingType type, int mesocycle) {
    const auto weeks = minutesByWeek(units, type, mesocycle);
    LevelWeekTable t;
    // Each cell is rounded on its own, but the row and column totals are summed exactly in
    // hundredths before rounding. A total can therefore differ from the sum of its shown cells:
    // two weeks of 10.50 minutes show 11 and 11, yet their total shows 21.
    auto text = [](Hundredths h) { return QString::number(roundedMinutes(h)); };
    Hundredths grand = 0;
    for (int level = 1; level <= kLevels; ++level) {
        Hundredths row = 0;
        for (int w = 1; w <= kWeeksPerMesocycle; ++w) {
            const Hundredths h = weeks[static_cast<std::size_t>(w - 1)].at(level);
            t.cells[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(w - 1)] = text(h);
            row += h;
        }
        // Index 4 is column 6, TOTAL MESO.
        t.cells[static_cast<std::size_t>(level - 1)][4] = text(row);
        grand += row;
    }
    for (int w = 1; w <= kWeeksPerMesocycle; ++w)
        t.cells[kLevelWeekRows - 1][static_cast<std::size_t>(w - 1)] = text(weeks[static_cast<std::size_t>(w - 1)].total());
    // The grand total is the sum of the level rows, which equals the sum of the four week totals.
    t.cells[kLevelWeekRows - 1][4] = text(grand);
    return t;
}

QString mesocycleCaption(int mesocycle) { return QStringLiteral("Mesociclo %1").arg(mesocycle); }

int stepMesocycle(int mesocycle, int delta) {
    // The C++ remainder keeps the sign of the dividend, so a negative result is moved back into
    // range. From 1 with delta -1, (0 - 1) % 13 is -1, which becomes 12 and gives mesocycle 13.
    // From 13 with +1, 13 % 13 is 0, which gives 1.
    const int m = (mesocycle - 1 + delta) % kMesocycles;
    return (m < 0 ? m + kMesocycles : m) + 1;
}

const std::array<LoadTypeChoice, 7>& loadTypeChoices() {
    static const std::array<LoadTypeChoice, 7> choices = {{
        {QStringLiteral("ElepciónContinua"), QStringLiteral("Carrera continua"), TrainingType::Continuous},
        {QStringLiteral("ElepciónIntervalos"), QStringLiteral("Intervalos"), TrainingType::Intervals},
        {QStringLiteral("ElepciónFartlek"), QStringLiteral("Fartlek"), TrainingType::Fartlek},
        {QStringLiteral("ElepciónProgresivos"), QStringLiteral("Progresivos"), TrainingType::Progressive},
        {QStringLiteral("ElepciónModulares"), QStringLiteral("Modulares"), TrainingType::Modular},
        {QStringLiteral("ElepciónCuestas"), QStringLiteral("Intervalos cuestas"), TrainingType::Hills},
        {QStringLiteral("ElepciónEjercicios"), QStringLiteral("Circuito ejercicios"), TrainingType::Strength},
    }};
    return choices;
}

// ---------------------------------------------------------------- LoadsByDay

LoadsByDay::LoadsByDay(const Campaign& campaign) : campaign_(campaign) {
    // A current mesocycle outside 1..kMesocycles starts the window at 1, and both grids are then
    // drawn for the default type. The campaign is held by reference and must outlive this object.
    mesocycle_ = campaign.CurrentMesocycle >= 1 && campaign.CurrentMesocycle <= kMesocycles ? campaign.CurrentMesocycle : 1;
    drawMap();
    fillTable();
}

void LoadsByDay::chooseType(TrainingType type) {
    type_ = type;
    drawMap();
    fillTable();
}

void LoadsByDay::chooseSide(PlanSide side) {
    side_ = side;
    // The side is stored even when no type is checked, so the next chooseType draws for it.
    if (!type_) return;
    drawMap();
    fillTable();
}

void LoadsByDay::chooseMesocycle(int mesocycle) {
    // Out-of-range values are ignored.
    if (mesocycle < 1 || mesocycle > kMesocycles) return;
    mesocycle_ = mesocycle;
    // Only the table is refilled, because the map already covers every mesocycle.
    if (type_) fillTable();
}

void LoadsByDay::drawMap() {
    // With no type checked the map keeps its last contents; fillTable does the same for the table.
    if (type_) map_ = dayMap(campaign_.units[side_], *type_);
}

void LoadsByDay::fillTable() {
    if (type_) table_ = levelWeekTable(campaign_.units[side_], *type_, mesocycle_);
}

}  // namespace trondavel
