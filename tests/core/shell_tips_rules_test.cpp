// The tips window's browsing rules and placement.
#include <gtest/gtest.h>

#include "shell/tips_rules.h"

using namespace trondavel;

namespace {
QStringList three() { return {QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")}; }
}  // namespace

TEST(TipsRules, EachContextShowsItsOwnList) {
    Tips tips;
    tips.mainWindow = {QStringLiteral("principal")};
    tips.weekEditor = {QStringLiteral("semana")};
    tips.testWindow = {QStringLiteral("test")};
    EXPECT_EQ(tipsOf(tips, TipsContext::MainWindow), tips.mainWindow);
    EXPECT_EQ(tipsOf(tips, TipsContext::WeekEditor), tips.weekEditor);
    EXPECT_EQ(tipsOf(tips, TipsContext::TestWindow), tips.testWindow);
    EXPECT_TRUE(tipsOf(tips, TipsContext::Closed).isEmpty());
}

TEST(TipsRules, FirstTipIsIntOfCountTimesRandomPlusOne) {
    const std::pair<double, int> cases[] = {{0.0, 1}, {0.33, 1}, {0.34, 2}, {0.6667, 3}, {0.999999, 3},
                                            {1.0, 3},  // out of range: still a tip of the list
                                            {-0.5, 1}};
    for (auto [random, number] : cases) {
        TipsBrowser b(three());
        b.start(random);
        EXPECT_EQ(b.number(), number) << random;
        EXPECT_EQ(b.text(), three()[number - 1]);
    }
}

TEST(TipsRules, ArrowsWrapAroundBothWays) {
    TipsBrowser b(three());
    b.start(0.9);  // the last
    b.next();
    EXPECT_EQ(b.number(), 1);
    EXPECT_EQ(b.text(), QStringLiteral("uno"));
    b.previous();
    EXPECT_EQ(b.number(), 3);
    b.previous();
    b.previous();
    b.previous();
    EXPECT_EQ(b.number(), 3);
    EXPECT_EQ(b.text(), QStringLiteral("tres"));
}

TEST(TipsRules, AnEmptyTipKeepsThePreviousText) {
    TipsBrowser b({QStringLiteral("uno"), QString(), QStringLiteral("tres")});
    b.start(0.0);
    b.next();
    EXPECT_EQ(b.number(), 2);
    EXPECT_EQ(b.text(), QStringLiteral("uno"));
    b.next();
    EXPECT_EQ(b.text(), QStringLiteral("tres"));
    // Opening on an empty tip shows nothing yet.
    TipsBrowser fresh({QString(), QStringLiteral("dos")});
    fresh.start(0.1);
    EXPECT_EQ(fresh.number(), 1);
    EXPECT_TRUE(fresh.text().isEmpty());
}

TEST(TipsRules, AnEmptyListShowsNothingAndTheArrowsChangeNothing) {
    TipsBrowser b;
    b.start(0.5);
    b.next();
    b.previous();
    EXPECT_EQ(b.number(), 0);
    EXPECT_TRUE(b.text().isEmpty());
}

TEST(TipsRules, PlacementOverTheMainWindowAndOnScreen) {
    const QRect screen(0, 0, 1024, 768);
    // 260 × 101 pixels; background top 67, strip top 30, main client top 40.
    EXPECT_EQ(tipsPositionOverMainWindow(screen, 260, 101, 40, 67, 30), QPoint(382, 40 + 67 + 30 + 101));
    // A second screen to the right: centred on that one.
    EXPECT_EQ(tipsPositionOverMainWindow(QRect(1024, 0, 800, 600), 200, 100, 0, 0, 0), QPoint(1324, 100));
    // Pushed back inside the screen at the right and bottom edges, and at the top left.
    EXPECT_EQ(keepOnScreen(QPoint(900, 700), 260, 101, screen), QPoint(764, 667));
    EXPECT_EQ(keepOnScreen(QPoint(-20, -5), 260, 101, screen), QPoint(0, 0));
    EXPECT_EQ(keepOnScreen(QPoint(100, 100), 260, 101, screen), QPoint(100, 100));
}
