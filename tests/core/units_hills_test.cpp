// The hill editor: totals, whole minutes, checks and slot texts.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/hills.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Exercises HillEditor, which turns an effort time, a recovery time, repetitions, series and a
// series recovery into total labels, whole-minute TotalMinutes, TRIMPS and a Cuestas slot text.
// hillTotalMinutes and hillSlotText are also called directly. Accept checks effort before recovery
// and only then stores. Hill units add TRIMPS to the session but no distance, and cancel restores
// the stored texts.
class Hills : public UnitsFixture {};

TEST_F(Hills, TenRepetitionsThreeSeries) {
    HillEditor ed(stores, ctx);
    EXPECT_EQ(ed.level(), 4);  // Mixto preselected
    ed.setEffortText(QStringLiteral("00:30"));
    ed.setRecoveryText(QStringLiteral("01:00"));
    ed.setRepetitionsText(QStringLiteral("10"));
    ed.setSeriesText(QStringLiteral("3"));
    ed.setSeriesRecoveryText(QStringLiteral("03:00"));
    EXPECT_EQ(ed.effortLabel(), QStringLiteral("Total tiempo de esfuerzo .... = 0:15:00"));
    EXPECT_EQ(ed.totalLabel(), QStringLiteral("Total tiempo de las series ... = 0:33:00"));
    // Effort is 30 s x 10 repetitions x 3 series = 15 minutes. TRIMPS come from those 15 minutes
    // at level 4 alone.
    ASSERT_TRUE(ed.accept(&views).accepted());
    const HillIntervalUnit& u = stores.campaign.units.programmed.hills.at(1);
    EXPECT_EQ(u.TotalMinutes, 15);
    EXPECT_EQ(u.Trimps, storedTrimps(UnitTrimps(stores, minutes(15), 4)));
    EXPECT_EQ(slot(), QStringLiteral("Cuestas 3 ( 10 ( 00:30 rec. 01:00 )  rec. 03:00)"));
    // Hill work adds TRIMPS, not distance.
    EXPECT_EQ(stores.campaign.SessionKm.programmed[1], 0.0f);
    EXPECT_EQ(stores.campaign.SessionTrimps.programmed[1], u.Trimps);
}

TEST_F(Hills, TotalMinutesRoundThirtySecondsDown) {
    struct Case {
        int seconds;
        int minutes;
    } cases[] = {{12 * 60 + 31, 13}, {12 * 60 + 30, 12}, {3600 + 5 * 60 + 59, 66}, {0, 0}};
    // A remainder of exactly 30 s rounds down and 31 s rounds up. 1:05:59 gives 66, and zero gives
    // zero.
    for (const Case& c : cases) EXPECT_EQ(hillTotalMinutes(secondsToTimeValue(c.seconds)), c.minutes) << c.seconds;
}

TEST_F(Hills, WithoutASeriesRecoveryTheSlotTextIsShort) {
    // A series recovery of 00:00 drops the outer series wrapping and leaves a trailing space.
    EXPECT_EQ(hillSlotText(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("00:30"), QStringLiteral("01:00"),
                           QStringLiteral("00:00")),
              QStringLiteral("Cuestas 10 ( 00:30 rec. 01:00 ) "));
}

TEST_F(Hills, CountsAboveFiftyOrNoRepetitionsAreRefused) {
    HillEditor ed(stores, ctx);
    // Both counts are checked as they are typed. 51 series or 0 repetitions are reset to 1, and
    // for series the focus goes to its own box.
    Outcome out = ed.setSeriesText(QStringLiteral("51"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 51  parecen unas repeticiones excesivas, revise")});
    EXPECT_EQ(out.focus, QStringLiteral("TextSeries"));
    EXPECT_EQ(ed.seriesText(), QStringLiteral("1"));
    out = ed.setRepetitionsText(QStringLiteral("0"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 0  parecen unas repeticiones excesivas, revise")});
    EXPECT_EQ(ed.repetitionsText(), QStringLiteral("1"));
}

TEST_F(Hills, EffortAndRecoveryAreNeeded) {
    HillEditor ed(stores, ctx);
    // Accept sends focus to the first empty box, effort before recovery, and writes no slot text.
    EXPECT_EQ(ed.accept(&views).focus, QStringLiteral("TextEsfuerzo"));
    ed.setEffortText(QStringLiteral("00:30"));
    EXPECT_EQ(ed.accept(&views).focus, QStringLiteral("TextRecuperación"));
    EXPECT_TRUE(slot().isEmpty());
}

TEST_F(Hills, CancelRestoresTheStoredTexts) {
    {
        HillEditor ed(stores, ctx);
        ed.setEffortText(QStringLiteral("00:45"));
        ed.setRecoveryText(QStringLiteral("01:30"));
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    const HillIntervalUnit before = stores.campaign.units.programmed.hills.at(1);
    HillEditor ed(stores, ctx);
    EXPECT_EQ(ed.effortText(), QStringLiteral("00:45"));
    // Cancel undoes the changes made after reopening, here to recovery and repetitions.
    ed.setRecoveryText(QStringLiteral("02:00"));
    ed.setRepetitionsText(QStringLiteral("8"));
    ed.cancel(&views);
    EXPECT_EQ(stores.campaign.units.programmed.hills.at(1), before);
}

}  // namespace
