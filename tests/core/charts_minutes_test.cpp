// Minutes and kilometres per intensity level, and the loads window: the day map,
// the level-by-week table and its choices.
#include <gtest/gtest.h>

#include "charts/level_minutes.h"
#include "charts/loads_by_day.h"
#include "fixtures.h"
#include "model/plan_index.h"
#include "model/timevalue.h"

using namespace trondavel;

namespace {

// Converts hours, minutes and seconds into the fraction of a day in which durations are stored.
double hms(int h, int m, int s) { return (h * 3600.0 + m * 60.0 + s) / kSecondsPerDay; }

// A continuous unit with a position, duration and level; every other field keeps its default.
ContinuousRunUnit run(int position, double duration, int level) {
    ContinuousRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Duration = duration;
    u.Level = static_cast<byte_t>(level);
    return u;
}

// Every repetition is 400 m and an active recovery covers 1.5 km, so the km expected below follow
// from series x repetitions.
IntervalRunUnit intervals(int position, int series, int reps, const char* rep, const char* recovery,
                          const char* seriesRecovery, int level, bool active) {
    IntervalRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Series = static_cast<byte_t>(series);
    u.Repetitions = static_cast<byte_t>(reps);
    u.RepTimeText = QString::fromLatin1(rep);
    u.RecoveryText = QString::fromLatin1(recovery);
    u.SeriesRecoveryText = QString::fromLatin1(seriesRecovery);
    u.Level = static_cast<byte_t>(level);
    u.ActiveRecovery = active ? 1 : 0;
    u.ActiveRecoveryKm = 1.5f;
    u.RepDistanceMetres = 400;
    return u;
}

}  // namespace

// ---------------------------------------------------------------- durations

TEST(LevelMinutes, DurationsBecomeMinutesRoundedToHundredths) {
    // Day fractions become hundredths of a minute, rounded. 1 s is 1.67 -> 2, 9 s is 15, negative
    // values give 0, and 10 h is 60000.
    struct Case {
        double value;
        Hundredths expected;
    };
    for (const Case& c : {Case{hms(1, 5, 30), 6550}, Case{hms(0, 1, 25), 142},  // 1.41666.. -> 1.42
                          Case{hms(0, 0, 1), 2}, Case{hms(0, 0, 9), 15}, Case{hms(0, 0, 0), 0}, Case{-0.01, 0},
                          Case{hms(10, 0, 0), 60000}})
        EXPECT_EQ(durationHundredths(c.value), c.expected) << c.value;
    // A value a hair off a whole second counts as that second.
    EXPECT_EQ(durationHundredths(hms(0, 1, 30) - 1e-9), 150);
}

TEST(LevelMinutes, TimeTextsAreMinutesAndSecondsOrHours) {
    struct Case {
        const char* text;
        Hundredths expected;
    };
    // Accepted forms are mm:ss and h:mm:ss, with surrounding spaces ignored. Empty or non-numeric
    // texts, a single field, four fields or a negative value all give 0. 1:05:30 is 65.5 minutes,
    // or 6550.
    for (const Case& c : {Case{"01:30", 150}, Case{"00:00", 0}, Case{"1:05:30", 6550}, Case{" 02:00 ", 200},
                          Case{"", 0}, Case{"ab:cd", 0}, Case{"12", 0}, Case{"1:2:3:4", 0}, Case{"-1:00", 0}})
        EXPECT_EQ(durationTextHundredths(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(LevelMinutes, ShownMinutesRoundHalfUp) {
    // Halves round toward positive: 65.5 -> 66, -0.5 -> 0, -65.5 -> -65, while -0.51 -> -1.
    EXPECT_EQ(roundedMinutes(6550), 66);
    EXPECT_EQ(roundedMinutes(6549), 65);
    EXPECT_EQ(roundedMinutes(0), 0);
    EXPECT_EQ(roundedMinutes(-50), 0);
    EXPECT_EQ(roundedMinutes(-51), -1);
    EXPECT_EQ(roundedMinutes(-6550), -65);
}

// ---------------------------------------------------------------- what each unit adds

TEST(LevelMinutes, IntervalsAddTheirRecoveriesToLevelOneOnlyWhenActive) {
    LevelMinutes active;
    // Two series of ten make 20 repetitions of 1:30, all at the unit's level 6.
    addLevelMinutes(intervals(1, 2, 10, "01:30", "01:00", "03:00", 6, true), active);
    EXPECT_EQ(active.at(6), 3000);  // 20 x 1.5
    EXPECT_EQ(active.at(1), 2600);  // 20 x 1 + 2 x 3
    EXPECT_EQ(active.total(), 5600);

    LevelMinutes passive;
    addLevelMinutes(intervals(1, 2, 10, "01:30", "01:00", "03:00", 6, false), passive);
    EXPECT_EQ(passive.at(6), 3000);
    // Without active recovery, neither the repetition recoveries nor the series recoveries count.
    EXPECT_EQ(passive.at(1), 0);

    LevelKm km;
    addLevelKm(intervals(1, 2, 10, "01:30", "01:00", "03:00", 6, true), km);
    // 20 repetitions x 400 m = 8 km at level 6. The 1.5 km of active recovery goes to level 1.
    EXPECT_DOUBLE_EQ(km.at(6), 8.0);
    EXPECT_DOUBLE_EQ(km.at(1), 1.5);
    LevelKm passiveKm;
    addLevelKm(intervals(1, 2, 10, "01:30", "01:00", "03:00", 6, false), passiveKm);
    EXPECT_DOUBLE_EQ(passiveKm.at(1), 0.0);
}

TEST(LevelMinutes, FartlekRepeatsItsFastStretchesAndPutsTheSlowOnesOnLevelOne) {
    FartlekUnit f;
    // Three repetitions of fast stretches of 2:00 and 1:00 at level 5, a 30-second stretch with no
    // level, and slow stretches of 1:00 and 1:30.
    f.Repetitions = 3;
    f.FastTime[1] = hms(0, 2, 0);
    f.FastLevel[1] = 5;
    f.FastKm[1] = 0.8f;
    f.FastTime[2] = hms(0, 1, 0);
    f.FastLevel[2] = 5;
    f.FastTime[3] = hms(0, 0, 30);
    f.FastLevel[3] = 0;  // no level: counted nowhere
    f.SlowTime[1] = hms(0, 1, 0);
    f.SlowTime[2] = hms(0, 1, 30);
    f.SlowKm = 2.4f;
    LevelMinutes m;
    addLevelMinutes(f, m);
    EXPECT_EQ(m.at(5), 900);  // 3 x (2 + 1)
    EXPECT_EQ(m.at(1), 750);  // 3 x 2.5
    // The levelless 30-second stretch is missing from the total: 900 + 750.
    EXPECT_EQ(m.total(), 1650);
    LevelKm km;
    addLevelKm(f, km);
    EXPECT_NEAR(km.at(5), 0.8, 1e-6);  // once, not per repetition
    EXPECT_NEAR(km.at(1), 2.4, 1e-6);
}

TEST(LevelMinutes, StagesBlocksHillsAndCircuits) {
    // Each progressive stage adds its own time and km to its own level; stage 1 has no km.
    ProgressiveRunUnit p;
    p.StageTime[1] = hms(0, 10, 0);
    p.StageLevel[1] = 1;
    p.StageTime[2] = hms(0, 10, 0);
    p.StageLevel[2] = 2;
    p.StageTime[3] = hms(0, 5, 0);
    p.StageLevel[3] = 2;
    p.StageKm[2] = 2.5f;
    p.StageKm[3] = 1.25f;
    ModularIntervalUnit mod;
    mod.Series = 3;
    mod.EffortTime[1] = hms(0, 3, 0);
    mod.BlockLevel[1] = 4;
    mod.RecoveryTime[1] = hms(0, 2, 0);  // recoveries do not count
    mod.DistanceKm[1] = 1.0f;
    HillIntervalUnit hill;
    hill.Series = 2;
    hill.Repetitions = 8;
    hill.EffortTimeText = QStringLiteral("00:45");
    hill.RecoveryText = QStringLiteral("01:30");
    hill.Level = 7;
    StrengthCircuitUnit circuit;
    circuit.TotalMinutes = 40;
    circuit.Level = 3;

    LevelMinutes m;
    addLevelMinutes(p, m);
    addLevelMinutes(mod, m);
    addLevelMinutes(hill, m);
    addLevelMinutes(circuit, m);
    // Stage 1 gives 10 min at level 1. Stages 2 and 3 give 10 + 5 min at level 2.
    EXPECT_EQ(m.at(1), 1000);
    EXPECT_EQ(m.at(2), 1500);
    EXPECT_EQ(m.at(4), 900);   // 3 series x 3 minutes
    EXPECT_EQ(m.at(7), 1200);  // 16 x 0.75
    // The circuit's 40 whole minutes at level 3.
    EXPECT_EQ(m.at(3), 4000);

    LevelKm km;
    addLevelKm(p, km);
    addLevelKm(mod, km);
    // 2.5 + 1.25 km from stages 2 and 3.
    EXPECT_NEAR(km.at(2), 3.75, 1e-6);
    // Unlike fartlek km, modular km are multiplied by the series: 3 x 1.0.
    EXPECT_NEAR(km.at(4), 3.0, 1e-6);
}

TEST(LevelMinutes, SpansSortUnitsByWeekDayAndMesocycle) {
    SideUnits units;
    units.continuous.append(run(planPosition(3, 2, 1, 4), hms(1, 5, 30), 2));   // Tuesday afternoon, week 2
    units.continuous.append(run(planPosition(3, 2, 5, 14), hms(0, 30, 0), 1));  // Sunday afternoon, last slot
    units.continuous.append(run(planPosition(4, 1, 1, 1), hms(0, 40, 0), 1));
    units.intervals.append(intervals(planPosition(3, 2, 2, 4), 2, 10, "01:30", "01:00", "03:00", 6, true));

    // The weeks of mesocycle 3, indexed from 0; only continuous units count.
    const auto weeks = minutesByWeek(units, TrainingType::Continuous, 3);
    EXPECT_EQ(weeks[1].at(2), 6550);
    // The Sunday run of week 2: 30 minutes at level 1.
    EXPECT_EQ(weeks[1].at(1), 3000);
    EXPECT_EQ(weeks[1].at(6), 0);  // only the chosen type
    EXPECT_EQ(weeks[0].total() + weeks[2].total() + weeks[3].total(), 0);

    // The days of week 2 of mesocycle 3, Monday at index 0; every type counts here.
    const auto days = minutesByDay(units, 3, 2);
    EXPECT_EQ(days[1].at(2), 6550);  // Martes
    EXPECT_EQ(days[1].at(6), 3000);
    EXPECT_EQ(days[1].at(1), 2600);
    EXPECT_EQ(days[6].at(1), 3000);  // Domingo

    // Indexed from 0: meso[2] is mesocycle 3 with all four units, and meso[3] is mesocycle 4.
    const auto meso = minutesByMesocycle(units);
    EXPECT_EQ(meso[2].total(), 6550 + 3000 + 3000 + 2600);
    EXPECT_EQ(meso[3].at(1), 4000);

    // A damaged position belongs to no span.
    units.continuous.append(run(0, hms(1, 0, 0), 1));
    // Positions 0 and 4000 both lie outside 1..3640.
    units.continuous.append(run(4000, hms(1, 0, 0), 1));
    Hundredths all = 0;
    for (const LevelMinutes& lm : minutesByMesocycle(units)) all += lm.total();
    // The total is unchanged by the two hours at damaged positions.
    EXPECT_EQ(all, 6550 + 3000 + 3000 + 2600 + 4000);
}

// ---------------------------------------------------------------- the day map

TEST(LoadsByDay, EveryPositionLandsOnItsDay) {
    // Each day owns two consecutive positions, so 14 positions cover the seven days of a week.
    // Five such blocks make a 70-position week and four weeks a 280-position mesocycle. Hence 15
    // is Monday again, 71 is day 8, 281 starts mesocycle 2, and positions outside 1..3640 give {0,
    // 0}.
    struct Case {
        int position;
        DayCell cell;
    };
    for (const Case& c : {Case{1, {1, 1}}, Case{2, {1, 1}}, Case{3, {1, 2}}, Case{14, {1, 7}}, Case{15, {1, 1}},
                          Case{70, {1, 7}}, Case{71, {1, 8}}, Case{280, {1, 28}}, Case{281, {2, 1}},
                          Case{3640, {13, 28}}, Case{planPosition(5, 3, 4, 9), {5, 19}}, Case{0, {0, 0}},
                          Case{3641, {0, 0}}})
        EXPECT_EQ(dayMapCell(c.position), c.cell) << c.position;
}

TEST(LoadsByDay, TheMapMarksTheDaysOfTheChosenType) {
    SideUnits units;
    units.continuous.append(run(280, hms(0, 30, 0), 1));  // Sunday afternoon, slot 5, week 4 of mesocycle 1
    units.continuous.append(run(planPosition(2, 1, 3, 3), hms(0, 30, 0), 1));
    HillIntervalUnit hill;
    hill.Position = static_cast<int16>(planPosition(13, 4, 1, 1));
    units.hills.append(hill);

    // Rows are mesocycle - 1 and columns are day - 1 across the 28 days.
    const DayMap runs = dayMap(units, TrainingType::Continuous);
    EXPECT_TRUE(runs[0][27]);  // "M1", "D4"
    EXPECT_TRUE(runs[1][1]);   // "M2", "M1" (Tuesday of week 1)
    EXPECT_FALSE(runs[12][21]);
    int marked = 0;
    for (const auto& row : runs)
        for (bool b : row) marked += b;
    // Only the two continuous units are marked; the hill unit is not.
    EXPECT_EQ(marked, 2);
    const DayMap hills = dayMap(units, TrainingType::Hills);
    EXPECT_TRUE(hills[12][21]);
    EXPECT_FALSE(hills[0][27]);
}

TEST(LoadsByDay, FormatStringsAndCaptions) {
    // The header has one column per day, each a weekday initial plus week number, then, after ';',
    // the thirteen mesocycle rows.
    EXPECT_TRUE(dayMapFormat().startsWith(QStringLiteral("|L1|M1|M1|J1|V1|S1|D1|L2|M2|M2|J2")));
    EXPECT_TRUE(dayMapFormat().endsWith(QStringLiteral("|S4|D4;|M1|M2|M3|M4|M5|M6|M7|M8|M9|M10|M11|M12|M13")));
    EXPECT_EQ(levelWeekFormat(), fx::u("|CATEGORÍA|>MICRO 1|>MICRO 2|>MICRO 3|>MICRO 4|>TOTAL MESO;||T|I|E|M|P|O"));
    EXPECT_EQ(levelWeekCategories().at(1), fx::u("AERÓBICO2"));
    // List index 7 is the total row, which the table shows as row 8. Index 1 is row 2, so a table
    // row is the list index + 1.
    EXPECT_EQ(levelWeekCategories().at(7), QStringLiteral(" TOTAL"));
    EXPECT_EQ(levelWeekCategoryColour(3), 0xFF00FFu);
    EXPECT_EQ(levelWeekCategoryColour(7), 0x404000u);
    // Column 6 (TOTAL MESO) and row 8 (TOTAL) are the total cells.
    EXPECT_TRUE(isLevelWeekTotalCell(3, 6));
    EXPECT_TRUE(isLevelWeekTotalCell(8, 2));
    EXPECT_FALSE(isLevelWeekTotalCell(3, 5));
    EXPECT_EQ(mesocycleCaption(5), QStringLiteral("Mesociclo 5"));
}

TEST(LoadsByDay, MesocycleStepsWrapAround) {
    // Mesocycles wrap within 1..13 in both directions.
    EXPECT_EQ(stepMesocycle(1, -1), 13);
    EXPECT_EQ(stepMesocycle(13, +1), 1);
    EXPECT_EQ(stepMesocycle(7, +1), 8);
    EXPECT_EQ(stepMesocycle(7, -1), 6);
}

TEST(LoadsByDay, TheTableShowsWholeMinutesOfTheTypeAndMesocycle) {
    Campaign c;
    c.CurrentMesocycle = 3;
    c.units.programmed.continuous.append(run(planPosition(3, 2, 1, 4), hms(1, 5, 30), 2));
    // Rows are levels, columns 2 to 5 are the four weeks, column 6 is the mesocycle, and row 8
    // sums the levels.
    const LevelWeekTable t = levelWeekTable(c.units.programmed, TrainingType::Continuous, 3);
    EXPECT_EQ(t.at(2, 3), QStringLiteral("66"));  // "AERÓBICO2", "MICRO 2": 65.5 rounded half up
    EXPECT_EQ(t.at(2, 6), QStringLiteral("66"));  // "TOTAL MESO"
    EXPECT_EQ(t.at(8, 3), QStringLiteral("66"));  // " TOTAL"
    EXPECT_EQ(t.at(8, 6), QStringLiteral("66"));
    // Empty cells show 0, not blank.
    EXPECT_EQ(t.at(1, 2), QStringLiteral("0"));
    EXPECT_EQ(t.at(8, 2), QStringLiteral("0"));

    // Sums are rounded once, not cell by cell: two runs of 0:20:20 make 40.67 -> 41.
    c.units.programmed.continuous.append(run(planPosition(3, 3, 1, 1), hms(0, 20, 20), 1));
    c.units.programmed.continuous.append(run(planPosition(3, 4, 1, 1), hms(0, 20, 20), 1));
    const LevelWeekTable u = levelWeekTable(c.units.programmed, TrainingType::Continuous, 3);
    // Each 0:20:20 on its own is 20.33 minutes, shown as 20.
    EXPECT_EQ(u.at(1, 4), QStringLiteral("20"));
    EXPECT_EQ(u.at(1, 5), QStringLiteral("20"));
    EXPECT_EQ(u.at(1, 6), QStringLiteral("41"));
    EXPECT_EQ(u.at(8, 6), QStringLiteral("106"));  // 65.5 + 40.67 = 106.17
}

TEST(LoadsByDay, ChoicesRedrawForTheCheckedTypeSideAndMesocycle) {
    Campaign c;
    c.CurrentMesocycle = 2;
    FartlekUnit f;
    f.Repetitions = 2;
    f.FastTime[1] = hms(0, 3, 0);
    f.FastLevel[1] = 5;
    f.Position = static_cast<int16>(planPosition(5, 1, 1, 5));  // Wednesday morning
    c.units.realized.fartlek.append(f);
    c.units.programmed.continuous.append(run(planPosition(2, 1, 1, 1), hms(0, 45, 0), 1));

    // A new view starts on continuous, the programmed side and the campaign's current mesocycle.
    LoadsByDay view(c);
    EXPECT_EQ(view.type(), TrainingType::Continuous);
    EXPECT_EQ(view.side(), PlanSide::Programmed);
    EXPECT_EQ(view.mesocycleText(), QStringLiteral("Mesociclo 2"));
    // Mesocycle 2, Monday of week 1.
    EXPECT_TRUE(view.map()[1][0]);
    EXPECT_EQ(view.table().at(1, 2), QStringLiteral("45"));

    view.chooseType(TrainingType::Fartlek);
    view.chooseSide(PlanSide::Realized);
    // The realized fartlek falls on Wednesday of week 1 in mesocycle 5. The map spans all
    // mesocycles while the table shows only the chosen one.
    EXPECT_TRUE(view.map()[4][2]);
    EXPECT_FALSE(view.map()[1][0]);
    EXPECT_EQ(view.table().at(5, 2), QStringLiteral("0"));  // still mesocycle 2
    view.chooseMesocycle(5);
    // Two repetitions of 3 minutes at level 5.
    EXPECT_EQ(view.table().at(5, 2), QStringLiteral("6"));

    // With the box cleared the grids keep what they show.
    view.clearType();
    view.chooseSide(PlanSide::Programmed);
    view.stepMesocycle(-1);
    // The mesocycle still steps, but the grids are not redrawn while no type is checked.
    EXPECT_EQ(view.mesocycle(), 4);
    EXPECT_TRUE(view.map()[4][2]);
    EXPECT_EQ(view.table().at(5, 2), QStringLiteral("6"));

    view.stepMesocycle(+1);
    view.chooseType(TrainingType::Continuous);
    // Checking a type redraws with everything changed meanwhile: programmed side, mesocycle 5 and
    // continuous, where no unit lies.
    EXPECT_EQ(view.table().at(5, 2), QStringLiteral("0"));
    EXPECT_TRUE(view.map()[1][0]);
}
