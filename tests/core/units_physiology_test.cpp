// Level paces, the progressive test's curve and level table, and TRIMPS.
#include <gtest/gtest.h>

#include <cmath>

#include "physiology/paces.h"
#include "physiology/progressive_test.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

class Physiology : public UnitsFixture {};

// Without a test, each level's pace is its table time times ConditionFactor: level 1 at 330 s
// gives 363 s at 1.1, and level 4's 240 s gives 192 s at 0.8.
TEST_F(Physiology, EffectivePaceUsesTheTableTimesTheConditionFactorWithoutATest) {
    struct Case {
        float factor;
        int level;
        double seconds;
    } cases[] = {{1.0f, 1, 330}, {1.0f, 2, 300}, {1.0f, 5, 210}, {1.1f, 1, 363}, {0.8f, 4, 192}};
    for (const Case& c : cases) {
        stores.athlete.ConditionFactor = c.factor;
        EXPECT_NEAR(effectivePaceSeconds(stores, c.level), c.seconds, 1e-3) << c.factor << " level " << c.level;
    }
    // Only levels 1 to 7 have a pace, so level 0 and level 8 give 0.
    EXPECT_EQ(EffectivePace(stores, 0), 0.0);
    EXPECT_EQ(EffectivePace(stores, 8), 0.0);
}

// addTest's reference pace is 230 s at level 4, and the other levels scale it by their factors,
// 1.4 for level 1 and 0.65 for level 7, with ConditionFactor ignored.
TEST_F(Physiology, EffectivePaceUsesTheLatestTestAsStoredOnceOneExists) {
    addTest();
    stores.athlete.ConditionFactor = 1.1f;  // not applied to a test's paces
    EXPECT_NEAR(effectivePaceSeconds(stores, 4), 230, 1e-6);
    EXPECT_NEAR(effectivePaceSeconds(stores, 1), 230 * 1.4, 1e-6);
    EXPECT_NEAR(effectivePaceSeconds(stores, 7), 230 * 0.65, 1e-6);
}

// A stage's pace is the start pace minus the step for each earlier stage: stage 12 is 360 − 11 ×
// 10 = 250 s (04:10), and stage 18 is 190 s (03:10).
TEST_F(Physiology, StagePacesStepDownFromTheStartPace) {
    ProgressiveTest t;
    t.StartPaceText = QStringLiteral("6:00");
    t.StepSeconds = 10;
    EXPECT_EQ(stagePaceSeconds(t, 1), 360);
    EXPECT_EQ(stagePaceText(stagePaceSeconds(t, 12)), QStringLiteral("04:10"));
    EXPECT_EQ(stagePaceText(stagePaceSeconds(t, 18)), QStringLiteral("03:10"));
    EXPECT_EQ(stagePaceText(72), QStringLiteral("01:12"));
}

// Before any test the reference pace is empty. After addTest it is 03:50 (230 s), and the
// athlete's MaxHeartRate of 200 is replaced by the test's 185.
TEST_F(Physiology, ReferencePaceAndMaximumComeFromTheLastStageWithAHeartRate) {
    EXPECT_EQ(TestReferencePace(stores.campaign), QString());
    stores.athlete.MaxHeartRate = 200;
    addTest();
    EXPECT_EQ(TestReferencePace(stores.campaign), QStringLiteral("03:50"));
    EXPECT_EQ(stores.athlete.MaxHeartRate, 185);
    // tests is indexed from 1, and levelPace holds days, hence the kSecondsPerDay factor below.
    const auto table = levelTableOf(stores.campaign.tests[1]);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->stageCount, 14);
    const double factors[7] = {1.40, 1.30, 1.20, 1.00, 0.85, 0.75, 0.65};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(table->percent[i], kDefaultLevelPercent[i]);
        EXPECT_NEAR(table->levelPace[i] * kSecondsPerDay, 230 * factors[i], 1e-6);
    }
    // Faster than the reference: no heart rate shown; level 4 is the reference itself.
    EXPECT_FALSE(table->heartRate[4].has_value());
    EXPECT_EQ(table->heartRate[3], 185);
    // 230 x 1.4 = 322 s: on the curve between the stages.
    EXPECT_EQ(table->heartRate[0], 139);
    EXPECT_EQ(table->paceText[0], QStringLiteral("05:22"));
}

// The curve is fitted through stages 1, 5, 8, 11 and 14 only: moving stage 5 moves curve[4] to
// 150, while stage 6's 100 leaves curve[5] elsewhere.
TEST_F(Physiology, TheCurvePassesThroughItsFiveNodesAndIgnoresOtherStages) {
    addTest();
    ProgressiveTest& t = stores.campaign.tests[1];
    t.StageHeartRate[5] = 150;  // bend the curve at a node
    t.StageHeartRate[6] = 100;  // not a node: no influence
    for (int stage : {1, 5, 8, 11, 14})
        EXPECT_EQ(CalculaPulsaciones(stores.campaign, static_cast<float>(stagePaceSeconds(t, stage))),
                  t.StageHeartRate[stage])
            << "stage " << stage;
    // Polinomio gives one value per stage, 14 here, indexed from 0.
    const std::vector<float> curve = Polinomio(t);
    ASSERT_EQ(curve.size(), 14u);
    EXPECT_FLOAT_EQ(curve[4], 150.0f);
    EXPECT_NE(std::lround(curve[5]), 100);
}

// No curve is built without a test, or when stage 12 has no heart rate; Polinomio is then empty.
TEST_F(Physiology, NoCurveWithoutATestOrBeforeStageTwelve) {
    EXPECT_FALSE(CalculaPulsaciones(stores.campaign, 300).has_value());
    addTest();
    stores.campaign.tests[1].StageHeartRate[12] = 0;
    EXPECT_FALSE(CalculaPulsaciones(stores.campaign, 300).has_value());
    EXPECT_TRUE(Polinomio(stores.campaign.tests[1]).empty());
}

// One hour at 160 bpm gives 132.96 for sex 1 and 147.10 for sex 0, and storedTrimps drops the
// fraction: 132 and 147.
TEST_F(Physiology, TrimpsOfAnHourAt160ByBanisterForBothSexes) {
    struct Case {
        int sex;
        double expected;
        int stored;
    } cases[] = {{1, 132.96, 132}, {0, 147.10, 147}};
    for (const Case& c : cases) {
        stores.athlete.Sex = static_cast<byte_t>(c.sex);
        const double t = UnitTrimps(stores, minutes(60), 2);  // level 2 = 160 bpm in the table
        EXPECT_NEAR(t, c.expected, 0.01) << "sex " << c.sex;
        EXPECT_EQ(storedTrimps(t), c.stored);
        // An average heart rate replaces the level's.
        EXPECT_NEAR(UnitTrimps(stores, minutes(60), 1, 160), c.expected, 0.01);
    }
}

// With the resting rate equal to the maximum, both the day-based and the minute-based functions
// return 0 rather than a negative or undefined load.
TEST_F(Physiology, TrimpsAreZeroWhenTheRestingRateIsNotBelowTheMaximum) {
    stores.athlete.RestHeartRate = stores.athlete.MaxHeartRate;
    EXPECT_EQ(UnitTrimps(stores, minutes(60), 2), 0.0);
    EXPECT_EQ(unitTrimpsMinutes(stores, 60, 2, 170), 0.0);
}

// Without a test the table rates are used. Level 5, which has none, takes level 3's 170, and a
// fourth argument of 4 makes level 6 take 180.
TEST_F(Physiology, LevelHeartRateFallsBackWhenTheTableHasNone) {
    EXPECT_EQ(levelTrimpsHeartRate(stores, 2), 160);
    EXPECT_EQ(levelTrimpsHeartRate(stores, 5), 170);     // level 3's
    EXPECT_EQ(levelTrimpsHeartRate(stores, 6, 4), 180);  // hill work: Mixto's
}

TEST_F(Physiology, LevelHeartRateWithATestComesFromTheCurveAtTheLevelPace) {
    addTest();
    // Level 3: 230 x 120 / 100 = 276 s; the curve of this test is 120 + (360 - x) / 2.
    EXPECT_EQ(levelTrimpsHeartRate(stores, 3), 162);
    EXPECT_EQ(levelTrimpsHeartRate(stores, 4), 185);
}

// 600 minutes sends exactly one warning to the sink, and the trimps are still computed.
TEST_F(Physiology, TenHoursOrMoreWarnButStillCount) {
    RecordingMessageSink sink;
    const double t = UnitTrimps(stores, minutes(600), 2, 0, 3, &sink);
    EXPECT_GT(t, 0);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text, QStringLiteral("¡ojo! 10:00:00  parece un tiempo excesivo, revise el tiempo introducido"));
}

}  // namespace
