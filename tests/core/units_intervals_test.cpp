// The interval editor: levels by distance, working times, checks, TRIMPS and slot texts.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/intervals.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Exercises IntervalEditor, where the repetition distance sets the level, and the level's pace
// then sets the time per repetition. Repetitions, series and recoveries give the effort, distance
// and total labels. Counts and distance are checked either as typed or on accept, and a refused
// count is reset to 1. An active recovery adds jogged km and TRIMPS; with a test, both the effort
// and the jog follow the test's paces. Cancel on a reopened unit restores it.
class Intervals : public UnitsFixture {};

TEST_F(Intervals, LevelFollowsTheRepetitionDistance) {
    struct Case {
        double metres;
        int level;
    } cases[] = {{80, 7}, {81, 6}, {200, 6}, {201, 5}, {400, 5}, {401, 4}, {800, 4}, {801, 3}, {1500, 3}, {1501, 2}};
    // Bounds are inclusive: up to 80 m is level 7, up to 200 m is 6, up to 400 m is 5, up to 800 m
    // is 4, up to 1500 m is 3, and anything longer is 2.
    for (const Case& c : cases) EXPECT_EQ(levelForRepetitionDistance(c.metres), c.level) << c.metres;
}

TEST_F(Intervals, FiveTimesFourHundredAtLactic1) {
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    EXPECT_EQ(ed.level(), 5);
    ed.setRepetitionsText(QStringLiteral("5"));
    // 400 m at level 5 take 01:24, which is 210 s per km. Five of them make 7:00 of effort over
    // 2000 m, and the four 1:00 recoveries between them bring the total to 11:00.
    ed.setRecoveryText(QStringLiteral("01:00"));
    EXPECT_EQ(ed.effortLabel(), QStringLiteral("Total tiempo de esfuerzo .... = 0:07:00"));
    EXPECT_EQ(ed.distanceLabel(), QStringLiteral("Total distancia en las series = 2000"));
    EXPECT_EQ(ed.totalLabel(), QStringLiteral("Total tiempo de las series .. = 0:11:00"));
    EXPECT_EQ(ed.record().RepTimeText, QStringLiteral("01:24"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Intervalos 5 ( 400 m. a 01:24 rec. 01:00 ) "));
    const IntervalRunUnit& u = stores.campaign.units.programmed.intervals.at(1);
    EXPECT_EQ(u.Repetitions, 5);
    EXPECT_EQ(u.Level, 5);
    EXPECT_EQ(u.ActiveRecoveryKm, 0.0f);
    // Levels 5..7 have no table heart rate: Aeróbico 3's is used.
    EXPECT_EQ(u.Trimps, storedTrimps(UnitTrimps(stores, minutes(7), 3)));
    EXPECT_FLOAT_EQ(stores.campaign.SessionKm.programmed[1], 2.0f);
}

TEST_F(Intervals, TheTotalsFollowTheDistanceBoxWhenItIsEmptied) {
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    ed.setRepetitionsText(QStringLiteral("5"));
    ASSERT_FALSE(ed.effortLabel().isEmpty());
    // Clearing the distance empties every label and sets the total time to zero.
    ed.setDistanceText(QString());
    EXPECT_EQ(ed.effortLabel(), QString());
    EXPECT_EQ(ed.distanceLabel(), QString());
    EXPECT_EQ(ed.totalLabel(), QString());
    EXPECT_EQ(ed.times().total, 0.0);
    // A new distance brings them back.
    ed.setDistanceText(QStringLiteral("1000"));
    EXPECT_EQ(ed.distanceLabel(), QStringLiteral("Total distancia en las series = 5000"));
}

TEST_F(Intervals, ThreeSeriesWithASeriesRecovery) {
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    ed.setRepetitionsText(QStringLiteral("5"));
    ed.setSeriesText(QStringLiteral("3"));
    ed.setRecoveryText(QStringLiteral("01:00"));
    ed.setSeriesRecoveryText(QStringLiteral("03:00"));
    // times() holds fractions of a day, so multiplying by 86400 gives seconds. Three series of 5 x
    // 400 make 21 minutes of effort.
    EXPECT_NEAR(ed.times().effort * 86400, 21 * 60, 1e-6);
    EXPECT_NEAR(ed.times().recovery * 86400, 21 * 60, 1e-6);
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Intervalos 3 ( 5 ( 400 m. a 01:24 rec. 01:00 )  rec. 03:00)"));
}

TEST_F(Intervals, TooManyOrNoRepetitionsAndSeriesAreRefused) {
    struct Case {
        QString distance, repetitions, series;
        QString message;
        QString focus;
    } cases[] = {
        {QStringLiteral("400"), QStringLiteral("60"), QString(),
         QStringLiteral("¡ojo! 60  parecen unas repeticiones excesivas, revise"), QStringLiteral("TextRepeticiones")},
        {QStringLiteral("3000"), QStringLiteral("20"), QString(),
         QStringLiteral("¡ojo! 20  parecen unas repeticiones excesivas, revise"), QStringLiteral("TextRepeticiones")},
        {QStringLiteral("400"), QStringLiteral("0"), QString(),
         QStringLiteral("¡ojo! 0  parecen unas repeticiones excesivas, revise"), QStringLiteral("TextRepeticiones")},
        {QStringLiteral("1000"), QStringLiteral("10"), QStringLiteral("6"),
         QStringLiteral("¡ojo! 6  parecen unas series excesivas, revise"), QStringLiteral("TextSeries")},
    };
    // The repetition limit depends on the distance: 60 at 400 m and 20 at 3000 m are both refused.
    // So are 0 repetitions and 6 series of 10 x 1000 m, and the refused box goes back to 1.
    for (const Case& c : cases) {
        IntervalEditor ed(stores, ctx);
        ed.setDistanceText(c.distance);
        Outcome out = ed.setRepetitionsText(c.repetitions);
        if (!c.series.isEmpty()) out = ed.setSeriesText(c.series);
        EXPECT_EQ(out.texts(), QStringList{c.message});
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(c.series.isEmpty() ? ed.repetitionsText() : ed.seriesText(), QStringLiteral("1"));
        ed.cancel(&views);
    }
}

// An emptied repetitions box is let through while typing but refused on accept, with the empty
// count in the message. The unit stays in the list because the edit is still open.
TEST_F(Intervals, AnEmptiedRepetitionsBoxIsRefusedOnAccept) {
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    EXPECT_TRUE(ed.setRepetitionsText(QString()).messages.empty());
    const Outcome out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo!   parecen unas repeticiones excesivas, revise")});
    EXPECT_EQ(stores.campaign.units.programmed.intervals.count(), 1);  // still being edited
}

TEST_F(Intervals, DistanceChecks) {
    IntervalEditor ed(stores, ctx);
    // A distance over 10000 m is refused and cleared as it is typed, whereas 40 m is only refused
    // on accept.
    Outcome out = ed.setDistanceText(QStringLiteral("10001"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 10001  parece una distancia excesiva, revise")});
    EXPECT_TRUE(ed.distanceText().isEmpty());
    ed.setDistanceText(QStringLiteral("40"));
    out = ed.accept(&views);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 40  parece una distancia corta, revise")});
    EXPECT_EQ(out.focus, QStringLiteral("TextDist"));
}

TEST_F(Intervals, ActiveRecoveryNeedsARecoveryTimeAndAddsJoggedKm) {
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    ed.setActiveRecovery(true);
    Outcome out = ed.accept(&views);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("Debe entrar un tiempo de recuperación, revise")});

    // One repetition, one series, no series recovery: no time to jog, nothing stored.
    ed.setRecoveryText(QStringLiteral("01:00"));
    out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(slot().isEmpty());

    ed.setRepetitionsText(QStringLiteral("5"));  // 4 recoveries of 1:00
    ASSERT_TRUE(ed.accept(&views).accepted());
    const IntervalRunUnit& u = stores.campaign.units.programmed.intervals.at(1);
    EXPECT_EQ(u.ActiveRecovery, 1);
    EXPECT_FLOAT_EQ(u.ActiveRecoveryKm, 0.66f);  // 240 s / (330 s x 1.1)
    EXPECT_EQ(slot(), QStringLiteral("Intervalos 5 ( 400 m. a 01:24 rec. 01:00 Activa ) "));
    // The four jogged minutes add TRIMPS at a fixed fraction on top of 7 effort minutes at level
    // 3. Session km is 2 + 0.66.
    const double f = (150 * 0.8 - 55) / 135.0;
    EXPECT_EQ(u.Trimps, storedTrimps(UnitTrimps(stores, minutes(7), 3) + trimpsOfFraction(1, 4, f)));
    EXPECT_FLOAT_EQ(stores.campaign.SessionKm.programmed[1], 2.66f);
}

TEST_F(Intervals, WithATestTheJoggedRecoveryRunsAtTheReferencePaceTimesOnePointSix) {
    addTest();  // reference 3:50 = 230 s; curve 120 + (360 - x) / 2; maximum 185
    IntervalEditor ed(stores, ctx);
    ed.setDistanceText(QStringLiteral("400"));
    ed.setRepetitionsText(QStringLiteral("5"));
    ed.setRecoveryText(QStringLiteral("01:00"));
    ed.setActiveRecovery(true);
    // Effort at the test's Láctico 1 pace: 230 x 0.85 = 195.5 s per km.
    EXPECT_NEAR(ed.times().effort * 86400, 2 * 195.5, 1e-6);
    ASSERT_TRUE(ed.accept(&views).accepted());
    const IntervalRunUnit& u = stores.campaign.units.programmed.intervals.at(1);
    EXPECT_FLOAT_EQ(u.ActiveRecoveryKm, 0.65f);  // 240 s / 368 s per km
    // The jog's 368 s per km, put into the test curve, give 120 + (360 - 368) / 2 = 116 bpm. The
    // effort TRIMPS are taken at level 5 directly.
    const double jogF = (116 - 55) / 130.0;
    const double expected = UnitTrimps(stores, ed.times().effort, 5) + trimpsOfFraction(1, 4, jogF);
    EXPECT_EQ(u.Trimps, storedTrimps(expected));
}

TEST_F(Intervals, ReopeningShowsTheStoredUnitAndCancelRestoresIt) {
    {
        IntervalEditor ed(stores, ctx);
        ed.setDistanceText(QStringLiteral("1000"));
        ed.setRepetitionsText(QStringLiteral("6"));
        ed.setRecoveryText(QStringLiteral("02:00"));
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    const IntervalRunUnit before = stores.campaign.units.programmed.intervals.at(1);
    IntervalEditor ed(stores, ctx);
    EXPECT_EQ(ed.distanceText(), QStringLiteral("1000"));
    EXPECT_EQ(ed.repetitionsText(), QStringLiteral("6"));
    EXPECT_EQ(ed.recoveryText(), QStringLiteral("02:00"));
    EXPECT_EQ(ed.level(), 3);
    // With five 2:00 recoveries, the 37:00 total leaves 27 minutes of effort for six 1000 m
    // repetitions, which is 4:30 per km at level 3.
    EXPECT_EQ(ed.totalLabel(), QStringLiteral("Total tiempo de las series .. = 0:37:00"));
    // Cancel undoes this change of distance on the reopened unit.
    ed.setDistanceText(QStringLiteral("200"));
    ed.cancel(&views);
    EXPECT_EQ(stores.campaign.units.programmed.intervals.at(1), before);
}

}  // namespace
