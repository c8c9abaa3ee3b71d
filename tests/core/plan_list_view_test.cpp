// The list view: one row per slot, five per day, and its week navigation.
#include <gtest/gtest.h>

#include "model/plan_index.h"
#include "plan/list_view.h"

using namespace trondavel;

namespace {

// Each day takes five list rows, and the offset within the day is the slot. Column 1 gives the
// day's morning grid row (2·day − 1) and column 3 its afternoon row (2·day). For example, row 12,
// column 3 is day 3, slot 2, grid row 6.
TEST(PlanListView, RowsMapToDaySlotAndSession) {
    struct Case {
        int row, column;
        ListSlot slot;
    } cases[] = {
        {1, 1, {1, 1, 1}},    {5, 3, {1, 5, 2}},   {12, 3, {3, 2, 6}},
        {33, 1, {7, 3, 13}},  {35, 3, {7, 5, 14}}, {6, 1, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listSlotAt(c.row, c.column), c.slot) << c.row << "," << c.column;
        // listCellOf is the inverse of listSlotAt for every case in the table.
        EXPECT_EQ(listCellOf(c.slot.gridRow, c.slot.slot), (ListCell{c.row, c.column}));
    }
    // Column 0, column 2 and rows past 35 are not slots.
    EXPECT_FALSE(listSlotAt(4, 0).has_value());
    EXPECT_FALSE(listSlotAt(4, 2).has_value());
    EXPECT_FALSE(listSlotAt(36, 1).has_value());
    // Every slot of the week appears exactly once.
    for (int gridRow = 1; gridRow <= 14; ++gridRow)
        for (int slot = 1; slot <= 5; ++slot) {
            // This checks all 14 × 5 = 70 slots round trip through listCellOf and listSlotAt.
            const ListCell cell = listCellOf(gridRow, slot);
            EXPECT_EQ(listSlotAt(cell.row, cell.column)->gridRow, gridRow);
            EXPECT_EQ(listSlotAt(cell.row, cell.column)->slot, slot);
        }
}

TEST(PlanListView, CellsShowTheActiveSideOfTheCurrentWeek) {
    Campaign c;
    const int m = 2, w = 3;
    // Column 2, row 6 of the grid is slot 2 of day 3's afternoon, which appears in list row 12,
    // column 3.
    c.slotText(PlanSide::Realized, planPosition(m, w, 2, 6)) = QStringLiteral("Continua 8 km");
    c.slotText(PlanSide::Programmed, planPosition(m, w, 2, 6)) = QStringLiteral("Intervalos");
    // Each list row holds two texts: index 0 for column 1 and index 1 for column 3. Only the
    // requested side is read, so the programmed text does not appear.
    const ListViewCells cells = listViewCells(c, PlanSide::Realized, m, w);
    EXPECT_EQ(cells[11][1], QStringLiteral("Continua 8 km"));  // row 12, column 3
    int filled = 0;
    for (const auto& row : cells) filled += (row[0].isEmpty() ? 0 : 1) + (row[1].isEmpty() ? 0 : 1);
    EXPECT_EQ(filled, 1);
    // Day names go by list row: rows 1–5 are Monday, 11 is in day 3, 30 ends day 6 and 35 ends day
    // 7.
    EXPECT_EQ(listDayName(1), QStringLiteral("LUNES"));
    EXPECT_EQ(listDayName(11), QStringLiteral("MIÉRCOLES"));
    EXPECT_EQ(listDayName(30), QStringLiteral("SÁBADO"));
    EXPECT_EQ(listDayName(35), QStringLiteral("DOMINGO"));
    EXPECT_EQ(listSideTitle(PlanSide::Programmed), QStringLiteral(" ENTRENAMIENTO PROGRAMADO"));
    EXPECT_EQ(listSideTitle(PlanSide::Realized), QStringLiteral(" ENTRENAMIENTO REALIZADO"));
}

// Weeks run 1–4 within mesocycles 1–13. Stepping past week 4 moves to week 1 of the next mesocycle
// and stepping below week 1 moves back. At either end of the campaign the week stays put, as in
// 13/4 + 1 and 1/1 − 1.
TEST(PlanListView, WeekNavigationStaysWithinTheCampaign) {
    struct Case {
        int m, w, delta;
        WeekStep expected;
    } cases[] = {
        {2, 4, +1, {3, 1}},  {3, 1, -1, {2, 4}},  {13, 4, +1, {13, 4}}, {1, 1, -1, {1, 1}},
        {1, 1, +1, {1, 2}},  {12, 4, +1, {13, 1}}, {13, 3, +1, {13, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(stepWeek(c.m, c.w, c.delta), c.expected) << c.m << "/" << c.w;

    Stores stores;
    stores.campaign.CurrentMesocycle = 2;
    stores.campaign.CurrentWeek = 4;
    // Unlike stepWeek, this writes the result into the campaign and marks it modified.
    stepCurrentWeek(stores, +1);
    EXPECT_EQ(stores.campaign.CurrentMesocycle, 3);
    EXPECT_EQ(stores.campaign.CurrentWeek, 1);
    EXPECT_TRUE(stores.CampaignModified);
    // Note the space on both sides of the hyphen, unlike the week grid's "Semana 4- Mesociclo 13".
    EXPECT_EQ(listWeekTitleText(3, 1), QStringLiteral("Semana 1 - Mesociclo 3"));
}

TEST(PlanListView, ChooserPlacement) {
    // Rows 31 and 33 get the same top, while row 10 sits at 11 × 225.
    EXPECT_EQ(listChooserTop(33), 32 * 225);
    EXPECT_EQ(listChooserTop(10), 11 * 225);
    EXPECT_EQ(listChooserTop(31), 32 * 225);
    // The left edge depends only on the list column: 2750 for column 1 and 8600 for column 3.
    EXPECT_EQ(listChooserLeft(1), 2750);
    EXPECT_EQ(listChooserLeft(3), 8600);
}

}  // namespace
