// The week editor's layout for a given window size.
#include <gtest/gtest.h>

#include "plan/week_layout.h"

using namespace trondavel;

namespace {

WeekLayoutInput window(int width, int height, bool maximized = false) {
    WeekLayoutInput in;
    in.windowWidth = width;
    in.windowHeight = height;
    in.maximized = maximized;
    in.chartWidth = 4000;
    in.chartHeight = 1900;
    in.buttonWidth = 600;
    in.buttonHeight = 540;
    in.checkWidth = 2900;
    in.checkHeight = 240;
    in.textHeight = 240;
    in.noteHeight = 300;
    in.programmedTitleWidth = 3000;
    return in;
}

// A 12000 by 12000 window traced through the layout: the first grid starts at 600,600, is 10970
// wide and 6000 − 950 − 1200 = 3850 high, and the load column width is (10970 − 2400) / 5 = 1714.
TEST(PlanWeekLayout, GridsChartsAndButtonsFollowTheWindowSize) {
    const WeekLayout l = weekLayout(window(12000, 12000));
    EXPECT_EQ(l.grid[0], (TwipRect{600, 600, 10970, 12000 / 2 - 950 - 1200}));
    EXPECT_EQ(l.loadColumnWidth, 1714);  // (10970 - 2400) / 5 rounded
    // The first chart's top is 6000 − 950 − 460 = 4590 and it ends 230 left of the window's
    // middle; the second chart starts 260 right of it.
    EXPECT_EQ(l.chart[0].top, 6000 - 950 - 460);
    EXPECT_EQ(l.chart[0].right(), 6000 - 230);
    EXPECT_EQ(l.chart[1].left, 6000 + 260);
    EXPECT_EQ(l.grid[1].top, l.chart[0].bottom() + 260);
    EXPECT_EQ(l.grid[1].height, l.grid[0].height);
    // The programmed title is centred over the grid: 10970 / 2 − 3000 / 2 + 600 = 4585.
    EXPECT_EQ(l.programmedTitle.left, 10970 / 2 - 1500 + 600);
    EXPECT_LE(l.grid[0].bottom(), l.caption[0].top);
    EXPECT_LE(l.grid[1].bottom(), l.buttons[kButtonSalir].top);
    EXPECT_FALSE(l.notesUnderGrids);

    // Check box 0 sits at the bottom right: left 12000 − 3130 = 8870, top 12000 − 1200 = 10800, at
    // its input size; check box 1 sits lower, at 11060.
    EXPECT_EQ(l.check[0], (TwipRect{12000 - 3130, 12000 - 1200, 2900, 240}));
    EXPECT_EQ(l.check[1].top, 12000 - 940);
    // The Salir button ends 160 left of the check boxes: 8870 − 600 − 160 = 8110.
    EXPECT_EQ(l.buttons[kButtonSalir].left, 12000 - 3130 - 600 - 160);
    // Every button from kButtonCargas up to kButtonSalir touches the next one edge to edge, with
    // no gap.
    for (int b = kButtonCargas; b < kButtonSalir; ++b)
        EXPECT_EQ(l.buttons[static_cast<std::size_t>(b)].right(), l.buttons[static_cast<std::size_t>(b) + 1].left);
}

// With check boxes of 3600 by 300, the test asks only that they fit in the window and do not
// overlap each other. Check box 1 must stay 940 above the bottom, and the Salir button must move
// left of them.
TEST(PlanWeekLayout, WideOrTallCheckBoxesStayInsideTheWindow) {
    WeekLayoutInput in = window(12000, 12000);
    in.checkWidth = 3600;
    in.checkHeight = 300;
    const WeekLayout l = weekLayout(in);
    EXPECT_LE(l.check[0].right(), 12000);
    EXPECT_LE(l.check[0].bottom(), l.check[1].top);
    EXPECT_EQ(l.check[1].top, 12000 - 940);
    EXPECT_LE(l.buttons[kButtonSalir].right(), l.check[0].left);
}

// With a window 2000 high, half the height less 2150 would be negative. The grid is still expected
// to keep a height of 61, while the load column width drops to 0.
TEST(PlanWeekLayout, TinyWindowsKeepTheGridsVisible) {
    const WeekLayout l = weekLayout(window(3000, 2000));
    EXPECT_EQ(l.grid[0].height, 61);
    EXPECT_EQ(l.loadColumnWidth, 0);
}

TEST(PlanWeekLayout, NotesGoUnderTheirGridsOnTallOrMaximizedWindows) {
    // A window 13000 high is not tall enough for notes under the grids, but 14000 is. A maximized
    // window qualifies even at 9000.
    EXPECT_FALSE(weekLayout(window(12000, 13000)).notesUnderGrids);
    const WeekLayout tall = weekLayout(window(12000, 14000));
    ASSERT_TRUE(tall.notesUnderGrids);
    EXPECT_TRUE(weekLayout(window(12000, 9000, true)).notesUnderGrids);
    for (int i = 0; i < 2; ++i) {
        // Each note sits directly under its grid, 100 twips right of the grid's left edge of 600,
        // and takes the input noteHeight of 300.
        EXPECT_EQ(tall.note[i].top, tall.grid[i].bottom());
        EXPECT_EQ(tall.note[i].left, 700);
        EXPECT_EQ(tall.note[i].height, 300);
    }
    // Together a grid and its note take the area the grid alone would have.
    EXPECT_EQ(tall.note[0].bottom() - 600, 14000 / 2 - 950 - 1200);
    EXPECT_LE(tall.note[0].bottom(), tall.caption[0].top);
}

TEST(PlanWeekLayout, OnSmallerWindowsNotesTakeTheTitleLineAndTheGridsKeepTheirRoom) {
    // Both heights stay below the tall-window rule, so the grid height must still be half the
    // height less 2150: 3850 for 12000 and 2350 for 9000.
    for (int height : {12000, 9000}) {
        WeekLayoutInput in = window(15300, height);
        // Gives the realized title a width, so both title lines have something the note must stay
        // clear of.
        in.realizedTitleWidth = 2900;
        const WeekLayout l = weekLayout(in);
        ASSERT_FALSE(l.notesUnderGrids);
        EXPECT_EQ(l.grid[0].height, height / 2 - 950 - 1200);
        EXPECT_EQ(l.grid[1].height, l.grid[0].height);
        const TwipRect titles[2] = {l.programmedTitle, l.realizedTitle};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(l.note[i].top, titles[i].top) << height;
            EXPECT_EQ(l.note[i].left, 700);
            // On the title line a note takes textHeight (240), not noteHeight, and must be wider
            // than the 4000-wide chart.
            EXPECT_EQ(l.note[i].height, 240);
            EXPECT_GT(l.note[i].width, 4000) << height;
            EXPECT_LE(l.note[i].right(), titles[i].left) << height;  // clear of the title
            EXPECT_LE(l.note[i].bottom(), l.grid[i].top) << height;  // and of the grid
        }
    }
}

}  // namespace
