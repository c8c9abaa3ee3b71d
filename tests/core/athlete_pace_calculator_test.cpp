// The pace calculator: its "h:mm:ss.cc" box and the three results.
#include <gtest/gtest.h>

#include "athlete/pace_calculator.h"
#include "competitions/race_time.h"

using namespace trondavel;

namespace {

// calculatePace takes the metre and time texts and returns an optional with three texts. The rows
// show that results are cut off, not rounded. For example, 10000 m in 2400 s gives 240 s per km
// ("4:00"), 2400 × 400 / 10000 = 96 s per 400 m ("1:36"), and 4.166 m/s shown as " 4.16".
TEST(PaceCalculatorResults, WorkedRaces) {
    struct Case {
        const char* metres;
        const char* time;
        const char* pace;
        const char* per400;
        const char* speed;
    } cases[] = {
        {"10000", "0:40:00.00", "4:00", "1:36", " 4.16"},
        {"400", "0:01:05.50", "2:43", "1:05", " 6.10"},
        {"0", "0:40:00.00", "0:00", "0:00", " 0"},
        {"42195", "3:05:30.00", "4:23", "1:45", " 3.79"},
        {"1500", "0:04:05,30", "2:43", "1:05", " 6.11"},  // a comma before the hundredths
    };
    // Other rows, traced: 400 m in 65.5 s gives 163.75 s per km, cut to "2:43", and 6.106 m/s, cut
    // to " 6.10". The marathon row gives 11130 / 42.195 = 263.8 s, cut to "4:23". Zero metres
    // yields zeros and a bare " 0", with no division error.
    for (const Case& c : cases) {
        const auto r = calculatePace(QString::fromLatin1(c.metres), QString::fromLatin1(c.time));
        ASSERT_TRUE(r.has_value()) << c.time;
        EXPECT_EQ(r->pacePerKm, QString::fromLatin1(c.pace)) << c.metres << " " << c.time;
        EXPECT_EQ(r->per400, QString::fromLatin1(c.per400)) << c.metres << " " << c.time;
        EXPECT_EQ(r->speed, QString::fromLatin1(c.speed)) << c.metres << " " << c.time;
    }
}

// 99 minutes makes the time text invalid. The single message names the text, the focus returns to
// the time box, and the unit results stay hidden.
TEST(PaceCalculatorResults, ATimeThatIsNotATimeIsRefused) {
    PaceCalculator calc;
    calc.setDistanceText(QStringLiteral("5000"));
    calc.setTimeText(QStringLiteral("0:99:00.00"));
    const Outcome out = calc.enterInDistance();
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, QStringLiteral("0:99:00.00 no es una fecha válida."));
    EXPECT_EQ(out.focus, QStringLiteral("TextTiempo"));
    EXPECT_FALSE(calc.unitsShown());
}

// Enter in the distance box only moves focus to the time box until a time exists. Once both are
// present it calculates, shows the units and leaves the distance text in place.
TEST(PaceCalculatorFlow, EnterInTheDistanceBoxCalculatesOnlyWithATime) {
    PaceCalculator calc;
    calc.setDistanceText(QStringLiteral("10000"));
    Outcome out = calc.enterInDistance();
    EXPECT_EQ(out.focus, QStringLiteral("TextTiempo"));
    EXPECT_FALSE(calc.unitsShown());
    EXPECT_TRUE(calc.results().pacePerKm.isEmpty());

    calc.setTimeText(QStringLiteral("0:40:00.00"));
    calc.enterInDistance();
    EXPECT_TRUE(calc.unitsShown());
    EXPECT_EQ(calc.results().pacePerKm, QStringLiteral("4:00"));
    EXPECT_EQ(calc.distanceText(), QStringLiteral("10000"));  // kept
}

// Enter in the time box with no distance sends focus to the distance box. With both values it
// calculates, then clears the distance, resets the time to "0:00:00.00" and returns focus to the
// distance box for the next race.
TEST(PaceCalculatorFlow, EnterInTheTimeBoxCalculatesAndStartsOver) {
    PaceCalculator calc;
    calc.setTimeText(QStringLiteral("0:40:00.00"));
    Outcome out = calc.enterInTime();  // no distance yet
    EXPECT_FALSE(calc.unitsShown());
    EXPECT_EQ(out.focus, QStringLiteral("TextDistancia"));

    calc.setDistanceText(QStringLiteral("10000"));
    out = calc.enterInTime();
    EXPECT_EQ(calc.results().per400, QStringLiteral("1:36"));
    EXPECT_TRUE(calc.distanceText().isEmpty());
    EXPECT_EQ(calc.timeText(), QStringLiteral("0:00:00.00"));
    EXPECT_EQ(out.focus, QStringLiteral("TextDistancia"));
}

// paceCalculatorTimeStart picks the cursor start in the time mask from the distance. Under 60 m it
// is 0; from 60 to 299 it is 5; from 300 to 2999 it is 3; from 3000 to 14999 it is 2; from 15000
// to 100999 it is 0. Each boundary is checked on both sides.
TEST(PaceCalculatorTimeBox, TypingStartsWhereTheDistanceSays) {
    struct Case {
        double metres;
        int firstDigit;  // position of the first digit typed
    } cases[] = {
        {50, 0},   {59, 0},     {60, 5},     {299, 5},    {300, 3},      {2999, 3},
        {3000, 2}, {14999, 2},  {15000, 0},  {42195, 0},  {100999, 0},
    };
    for (const Case& c : cases) {
        RaceTimeMask mask;
        mask.setText(paceCalculatorEmptyTime());
        mask.enter(paceCalculatorTimeStart(c.metres, 0));
        EXPECT_EQ(mask.position(), c.firstDigit) << c.metres;
    }
    // From 101 km on the start stays where it was.
    EXPECT_EQ(paceCalculatorTimeStart(150000, 2), 2);
    EXPECT_EQ(paceCalculatorTimeStart(101000, -1), -1);
}

// Starting at position 2 for 10 km, six digits fill the minutes, seconds and hundredths while the
// mask skips ':' and '.'. The result, 2325.2 s over 10 km, is 232.5 s per km, shown as "3:52".
TEST(PaceCalculatorTimeBox, TypingATenKilometreTimeKeepsThePoint) {
    RaceTimeMask mask;
    mask.setText(paceCalculatorEmptyTime());
    mask.enter(paceCalculatorTimeStart(10000, 0));
    for (int d : {3, 8, 4, 5, 2, 0}) mask.typeDigit(d);
    EXPECT_EQ(mask.text(), QStringLiteral("0:38:45.20"));
    const auto r = calculatePace(QStringLiteral("10000"), mask.text());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->pacePerKm, QStringLiteral("3:52"));
}

}  // namespace
