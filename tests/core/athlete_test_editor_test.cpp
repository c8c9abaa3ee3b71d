// The progressive test window's rules: the stage table, entering a test, its
// results (reference pace, level table, VO2max, curve, chart), new and deleted
// tests, and what closing keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "athlete/test_editor.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"
#include "storage/files.h"
#include "units/continuous.h"
#include "units/number_text.h"

using namespace trondavel;

namespace {

// Each test drives a TestEditor over a shared Stores object through the same calls the window
// makes for a user, then checks the texts the editor shows and the fields it leaves in the
// campaign and athlete records. The fixture gives every test fresh factory settings and an
// enterTest helper that fills a new test in the order the window needs: new test, leave the step
// box, leave the start-pace box, leave the date box, then one heart-rate key and store per stage.
// Several tests build a second TestEditor on the same Stores, so it sees only what the first one
// stored or dropped on close. kToday is fixed so that date texts can be compared as strings.
const QDate kToday(2026, 3, 14);

class TestWindow : public ::testing::Test {
protected:
    // Each test has its own Stores, so factory settings are applied before any editor is built on
    // it.
    void SetUp() override { setFactorySettings(stores.settings, QStringLiteral("/tmp")); }

    // Enters a test as a user does: new test, step 10, start 6:00, today's date,
    // then the heart rates of stages 1..count (120, 125, ... by fives).
    void enterTest(TestEditor& e, int count, int first = 120) {
        e.newTest();
        e.setStepText(QStringLiteral("10"));
        e.leaveStep(true);
        e.setStartPaceText(QStringLiteral("6:00"));
        e.leaveStartPace(true);
        e.leaveDate(true);
        // With the default first of 120, stage 5 gets 140, stage 11 gets 170, stage 13 gets 180
        // and stage 14 gets 185; later tests rely on these numbers.
        for (int s = 1; s <= count; ++s) {
            e.heartRateKey();
            const Outcome out = e.storeHeartRate(s, QString::number(first + 5 * (s - 1)));
            // The ASSERT only ends this helper, not the calling test; every message text is joined
            // with '|' so that a refused heart rate shows why.
            ASSERT_TRUE(out.messages.empty()) << out.texts().join(QLatin1Char('|')).toStdString();
        }
    }
    // The records every editor reads and writes; tests check its fields and its Modified flags
    // after the editor calls.
    Stores stores;
    // Answers questions from the answers queue the test fills, and records each question and its
    // default answer for checking.
    ScriptedPrompter prompter;
};

// Each case is a pace in seconds per km and its three column texts: 360 gives 72 s per 200 m
// (01:12) and 144 s per 400 m (02:24). For 299, 59.8 s shows as 00:59, while 119.6 s shows as
// 02:00. A pace of zero gives zero texts.
TEST(StageTimes, ColumnsOfAStagePace) {
    struct Case {
        int pace;
        const char* min200;
        const char* min400;
        const char* minKm;
    } cases[] = {
        {360, "01:12", "02:24", "06:00"},
        {250, "00:50", "01:40", "04:10"},
        {190, "00:38", "01:16", "03:10"},
        {299, "00:59", "02:00", "04:59"},  // 119.6 s per 400 m: the rounded 60 s is the next minute
        {263, "00:52", "01:45", "04:23"},  // 105.2 s rounds down
        {0, "00:00", "00:00", "00:00"},
    };
    for (const Case& c : cases) {
        const StageTimes t = stageTimes(c.pace);
        EXPECT_EQ(t.min200, QString::fromLatin1(c.min200)) << c.pace;
        EXPECT_EQ(t.min400, QString::fromLatin1(c.min400)) << c.pace;
        EXPECT_EQ(t.minKm, QString::fromLatin1(c.minKm)) << c.pace;
    }
}

// Zero is shown as the blank date. Reading accepts day/month/year with one or two digits, slashes
// or dashes, and two-digit years, so "26" is 2026 and "99" is 1999. A zero date, February 31st,
// words, empty text and a missing year all read as no date.
TEST(TestDates, ShownAndRead) {
    EXPECT_EQ(testDateText(0), QStringLiteral("00/00/00"));
    EXPECT_EQ(testDateText(dateToTimeValue(QDate(2026, 3, 4))), QStringLiteral("04/03/2026"));
    EXPECT_EQ(readTestDate(QStringLiteral("4/3/2026")), QDate(2026, 3, 4));
    EXPECT_EQ(readTestDate(QStringLiteral("04-03-26")), QDate(2026, 3, 4));
    EXPECT_EQ(readTestDate(QStringLiteral("04/03/99")), QDate(1999, 3, 4));
    for (const char* bad : {"00/00/00", "31/02/2026", "hoy", "", "4/3"})
        EXPECT_FALSE(readTestDate(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST_F(TestWindow, WithoutATestEverythingIsDisabled) {
    TestEditor e(stores, kToday);
    EXPECT_EQ(e.displayed(), 0);
    EXPECT_FALSE(e.gridsEnabled());
    EXPECT_FALSE(e.deleteEnabled());
    EXPECT_TRUE(e.newEnabled());
    EXPECT_FALSE(e.vo2Visible());
    EXPECT_EQ(e.startPaceText(), QStringLiteral("0:00"));
    // Nothing to store into.
    EXPECT_TRUE(e.storeHeartRate(1, QStringLiteral("150")).messages.empty());
    EXPECT_FALSE(stores.CampaignModified);
}

TEST_F(TestWindow, ANewTestStartsFromTheDefaults) {
    TestEditor e(stores, kToday);
    const Outcome out = e.newTest();
    EXPECT_EQ(stores.campaign.TestCount, 1);
    EXPECT_EQ(e.displayed(), 1);
    EXPECT_EQ(e.stepText(), QStringLiteral("10"));
    EXPECT_TRUE(e.selectStepText());
    EXPECT_EQ(e.startPaceText(), QStringLiteral("5:30"));
    EXPECT_EQ(e.dateText(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(e.calculatorText(), QStringLiteral("0:00"));
    // The Outcome names the control that should take the focus next.
    EXPECT_EQ(out.focus, QStringLiteral("TextDescuento"));
    EXPECT_FALSE(e.newEnabled());
    EXPECT_TRUE(e.deleteEnabled());
    EXPECT_TRUE(e.gridsEnabled());
    // Stored only as the boxes are left.
    EXPECT_EQ(stores.campaign.tests[1].StepSeconds, 0);
    e.leaveStep(false);
    EXPECT_EQ(stores.campaign.tests[1].StepSeconds, 10);
    EXPECT_EQ(stores.campaign.tests[1].StartPaceText, QStringLiteral("5:30"));
}

TEST_F(TestWindow, ATestEnteredWithoutVisitingTheDateBoxKeepsTheDateShown) {
    // "&Nuevo Test", then a click straight into the stage table: the date box,
    // showing today, is never entered or left.
    TestEditor e(stores, kToday);
    e.newTest();
    e.leaveStep(false);
    e.heartRateKey();
    ASSERT_TRUE(e.storeHeartRate(1, QStringLiteral("120")).messages.empty());
    // The date shown was stored with the first heart rate, although leaveDate was never called.
    EXPECT_EQ(stores.campaign.tests[1].TestDate, dateToTimeValue(kToday));

    // Reopened, the test shows that date; more heart rates change nothing.
    TestEditor again(stores, kToday.addDays(3));
    EXPECT_EQ(again.dateText(), QStringLiteral("14/03/2026"));
    again.storeHeartRate(2, QStringLiteral("125"));
    EXPECT_EQ(stores.campaign.tests[1].TestDate, dateToTimeValue(kToday));

    // A test stored without a date shows "00/00/00" and keeps no date.
    stores.campaign.tests[1].TestDate = 0;
    TestEditor undated(stores, kToday);
    undated.storeHeartRate(3, QStringLiteral("130"));
    EXPECT_EQ(stores.campaign.tests[1].TestDate, 0);
}

// Stage n's pace is 360 - 10 × (n - 1) seconds, and stages() counts from 0. Index 11 is stage 12
// at 250 s (04:10), and index 17 is stage 18 at 190 s (03:10). No heart rates are needed, and
// leaveDate(true) still stores today.
TEST_F(TestWindow, StagePacesOfASixMinuteStartWithTenSecondSteps) {
    TestEditor e(stores, kToday);
    enterTest(e, 0);
    EXPECT_EQ(e.stages()[0].times.minKm, QStringLiteral("06:00"));
    EXPECT_EQ(e.stages()[0].times.min200, QStringLiteral("01:12"));
    EXPECT_EQ(e.stages()[0].times.min400, QStringLiteral("02:24"));
    EXPECT_EQ(e.stages()[11].times.minKm, QStringLiteral("04:10"));
    EXPECT_EQ(e.stages()[17].times.minKm, QStringLiteral("03:10"));
    EXPECT_EQ(stores.campaign.tests[1].TestDate, dateToTimeValue(kToday));
}

TEST_F(TestWindow, ResultsComeOnceStageTwelveHasAHeartRate) {
    // This is set above any heart rate of the test, so it can be seen being replaced by the test's
    // own maximum.
    stores.athlete.MaxHeartRate = 200;
    TestEditor e(stores, kToday);
    enterTest(e, 11);
    EXPECT_TRUE(e.levels()[0].pace.isEmpty());
    EXPECT_EQ(stores.athlete.MaxHeartRate, 200);
    EXPECT_TRUE(TestReferencePace(stores.campaign).isEmpty());

    // After 11 stages there are no results; stage 12 brings them, and stages 13 and 14 move the
    // reference on to stage 14: 360 - 130 = 230 s, which is 03:50.
    e.storeHeartRate(12, QStringLiteral("175"));
    e.storeHeartRate(13, QStringLiteral("180"));
    e.storeHeartRate(14, QStringLiteral("185"));
    // The reference is the last stage with a heart rate, and so is the maximum.
    EXPECT_EQ(TestReferencePace(stores.campaign), QStringLiteral("03:50"));
    EXPECT_EQ(stores.athlete.MaxHeartRate, 185);
    // MaxHeartRate changes to 185, but AthleteModified stays false.
    EXPECT_FALSE(stores.AthleteModified);
    const double factors[7] = {1.40, 1.30, 1.20, 1.00, 0.85, 0.75, 0.65};
    for (int level = 1; level <= 7; ++level) {
        // Level paces are kept as fractions of a day, so multiplying by kSecondsPerDay gives
        // seconds: level 2 is 230 × 1.30 = 299 s, and level 4, with its factor of 1.00, is the
        // reference itself.
        EXPECT_NEAR(stores.campaign.tests[1].LevelPace[level] * kSecondsPerDay, 230 * factors[level - 1], 1e-6);
        EXPECT_EQ(stores.campaign.tests[1].LevelPercent[level], kDefaultLevelPercent[level - 1]);
        EXPECT_EQ(e.levels()[level - 1].percent, QString::number(kDefaultLevelPercent[level - 1]));
    }
    EXPECT_EQ(e.levels()[3].pace, QStringLiteral("03:50"));
    EXPECT_EQ(e.levels()[3].heartRate, QStringLiteral("185"));
    // Levels 5 to 7 are faster than the reference: no heart rate.
    for (int level = 5; level <= 7; ++level) EXPECT_TRUE(e.levels()[level - 1].heartRate.isEmpty());
    // The unit editors take the new level paces.
    EXPECT_NEAR(effectivePaceSeconds(stores, 2), 230 * 1.3, 1e-6);
    EXPECT_TRUE(stores.CampaignModified);
}

TEST_F(TestWindow, Vo2MaxFromStagesFiveAndEleven) {
    TestEditor e(stores, kToday);
    enterTest(e, 14);
    // Stage 5: 5:20/km -> 11.25 km/h, cost 32.89; stage 11: 4:20/km -> 13.85 km/h,
    // cost 40.51; heart rates 140 and 170 drawn out to 185.
    const Vo2Estimate v = CalculaVO2Max(stores.campaign.tests[1]);
    ASSERT_TRUE(v.value.has_value());
    // Exact equality means the estimate comes back already at two decimals; the campaign keeps a
    // float copy, and the editor shows the same figure as text.
    EXPECT_DOUBLE_EQ(*v.value, 44.32);
    EXPECT_FLOAT_EQ(stores.campaign.Vo2Max, 44.32f);
    EXPECT_EQ(e.vo2Text(), QStringLiteral("44.32"));
}

TEST_F(TestWindow, Vo2MaxIsKeptWhenStageElevenIsNotAboveStageFive) {
    // 50 is replaced by 44.32 while the 14 stages are entered, before stage 11 is lowered.
    stores.campaign.Vo2Max = 50;
    TestEditor e(stores, kToday);
    enterTest(e, 14);
    e.storeHeartRate(11, QStringLiteral("140"));  // as high as stage 5
    EXPECT_FALSE(CalculaVO2Max(stores.campaign.tests[1]).value.has_value());
    // Stage 5 is now above stage 11, so there is still no estimate, and the campaign keeps the
    // 44.32 it had.
    e.storeHeartRate(5, QStringLiteral("150"));
    EXPECT_FLOAT_EQ(stores.campaign.Vo2Max, 44.32f);  // from before stage 11 was changed
}

TEST_F(TestWindow, HeartRatesOutside81To219AreRefused) {
    TestEditor e(stores, kToday);
    enterTest(e, 0);
    struct Case {
        const char* text;
        int stored;  // 0 = refused
    } cases[] = {{"80", 0}, {"81", 81}, {"219", 219}, {"220", 0}, {"", 0}, {"abc", 0}, {"150.4", 150}};
    for (const Case& c : cases) {
        // The stage is cleared first, so that a refused text can be seen to store nothing rather
        // than keep an earlier value.
        stores.campaign.tests[1].StageHeartRate[3] = 0;
        const Outcome out = e.storeHeartRate(3, QString::fromLatin1(c.text));
        EXPECT_EQ(stores.campaign.tests[1].StageHeartRate[3], c.stored) << c.text;
        if (c.stored == 0) {
            ASSERT_EQ(out.messages.size(), 1u) << c.text;
            EXPECT_EQ(out.messages[0].text, QStringLiteral("Pulsaciones mas bajas o altas de lo normal"));
        } else {
            EXPECT_TRUE(out.messages.empty()) << c.text;
            // Storing into stage 3 makes stage 4 current.
            EXPECT_EQ(e.currentStage(), 4);  // the cursor moves to the next stage
        }
    }
}

TEST_F(TestWindow, StepsOutsideFiveToTwentyAreIgnored) {
    TestEditor e(stores, kToday);
    enterTest(e, 0);
    // Steps below 5, above 20 or not numbers bring no message and leave the stored 10 s.
    for (const char* step : {"4", "21", "x", "25"}) {
        e.setStepText(QString::fromLatin1(step));
        EXPECT_TRUE(e.leaveStep(false).messages.empty());
        EXPECT_EQ(stores.campaign.tests[1].StepSeconds, 10) << step;
    }
    e.setStepText(QStringLiteral("20"));
    e.leaveStep(false);
    EXPECT_EQ(stores.campaign.tests[1].StepSeconds, 20);
    // With a 20 s step, stage 2 (index 1) is 360 - 20 = 340 s, which is 05:40.
    EXPECT_EQ(e.stages()[1].times.minKm, QStringLiteral("05:40"));
}

TEST_F(TestWindow, AnInvalidDateIsRefusedAndKeepsTheFocus) {
    TestEditor e(stores, kToday);
    enterTest(e, 0);
    e.setDateText(QStringLiteral("32/13/2026"));
    const Outcome out = e.leaveDate(false);
    ASSERT_EQ(out.messages.size(), 1u);
    // The message repeats the text typed, the focus goes back to the date control, and the stored
    // date stays today's.
    EXPECT_EQ(out.messages[0].text, QStringLiteral("32/13/2026 no es una fecha válida"));
    EXPECT_EQ(out.focus, QStringLiteral("TextFecha"));
    EXPECT_EQ(stores.campaign.tests[1].TestDate, dateToTimeValue(kToday));
}

TEST_F(TestWindow, ClosingRightAfterANewTestRemovesIt) {
    TestEditor e(stores, kToday);
    e.newTest();
    e.leaveStep(false);  // "Salir" takes the focus from the step box
    e.close();
    EXPECT_EQ(stores.campaign.TestCount, 0);
    // The test is counted off, and its slot is reset to a default-constructed ProgressiveTest.
    EXPECT_EQ(stores.campaign.tests[1], ProgressiveTest{});
}

TEST_F(TestWindow, ClosingKeepsATestThatWasWorkedOn) {
    TestEditor e(stores, kToday);
    enterTest(e, 3);
    e.close();
    EXPECT_EQ(stores.campaign.TestCount, 1);
    EXPECT_EQ(stores.campaign.tests[1].StageHeartRate[3], 130);
}

TEST_F(TestWindow, ClosingDropsALatestTestWithoutStepAndStageTwelve) {
    // This test was not made by this editor: it has a stage 1 heart rate but no step and no stage
    // 12, and closing still drops it.
    stores.campaign.TestCount = 1;
    stores.campaign.tests[1].StageHeartRate[1] = 120;
    TestEditor e(stores, kToday);
    e.close();
    EXPECT_EQ(stores.campaign.TestCount, 0);
}

TEST_F(TestWindow, WithFourTestsANewTestStartsTheFourthAgain) {
    for (int i = 0; i < 4; ++i) {
        TestEditor e(stores, kToday);
        // Test i + 1 starts at 120 + i, so test 4 has 123 at stage 1 and 123 + 65 = 188 at stage
        // 14.
        enterTest(e, 14, 120 + i);
        e.close();
    }
    ASSERT_EQ(stores.campaign.TestCount, 4);
    TestEditor e(stores, kToday);
    e.newTest();
    // A fifth test is not added: the count stays 4, and the fourth test is shown with its stored
    // heart rates.
    EXPECT_EQ(stores.campaign.TestCount, 4);
    EXPECT_EQ(e.displayed(), 4);
    EXPECT_EQ(e.stages()[0].heartRate, QStringLiteral("123"));  // its heart rates stay
    e.close();
    EXPECT_EQ(stores.campaign.TestCount, 4);
    EXPECT_EQ(stores.campaign.tests[4].StageHeartRate[14], 188);
}

TEST_F(TestWindow, DeletingAsksAndRemovesTheLastTest) {
    TestEditor first(stores, kToday);
    enterTest(first, 14);
    first.close();
    TestEditor e(stores, kToday);
    enterTest(e, 14, 125);
    e.close();
    ASSERT_EQ(stores.campaign.TestCount, 2);
    // The flag is cleared so that the Cancel answer can be seen to leave it untouched.
    stores.CampaignModified = false;

    TestEditor d(stores, kToday);
    prompter.answers.push_back(Answer::Cancel);
    d.deleteTest(prompter);
    EXPECT_EQ(stores.campaign.TestCount, 2);
    EXPECT_FALSE(stores.CampaignModified);

    prompter.answers.push_back(Answer::Ok);
    d.deleteTest(prompter);
    ASSERT_EQ(prompter.questionTexts().size(), 2u);
    EXPECT_EQ(prompter.questionTexts()[1], QStringLiteral("Esta intentando borrar el último test realizado  ¿Esta seguro?"));
    // The question makes Cancel the default answer.
    EXPECT_EQ(prompter.calls.back().defaultAnswer, std::optional<Answer>(Answer::Cancel));  // Enter keeps the test
    EXPECT_EQ(stores.campaign.TestCount, 1);
    EXPECT_EQ(stores.campaign.tests[2], ProgressiveTest{});
    EXPECT_EQ(d.displayed(), 1);
    // With only test 1 left, test 1 is shown, deleting is disabled here, and a new test may be
    // started.
    EXPECT_FALSE(d.deleteEnabled());
    EXPECT_TRUE(d.newEnabled());
    EXPECT_TRUE(stores.CampaignModified);
    // 185 is stage 14 of test 1 (120 + 65).
    EXPECT_EQ(stores.athlete.MaxHeartRate, 185);  // the remaining test's
}

TEST_F(TestWindow, DeletingTheOnlyTestGivesTheTableBackToTheEditors) {
    TestEditor e(stores, kToday);
    enterTest(e, 14);
    prompter.answers.push_back(Answer::Ok);
    e.deleteTest(prompter);
    EXPECT_EQ(stores.campaign.TestCount, 0);
    EXPECT_FALSE(e.gridsEnabled());
    EXPECT_EQ(e.startPaceText(), QStringLiteral("0:00"));
    EXPECT_TRUE(e.vo2Text().isEmpty());
    // Level 1 goes back to 330 s rather than the 322 s (230 × 1.40) that the deleted test gave.
    EXPECT_NEAR(effectivePaceSeconds(stores, 1), 330, 1e-3);
}

TEST_F(TestWindow, OptionsBeyondTheTestCountFallBackToTheLastTest) {
    for (int i = 0; i < 2; ++i) {
        TestEditor e(stores, kToday);
        // Test 1 has 14 stages and test 2 has 13, so their references are 230 s and 240 s.
        enterTest(e, 14 - i);
        e.close();
    }
    TestEditor e(stores, kToday);
    EXPECT_EQ(e.displayed(), 2);
    // Any choice above the count of 2 shows test 2.
    e.chooseTest(4);
    EXPECT_EQ(e.displayed(), 2);
    e.chooseTest(1);
    EXPECT_EQ(e.displayed(), 1);
    EXPECT_EQ(e.stages()[13].heartRate, QStringLiteral("185"));
    // Looking at the older test leaves the latest test's figures with the athlete.
    EXPECT_EQ(stores.athlete.MaxHeartRate, 180);
    EXPECT_EQ(TestReferencePace(stores.campaign), QStringLiteral("04:00"));
}

TEST_F(TestWindow, HeartRateOfAnyPace) {
    TestEditor e(stores, kToday);
    enterTest(e, 14);
    struct Case {
        const char* pace;
        const char* heartRate;
    } cases[] = {
        {"3:00", "185"},  // faster than the reference 3:50: the maximum
        {"7:00", "120"},  // slower than stage 1: stage 1's
        {"5:20", "140"},  // a node of the curve: the measured heart rate
        {"6:00", "120"},
    };
    for (const Case& c : cases) {
        e.setCalculatorText(QString::fromLatin1(c.pace));
        const Outcome out = e.calculatorEnter();
        EXPECT_TRUE(out.messages.empty()) << c.pace;
        EXPECT_EQ(e.calculatorResult(), QString::fromLatin1(c.heartRate)) << c.pace;
        // After every case the focus goes to "Salir".
        EXPECT_EQ(out.focus, QStringLiteral("Salir"));
    }
}

TEST_F(TestWindow, HeartRateOfAPaceNeedsAResult) {
    TestEditor e(stores, kToday);
    // With only 10 stages there is no reference, so the pace gets the message, with its leading
    // space, and the focus returns to the pace box.
    enterTest(e, 10);
    e.setCalculatorText(QStringLiteral("4:30"));
    const Outcome out = e.calculatorEnter();
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, QStringLiteral(" tiempo no válido"));
    EXPECT_EQ(out.focus, QStringLiteral("TextRitmoEntrada"));
}

TEST_F(TestWindow, TheChartShowsTheCurveOfTheChosenTestOrOfAll) {
    for (int i = 0; i < 2; ++i) {
        TestEditor e(stores, kToday);
        enterTest(e, 14 - i);
        e.close();
    }
    TestEditor e(stores, kToday);
    TestChartData c = e.chart();
    // The 18 categories are stage paces from 360 s down to 190 s in 10 s steps.
    ASSERT_EQ(c.categories.size(), 18);
    EXPECT_EQ(c.categories[0], QStringLiteral("06:00"));
    EXPECT_EQ(c.categories[17], QStringLiteral("03:10"));
    EXPECT_TRUE(c.series[0].empty());
    // Test 2 is shown, with its 13 heart rates; each point pairs a stage number with a heart rate,
    // so index 4 is stage 5 at 140.
    ASSERT_EQ(c.series[1].size(), 13u);
    // At the nodes the curve is the measured heart rate.
    EXPECT_EQ(c.series[1][4].first, 5);
    EXPECT_NEAR(c.series[1][4].second, 140, 1e-3);
    EXPECT_LE(c.axisMin, 120);
    EXPECT_GE(c.axisMax, 180);

    e.setOverlay(true);
    c = e.chart();
    // With the overlay on, series[0] has 14 points, as many as test 1's heart rates, while
    // series[1] and the test shown do not change.
    EXPECT_EQ(c.series[0].size(), 14u);
    EXPECT_EQ(c.series[1].size(), 13u);
    EXPECT_EQ(e.displayed(), 2);
    e.setOverlay(false);
    EXPECT_TRUE(e.chart().series[0].empty());
}

TEST_F(TestWindow, TheHeartRateAxisIsLabelledInRoundNumbers) {
    // (first heart rate, rise per stage) of a 14-stage test: a narrow and a wide curve.
    struct Case {
        int first;
        int rise;
        double interval;
    } cases[] = {{120, 5, 10}, {90, 9, 20}};
    for (const Case& c : cases) {
        // Each case gets its own Stores, so the case's test is test 1 and no other test is in the
        // campaign.
        Stores s;
        setFactorySettings(s.settings, QStringLiteral("/tmp"));
        TestEditor e(s, kToday);
        e.newTest();
        e.leaveStep(false);
        for (int stage = 1; stage <= 14; ++stage) e.storeHeartRate(stage, QString::number(c.first + c.rise * (stage - 1)));
        const TestChartData chart = e.chart();
        ASSERT_GE(chart.tickCount, 2);
        // The label interval is worked out from the axis ends and the tick count, so ticks are
        // evenly spaced.
        const double interval = (chart.axisMax - chart.axisMin) / (chart.tickCount - 1);
        EXPECT_DOUBLE_EQ(interval, c.interval) << c.first;
        EXPECT_DOUBLE_EQ(std::fmod(chart.axisMin, 10.0), 0.0) << c.first;
        EXPECT_LE(chart.axisMin, c.first);
        EXPECT_GE(chart.axisMax, c.first + 13 * c.rise);
    }
}

TEST_F(TestWindow, AnUntouchedStageTableHasNoChart) {
    TestEditor e(stores, kToday);
    e.newTest();
    const TestChartData c = e.chart();
    for (const auto& s : c.series) EXPECT_TRUE(s.empty());
    // With no heart rates every series is empty, and the categories are stage numbers instead of
    // paces.
    EXPECT_EQ(c.categories[0], QStringLiteral("1"));
}

TEST_F(TestWindow, AContinuousRunEnteredAfterwardsUsesTheNewLevelPaces) {
    stores.athlete.campaigns.push_back(CampaignSummary{QStringLiteral("2026")});
    stores.CurrentCampaign = 1;
    EditorContext ctx;
    ctx.ActiveSide = PlanSide::Programmed;
    ctx.ActivePosition = 1;
    ctx.ActiveTypeCode = 1;
    ctx.OpenedFromWeekGrid = true;
    // The lambda opens a ContinuousEditor in the context set up above, enters one hour at level 4,
    // reads the leading number of the km text, and then cancels the editor.
    auto kmOfAnHourAtMixto = [&] {
        ContinuousEditor run(stores, ctx);
        run.setTimeText(QStringLiteral("1:00:00"));
        run.chooseLevel(4);
        const double km = readLeadingNumber(run.kmText());
        run.cancel(nullptr);
        return km;
    };
    EXPECT_DOUBLE_EQ(kmOfAnHourAtMixto(), 15);  // the table's 4:00 per km
    TestEditor e(stores, kToday);
    enterTest(e, 14);
    e.close();
    // An hour at 230 s per km is 3600 / 230, about 15.65 km.
    EXPECT_NEAR(kmOfAnHourAtMixto(), 3600.0 / 230, 0.01);  // the test's 3:50 per km
}

}  // namespace
