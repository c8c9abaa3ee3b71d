// The progressive-run editor: stage levels, distances and slot texts.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/progressive.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

class Progressive : public UnitsFixture {};

// The boundaries are inclusive: up to 5:00 gives level 4, up to 10:00 level 3, up to 15:00 level
// 2, and longer gives level 1. Each case uses a fresh editor that is cancelled afterwards.
TEST_F(Progressive, StageLevelByItsDuration) {
    struct Case {
        QString time;
        int level;
    } cases[] = {{QStringLiteral("0:05:00"), 4}, {QStringLiteral("0:05:01"), 3}, {QStringLiteral("0:10:00"), 3},
                 {QStringLiteral("0:10:01"), 2}, {QStringLiteral("0:15:00"), 2}, {QStringLiteral("0:15:01"), 1}};
    for (const Case& c : cases) {
        ProgressiveEditor ed(stores, ctx);
        ed.setTimeText(1, c.time);
        EXPECT_EQ(ed.level(1), c.level) << c.time.toStdString();
        EXPECT_EQ(ed.record().StageLevel[1], c.level);
        ed.cancel(&views);
    }
}

// While the level is still automatic, it follows the latest time, so 0:15:00 gives 2. Once
// chooseLevel is called, later time changes keep the chosen level.
TEST_F(Progressive, TypingDigitByDigitStillEndsOnTheLevelOfTheWholeTime) {
    ProgressiveEditor ed(stores, ctx);
    ed.setTimeText(1, QStringLiteral("0:10:00"));  // first digit typed
    ed.setTimeText(1, QStringLiteral("0:15:00"));
    EXPECT_EQ(ed.level(1), 2);
    ed.chooseLevel(1, 4);  // the user's choice stays
    ed.setTimeText(1, QStringLiteral("0:25:00"));
    EXPECT_EQ(ed.level(1), 4);
}

// On the programmed side without a test, distances stay unrounded: 1200 s at level 1's 330 s per
// km is 3.6363636 km, and 600 s at 270 s per km is 2.2222222 km. The realized side keeps two
// decimals. Both sides total 5.86 km.
TEST_F(Progressive, StageDistancesRoundedExceptOnTheProgrammedSideWithoutATest) {
    struct Case {
        PlanSide side;
        double km1, km2;
        QString label;
    } cases[] = {{PlanSide::Programmed, 3.6363636, 2.2222222, QStringLiteral("Total distancia = 5.86 Km.")},
                 {PlanSide::Realized, 3.64, 2.22, QStringLiteral("Total distancia = 5.86 Km.")}};
    for (const Case& c : cases) {
        open(c.side, 2, 1, 4);
        ProgressiveEditor ed(stores, ctx);
        ed.setTimeText(1, QStringLiteral("0:20:00"));
        ed.chooseLevel(1, 1);
        ed.setTimeText(2, QStringLiteral("0:10:00"));
        ed.chooseLevel(2, 3);
        EXPECT_NEAR(ed.record().StageKm[1], c.km1, 1e-5);
        EXPECT_NEAR(ed.record().StageKm[2], c.km2, 1e-5);
        EXPECT_EQ(ed.totalTimeLabel(), QStringLiteral("Total tiempo = 0:30:00"));
        EXPECT_EQ(ed.totalDistanceLabel(), c.label);
        ASSERT_TRUE(ed.accept(&views).accepted());
        EXPECT_EQ(slot(c.side), QStringLiteral("Progresivos (20:00  + 10:00 )"));
        // Trimps are summed per stage at each stage's own level and duration.
        const double trimps = UnitTrimps(stores, minutes(20), 1) + UnitTrimps(stores, minutes(10), 3);
        EXPECT_EQ(stores.campaign.units[c.side].progressive.at(1).Trimps, storedTrimps(trimps));
    }
}

TEST_F(Progressive, WithATestTheProgrammedSideIsRoundedToo) {
    // 1200 s / 322 s per km = 3.7267, rounded to 3.73 once a test exists.
    addTest();  // Aeróbico 1 at 230 x 1.4 = 322 s per km
    ProgressiveEditor ed(stores, ctx);
    ed.setTimeText(1, QStringLiteral("0:20:00"));
    ed.chooseLevel(1, 1);
    EXPECT_FLOAT_EQ(ed.record().StageKm[1], 3.73f);  // 1200 / 322 = 3.7267
}

TEST_F(Progressive, AStageSetBackToZeroLosesItsLevelAndDistance) {
    ProgressiveEditor ed(stores, ctx);
    ed.setTimeText(1, QStringLiteral("0:20:00"));
    ed.setTimeText(2, QStringLiteral("0:10:00"));
    // Setting a stage's time back to zero clears its level and distance, so the slot lists stage 1
    // alone.
    ed.setTimeText(2, QStringLiteral("0:00:00"));
    EXPECT_EQ(ed.record().StageLevel[2], 0);
    EXPECT_EQ(ed.record().StageKm[2], 0.0f);
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Progresivos (20:00 )"));
}

// With every stage empty, accept refuses and sends focus to the first time box.
TEST_F(Progressive, AllStagesEmptyIsNotAccepted) {
    ProgressiveEditor ed(stores, ctx);
    const Outcome out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_EQ(out.focus, QStringLiteral("TextTiempo1"));
}

// The saved 20-minute stage has level 1. On reopening, its level no longer follows the time: 4:00,
// which would give level 4 to a new stage, keeps level 1.
TEST_F(Progressive, AnExistingStageKeepsItsLevelWhenItsTimeChanges) {
    {
        ProgressiveEditor ed(stores, ctx);
        ed.setTimeText(1, QStringLiteral("0:20:00"));
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    ProgressiveEditor ed(stores, ctx);
    EXPECT_EQ(ed.level(1), 1);
    EXPECT_EQ(ed.level(2), 4);  // a stage without a level shows Mixto
    ed.setTimeText(1, QStringLiteral("0:04:00"));
    EXPECT_EQ(ed.level(1), 1);
}

}  // namespace
