// The modular editor: block times, totals and slot texts.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/modular.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Fixture whose fill() gives the editor two blocks, 400 m with a 1:00 recovery and 600 m with a
// 1:30 recovery, repeated over 3 series with 3:00 between series; the timing and trimps tests
// below work from these values.
class Modular : public UnitsFixture {
protected:
    void fill(ModularEditor& ed) {
        ed.setDistanceText(1, QStringLiteral("400"));
        ed.setRecoveryText(1, QStringLiteral("01:00"));
        ed.setDistanceText(2, QStringLiteral("600"));
        ed.setRecoveryText(2, QStringLiteral("01:30"));
        ed.setSeriesText(QStringLiteral("3"));
        ed.setSeriesRecoveryText(QStringLiteral("03:00"));
    }
};

TEST_F(Modular, TwoBlocksThreeSeries) {
    ModularEditor ed(stores, ctx);
    fill(ed);
    // The level comes from each block's distance alone: 400 m gives level 5 and 600 m gives level
    // 4, with no level chosen by hand.
    EXPECT_EQ(ed.level(1), 5);
    EXPECT_EQ(ed.level(2), 4);
    // EffortTime holds days, so ×86400 gives seconds: 400 m at level 5's 210 s per km is 84 s, and
    // 600 m at level 4's 240 s per km is 144 s.
    EXPECT_NEAR(ed.record().EffortTime[1] * 86400, 84, 1e-6);
    EXPECT_NEAR(ed.record().EffortTime[2] * 86400, 144, 1e-6);
    // (84 + 144) × 3 series = 684 s, shown as 0:11:24.
    EXPECT_EQ(ed.effortLabel(), QStringLiteral("Total tiempo de esfuerzo .... = 0:11:24"));
    // 3 × (60 + 90 + 180) = 990 s, so the series recovery is counted after each of the three
    // series, the last one included.
    EXPECT_NEAR(ed.recoveryTotal() * 86400, 990, 1e-6);
    // 684 s of effort plus 990 s of recovery = 1674 s, shown as 0:27:54.
    EXPECT_EQ(ed.totalLabel(), QStringLiteral("Total tiempo de las series .. = 0:27:54"));
    EXPECT_FLOAT_EQ(ed.record().TotalKm, 3.0f);
    EXPECT_EQ(ed.distanceLabel(), QStringLiteral("Total distancia en las series = 3000"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Modulares 3 ( 400 m. rec 01:00 + 600 m. rec 01:30 )  rec 03:00)"));
    // Each block's trimps use its effort time times the 3 series at its own level, and the stored
    // figure goes through storedTrimps.
    const double trimps = UnitTrimps(stores, ed.record().EffortTime[1] * 3, 5) + UnitTrimps(stores, ed.record().EffortTime[2] * 3, 4);
    EXPECT_EQ(stores.campaign.units.programmed.modular.at(1).Trimps, storedTrimps(trimps));
    // The unit's 3 km are also written to session 1 of the programmed side.
    EXPECT_FLOAT_EQ(stores.campaign.SessionKm.programmed[1], 3.0f);
}

TEST_F(Modular, TheRecoveryOfBlockEightIsNotCounted) {
    ModularEditor ed(stores, ctx);
    fill(ed);
    const double before = ed.seriesTotal();
    // Block 8's recovery leaves the series total unchanged, while block 7's 1:00 adds 60 s to each
    // of the 3 series, 180 s in all.
    ed.setRecoveryText(8, QStringLiteral("05:00"));
    EXPECT_DOUBLE_EQ(ed.seriesTotal(), before);
    ed.setRecoveryText(7, QStringLiteral("01:00"));
    EXPECT_NEAR((ed.seriesTotal() - before) * 86400, 180, 1e-6);
}

// One editor is reused and block 3 is overwritten on each pass: 2000 m gives level 2, 1500 m level
// 3 and 80 m level 7.
TEST_F(Modular, BlockLevelByDistance) {
    ModularEditor ed(stores, ctx);
    struct Case {
        QString metres;
        int level;
    } cases[] = {{QStringLiteral("2000"), 2}, {QStringLiteral("1500"), 3}, {QStringLiteral("80"), 7}};
    for (const Case& c : cases) {
        ed.setDistanceText(3, c.metres);
        EXPECT_EQ(ed.level(3), c.level);
    }
}

// With no series text set, the count is blank in the slot and the text ends after the only block's
// recovery.
TEST_F(Modular, OneSeriesHasNoClosingParenthesis) {
    ModularEditor ed(stores, ctx);
    ed.setDistanceText(1, QStringLiteral("400"));
    ed.setRecoveryText(1, QStringLiteral("01:00"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Modulares  ( 400 m. rec 01:00"));
}

// Block 2's distance warning puts focus on "TextDist1". A series count of 51 is refused and reset
// to "1". A 20000 m block over 3 series warns on the total, shown as 60 in the message and 60000
// in the label.
TEST_F(Modular, Checks) {
    ModularEditor ed(stores, ctx);
    Outcome out = ed.setDistanceText(2, QStringLiteral("30001"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 30001  parece una distancia excesiva, revise")});
    EXPECT_EQ(out.focus, QStringLiteral("TextDist1"));
    out = ed.setSeriesText(QStringLiteral("51"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 51  parecen unas series excesivas, revise")});
    EXPECT_EQ(ed.seriesText(), QStringLiteral("1"));
    ed.setDistanceText(1, QStringLiteral("20000"));
    out = ed.setSeriesText(QStringLiteral("3"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 60  parece una distancia excesiva, revise")});
    EXPECT_EQ(ed.distanceLabel(), QStringLiteral("Total distancia en las series = 60000"));
}

// The first editor saves the fill() unit. A second editor built on the same stores must read it
// back and, accepted unchanged, store an equal unit and the same slot text.
TEST_F(Modular, ReopenedAndAcceptedUnchangedGivesTheSameTrimps) {
    {
        ModularEditor ed(stores, ctx);
        fill(ed);
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    const ModularIntervalUnit before = stores.campaign.units.programmed.modular.at(1);
    const QString text = slot();
    ModularEditor ed(stores, ctx);
    EXPECT_EQ(ed.distanceText(1), QStringLiteral("400"));
    EXPECT_EQ(ed.recoveryText(2), QStringLiteral("01:30"));
    EXPECT_EQ(ed.totalLabel(), QStringLiteral("Total tiempo de las series .. = 0:27:54"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(stores.campaign.units.programmed.modular.at(1), before);
    EXPECT_EQ(slot(), text);
}

}  // namespace
