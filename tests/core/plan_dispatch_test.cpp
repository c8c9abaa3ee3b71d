// Which editor a double click or key on a slot opens, and the chooser of types.
#include <gtest/gtest.h>

#include "plan/dispatch.h"

using namespace trondavel;

namespace {

constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Only the given side's row and column are set, so the other side keeps its default selection,
// which the protection test relies on.
EditorContext selecting(PlanSide side, int row, int column) {
    EditorContext ctx;
    ctx.SelectedRow[side] = row;
    ctx.SelectedColumn[side] = column;
    return ctx;
}

// The default names give 8 rows because a separator goes in at index 5. The names from CUESTAS on
// therefore sit one row lower, so the 1-based row number is the type code (FARTLEK is row 3,
// CUESTAS row 7).
TEST(PlanDispatch, ChooserListsTheTypeNamesWithASeparatorBeforeTheSixth) {
    const QStringList rows = typeChooserRows(defaultTrainingTypeNames(), kWeekChooserSeparatorLength);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[2], QStringLiteral("FARTLEK"));
    EXPECT_EQ(rows[5], QStringLiteral("---------------------------"));
    EXPECT_EQ(rows[5].size(), 27);
    EXPECT_EQ(rows[6], QStringLiteral("CUESTAS"));
    EXPECT_EQ(rows[7], QStringLiteral("EJERCICIOS"));

    // The list view's chooser uses the same rows, but its separator is 38 dashes instead of 27.
    EXPECT_EQ(typeChooserRows(defaultTrainingTypeNames(), kListChooserSeparatorLength)[5],
              QString(38, QLatin1Char('-')));
    // Renamed types keep their rows; a short list has no separator.
    const QStringList few{QStringLiteral("A"), QStringLiteral("B")};
    // Two names are fewer than the five that come before the separator, so the list comes back
    // unchanged.
    EXPECT_EQ(typeChooserRows(few, 27), few);
}

// The chooser context starts on side R and is opened on P, which shows that OpenCell switches
// ActiveSide to the side that was clicked.
TEST(PlanDispatch, EmptySlotShowsTheChooserAndThePickedRowIsTheTypeCode) {
    Campaign c;
    c.CurrentMesocycle = 1;
    c.CurrentWeek = 2;
    EditorContext ctx = selecting(P, 5, 3);
    ctx.ActiveSide = R;

    const OpenDecision open = OpenCell(c, ctx, P, false);
    EXPECT_EQ(open.action, OpenAction::ShowChooser);
    // 103 is the slot position for mesocycle 1, week 2, column 3, row 5, built from the campaign's
    // current week and the P selection.
    EXPECT_EQ(ctx.ActivePosition, 103);
    EXPECT_EQ(ctx.ActiveSide, P);
    EXPECT_TRUE(ctx.OpenedFromWeekGrid);

    const ChooseDecision fartlek = ChooseType(ctx, P, 3);
    EXPECT_TRUE(fartlek.openEditor);
    EXPECT_TRUE(fartlek.hideChooser);
    EXPECT_EQ(ctx.ActiveTypeCode, 3);

    // Row 6 is the separator, so picking it neither opens an editor nor hides the chooser, and the
    // user can pick again.
    const ChooseDecision separator = ChooseType(ctx, P, 6);
    EXPECT_FALSE(separator.openEditor);
    EXPECT_FALSE(separator.hideChooser);

    const ChooseDecision hills = ChooseType(ctx, P, 7);
    EXPECT_TRUE(hills.openEditor);
    EXPECT_EQ(hills.typeCode, 7);
    EXPECT_EQ(ctx.ActiveTypeCode, 7);

    // Unlike ChooseType, chooseListType takes no side: it keeps whatever side is active and only
    // records the type code.
    ctx.ActiveSide = R;
    chooseListType(ctx, 8);
    EXPECT_EQ(ctx.ActiveSide, R);
    EXPECT_EQ(ctx.ActiveTypeCode, 8);
}

// Each filled slot's text picks the editor code. Text that matches none of the earlier types, even
// a short "Co", gets code 8, the same as "Circuito general".
TEST(PlanDispatch, FilledSlotOpensTheEditorOfItsText) {
    struct Case {
        const char* text;
        int code;
    } cases[] = {{"Continua 45 min", 1}, {"Intervalos 5 ( 400 m.", 2}, {"Farklet 3", 3}, {"Progresivos", 4},
                 {"Modulares", 5},       {"Cuestas 10", 7},           {"Circuito general", 8}, {"Co", 8}};
    for (const Case& k : cases) {
        Campaign c;
        c.CurrentMesocycle = 4;
        c.CurrentWeek = 3;
        // The text is written at column 2, row 11 of the current week, which is exactly the cell
        // selected on R below.
        c.slotText(R, planPosition(4, 3, 2, 11)) = QString::fromUtf8(k.text);
        EditorContext ctx = selecting(R, 11, 2);
        const OpenDecision open = OpenCell(c, ctx, R, false);
        EXPECT_EQ(open.action, OpenAction::OpenEditor) << k.text;
        EXPECT_EQ(open.typeCode, k.code) << k.text;
        EXPECT_EQ(ctx.ActiveTypeCode, k.code) << k.text;
        EXPECT_EQ(ctx.ActivePosition, planPosition(4, 3, 2, 11));
        EXPECT_EQ(ctx.ActiveSide, R);
    }
}

TEST(PlanDispatch, ProtectedSidesAndTotalColumnsOpenNothing) {
    Campaign c;
    // The lambda fills both sides' selections up front: R at row 2, column 2, and P at row 2,
    // column 6.
    const EditorContext before = [] {
        EditorContext ctx = selecting(R, 2, 2);
        ctx.SelectedRow[P] = 2;
        ctx.SelectedColumn[P] = 6;
        return ctx;
    }();
    EditorContext ctx = before;
    // Passing true for R protects that side, so the call is ignored even though its selected cell
    // is a load cell.
    EXPECT_EQ(OpenCell(c, ctx, R, true).action, OpenAction::Ignore);
    EXPECT_EQ(OpenCell(c, ctx, P, false).action, OpenAction::Ignore);  // "TRABAJO " column
    // The ignored calls must leave the context untouched: no week-grid flag and no active
    // position.
    EXPECT_FALSE(ctx.OpenedFromWeekGrid);
    EXPECT_EQ(ctx.ActivePosition, 0);
    // The other side is not affected by a protection of this one.
    EXPECT_EQ(OpenCell(c, ctx, R, false).action, OpenAction::ShowChooser);
    // Nothing selected yet.
    EditorContext none;
    // A default EditorContext has nothing selected, so even an unprotected side opens nothing.
    EXPECT_EQ(OpenCell(c, none, P, false).action, OpenAction::Ignore);
}

TEST(PlanDispatch, ListViewSlotsOpenLikeGridCells) {
    Campaign c;
    c.CurrentMesocycle = 2;
    c.CurrentWeek = 1;
    c.slotText(R, planPosition(2, 1, 3, 13)) = QStringLiteral("Intervalos 5");
    EditorContext ctx;
    ctx.ActiveSide = R;
    // List row 33, column 1 maps to grid row 13, slot 3. The selection is stored as row 13, column
    // 3 (the slot), so the same position as in the grid is opened.
    const OpenDecision filled = openListSlot(c, ctx, R, 33, 1);  // Sunday morning, slot 3
    EXPECT_EQ(filled.action, OpenAction::OpenEditor);
    EXPECT_EQ(filled.typeCode, 2);
    EXPECT_EQ(ctx.SelectedRow[R], 13);
    EXPECT_EQ(ctx.SelectedColumn[R], 3);
    EXPECT_EQ(ctx.ActivePosition, planPosition(2, 1, 3, 13));
    // Opening from the list leaves OpenedFromWeekGrid false, unlike OpenCell.
    EXPECT_FALSE(ctx.OpenedFromWeekGrid);

    const OpenDecision empty = openListSlot(c, ctx, R, 10, 3);  // Tuesday afternoon, slot 5
    EXPECT_EQ(empty.action, OpenAction::ShowChooser);
    EXPECT_EQ(ctx.ActivePosition, planPosition(2, 1, 5, 4));
    // Column 2 of the list is not a slot column, so nothing opens.
    EXPECT_EQ(openListSlot(c, ctx, R, 10, 2).action, OpenAction::Ignore);
}

TEST(PlanDispatch, ChooserPlacement) {
    // Left edge = grid left + 400 + (column − 1) × (width − 1). For column 1 that is 600 + 400 + 0
    // = 1000; for column 3 it adds 2 × 1699.
    EXPECT_EQ(weekChooserLeft(600, 1700, 1), 1000);
    EXPECT_EQ(weekChooserLeft(600, 1700, 3), 600 + 400 + 1699 * 2);
    // Top edge = given top + 450, so 600 gives 1050 and 5520 gives 5970.
    EXPECT_EQ(weekChooserTop(600), 1050);
    EXPECT_EQ(weekChooserTop(5520), 5970);
    // Code 6 is the separator row and 9 is past the last type, so neither has an editor.
    EXPECT_TRUE(typeCodeHasEditor(8));
    EXPECT_FALSE(typeCodeHasEditor(6));
    EXPECT_FALSE(typeCodeHasEditor(9));
}

}  // namespace
