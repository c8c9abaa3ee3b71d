// Calendar and index arithmetic of the campaign grid, and the mesocycle/week of a date.
#include <gtest/gtest.h>

#include <set>

#include "model/plan_index.h"

using namespace trondavel;

// The expected values follow position = (mesocycle − 1) × 280 + (week − 1) × 70 + (slot − 1) × 14
// + row. A week therefore holds 5 slots of 14 rows, and the last cell, 12 × 280 + 3 × 70 + 4 × 14
// + 14, is 3640.
TEST(PlanPosition, CornersOfTheGrid) {
    EXPECT_EQ(planPosition(13, 4, 5, 14), 3640);
    EXPECT_EQ(planPosition(1, 1, 1, 1), 1);
    // sessionPositions gives the five slots of one row, 14 apart; row 1 of the first week is 1,
    // 15, 29, 43, 57.
    EXPECT_EQ(sessionPositions(1, 1, 1), (std::array<int, 5>{1, 15, 29, 43, 57}));
    EXPECT_EQ(sessionPositions(13, 4, 14), (std::array<int, 5>{3584, 3598, 3612, 3626, 3640}));
    // Within a week the 14 rows of slot 1 come first.
    EXPECT_EQ(planPosition(1, 1, 1, 14), 14);
    EXPECT_EQ(planPosition(1, 1, 2, 1), 15);
    EXPECT_EQ(planPosition(1, 2, 1, 1), 71);
    EXPECT_EQ(planPosition(2, 1, 1, 1), 281);
}

// Sessions count rows across weeks: sessionIndex = (mesocycle − 1) × 56 + (week − 1) × 14 + row,
// so (2, 1, 1) is 57 and (13, 4, 14) is 728. weekIndex = (mesocycle − 1) × 4 + week, so (3, 2) is
// 10.
TEST(PlanPosition, SessionAndWeekIndex) {
    EXPECT_EQ(sessionIndex(2, 1, 1), 57);
    EXPECT_EQ(sessionIndex(1, 1, 1), 1);
    EXPECT_EQ(sessionIndex(13, 4, 14), 728);
    EXPECT_EQ(weekIndex(13, 4), 52);
    EXPECT_EQ(weekIndex(1, 1), 1);
    EXPECT_EQ(weekIndex(3, 2), 10);
}

// A day takes two rows, morning then afternoon: gridRow = (day − 1) × 2 + session, so (4, 1) is 7
// and (7, 2) is 14.
TEST(PlanPosition, GridRowsAlternateMorningAndAfternoon) {
    EXPECT_EQ(gridRow(1, 1), 1);
    EXPECT_EQ(gridRow(1, 2), 2);
    EXPECT_EQ(gridRow(4, 1), 7);
    EXPECT_EQ(gridRow(7, 2), 14);
}

// Walks every position, checking that planCoordinates stays inside 13 × 4 × 5 × 14 and that
// planPosition inverts it. The 3640 positions must fold into 728 distinct sessions numbered 1 to
// 728.
TEST(PlanPosition, EveryPositionHasExactlyOneCoordinateAndBack) {
    std::set<int> seen;
    std::set<int> sessions;
    for (int p = 1; p <= 3640; ++p) {
        const PlanCoordinates c = planCoordinates(p);
        ASSERT_GE(c.mesocycle, 1);
        ASSERT_LE(c.mesocycle, 13);
        ASSERT_GE(c.week, 1);
        ASSERT_LE(c.week, 4);
        ASSERT_GE(c.slot, 1);
        ASSERT_LE(c.slot, 5);
        ASSERT_GE(c.row, 1);
        ASSERT_LE(c.row, 14);
        ASSERT_EQ(planPosition(c.mesocycle, c.week, c.slot, c.row), p) << p;
        seen.insert(p);
        // The position is one of the five slots of its session, at its slot's place.
        const auto five = sessionPositions(c.mesocycle, c.week, c.row);
        ASSERT_EQ(five[static_cast<std::size_t>(c.slot - 1)], p) << p;
        sessions.insert(sessionIndex(c.mesocycle, c.week, c.row));
    }
    EXPECT_EQ(seen.size(), 3640u);
    EXPECT_EQ(sessions.size(), 728u);
    EXPECT_EQ(*sessions.begin(), 1);
    EXPECT_EQ(*sessions.rbegin(), 728);
    // The other direction, coordinates to position and back, is checked at one slot and row in
    // every week.
    for (int m = 1; m <= 13; ++m)
        for (int w = 1; w <= 4; ++w) EXPECT_EQ(planCoordinates(planPosition(m, w, 3, 9)), (PlanCoordinates{m, w, 3, 9}));
}

// One calendar date and the mesocycle and week it must fall in.
struct DateCase {
    int year, month, day;
    int mesocycle, week;
};
class DateRule : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateRule, MesocycleAndWeekOfADate) {
    const DateCase c = GetParam();
    EXPECT_EQ(mesocycleWeekForDate(QDate(c.year, c.month, c.day)), (MesocycleWeek{c.mesocycle, c.week}))
        << c.year << "-" << c.month << "-" << c.day;
}

// The expected pairs follow the rule in the comments below: n = campaign month × 30 + day, with
// September as month 1, mesocycle n / 28 and week (n mod 28) / 7 + 1. September 1 gives n = 31,
// mesocycle 1, week 1, and September 26 gives 56, mesocycle 2, week 1. Every month counts as 30
// days whatever its length, so July 31 and August 1 both give 361.
INSTANTIATE_TEST_SUITE_P(Calendar, DateRule,
                         ::testing::Values(DateCase{2015, 9, 1, 1, 1}, DateCase{2015, 9, 25, 1, 4},
                                           DateCase{2015, 9, 26, 2, 1}, DateCase{2016, 8, 31, 13, 4},
                                           // n = 4 * 30 + 31 = 151: mesocycle 5, week (151 mod 28) / 7 + 1 = 2
                                           DateCase{2015, 12, 31, 5, 2},
                                           // January is month 5 of the campaign year: n = 151 again
                                           DateCase{2016, 1, 1, 5, 2},
                                           // n = 11 * 30 + 31 = 361 -> 12, (361 mod 28) = 25 -> week 4
                                           DateCase{2016, 7, 31, 12, 4},
                                           // n = 12 * 30 + 1 = 361 -> 12, week 4; 12 * 30 + 4 = 364 -> 13, 1
                                           DateCase{2016, 8, 1, 12, 4}, DateCase{2016, 8, 4, 13, 1},
                                           // n = 6 * 30 + 29 = 209 -> 7, (209 mod 28) = 13 -> week 2
                                           DateCase{2016, 2, 29, 7, 2}));

// n runs from 31 (September 1) to 391 (August 31), so no date leaves mesocycles 1 to 13; this
// walks all of 2015 to confirm it.
TEST(DateRule, EveryDayOfTheYearFallsInsideTheGrid) {
    for (QDate d(2015, 1, 1); d.year() == 2015; d = d.addDays(1)) {
        const MesocycleWeek mw = mesocycleWeekForDate(d);
        ASSERT_GE(mw.mesocycle, 1) << d.toString().toStdString();
        ASSERT_LE(mw.mesocycle, 13) << d.toString().toStdString();
        ASSERT_GE(mw.week, 1);
        ASSERT_LE(mw.week, 4);
    }
}

// A slot text and the training type its first four characters must give.
struct PrefixCase {
    const char* text;
    TrainingType type;
};
class SlotPrefixes : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(SlotPrefixes, TypeOfAFilledSlotComesFromItsFirstFourCharacters) {
    EXPECT_EQ(typeOfSlotText(QString::fromUtf8(GetParam().text)), GetParam().type) << GetParam().text;
}

// Prefixes match exactly and by case. The lowercase "cont", the three-character "Con" and
// "Fartlek" all come out as Strength, the same type "Circuito de fuerza" gives; "Fartlek" does so
// because its first four letters are not the stored "Fark".
INSTANTIATE_TEST_SUITE_P(
    Table, SlotPrefixes,
    ::testing::Values(PrefixCase{"Continua 10 km", TrainingType::Continuous},
                      PrefixCase{"Intervalos 2x10x400", TrainingType::Intervals},
                      PrefixCase{"Farklet 3(01:00*02:00)", TrainingType::Fartlek}, PrefixCase{"Fark", TrainingType::Fartlek},
                      PrefixCase{"Progresivo 3 tramos", TrainingType::Progressive},
                      PrefixCase{"Modulares 200-400", TrainingType::Modular},
                      PrefixCase{"Cuestas 8 x 45\"", TrainingType::Hills},
                      PrefixCase{"Circuito de fuerza", TrainingType::Strength},
                      PrefixCase{"Fartlek", TrainingType::Strength},  // the stored prefix is "Fark"
                      PrefixCase{"cont minúsculas", TrainingType::Strength}, PrefixCase{"Con", TrainingType::Strength}));
