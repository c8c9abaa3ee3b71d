// The fartlek editor: automatic levels, distances, totals and slot texts.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/fartlek.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Exercises FartlekEditor, where up to five pairs of fast and slow times, a repetition count and
// per-pair levels give TRIMPS, distances and the Farklet slot text. On a new unit, typing a fast
// time picks that pair's level from the stretch length. The editor recomputes the totals, the
// distance label and the record's FastKm and SlowKm as the text changes. Accept checks the slow
// time and the repetitions, then writes the unit and the session totals. Cancel puts an existing
// unit back as it was.
class Fartlek : public UnitsFixture {};

TEST_F(Fartlek, FastStretchLevelByItsLength) {
    struct Case {
        QString time;
        int level;
    } cases[] = {{QStringLiteral("00:15"), 7}, {QStringLiteral("00:16"), 6}, {QStringLiteral("00:40"), 6},
                 {QStringLiteral("00:41"), 5}, {QStringLiteral("01:30"), 5}, {QStringLiteral("01:31"), 4},
                 {QStringLiteral("03:20"), 4}, {QStringLiteral("03:21"), 3}};
    // The level drops one step past each bound: up to 15 s is 7, up to 40 s is 6, up to 1:30 is 5,
    // up to 3:20 is 4, and anything longer is 3. The empty second pair keeps level 0.
    for (const Case& c : cases) {
        FartlekEditor ed(stores, ctx);
        ed.setFastText(1, c.time);
        EXPECT_EQ(ed.level(1), c.level) << c.time.toStdString();
        EXPECT_EQ(ed.level(2), 0);
        ed.cancel(&views);
    }
}

TEST_F(Fartlek, DistancesOfBothSides) {
    struct Case {
        PlanSide side;
        float slowKm;
    } cases[] = {{PlanSide::Programmed, 1.09f}, {PlanSide::Realized, 0.87f}};
    // Three one-minute stretches at level 4 cover 0.75 km, which is 240 s per km. Six slow minutes
    // are 1.09 km when programmed and 0.87 km when realized, and the session distance is the sum
    // of the fast and slow parts.
    for (const Case& c : cases) {
        open(c.side, 1, 1, 3);
        FartlekEditor ed(stores, ctx);
        ed.setFastText(1, QStringLiteral("01:00"));
        ed.chooseLevel(1, 4);
        ed.setSlowText(1, QStringLiteral("02:00"));
        ed.setRepetitionsText(QStringLiteral("3"));
        EXPECT_EQ(ed.fastTotalLabel(), QStringLiteral("Total tiempo rápido = 0:03:00"));
        EXPECT_EQ(ed.slowTotalLabel(), QStringLiteral("Total tiempo lento  = 0:06:00"));
        EXPECT_FLOAT_EQ(ed.record().FastKm[1], 0.75f);
        EXPECT_FLOAT_EQ(ed.record().SlowKm, c.slowKm);
        EXPECT_EQ(ed.fastDistanceLabel(), QStringLiteral("Distancia rápida = 750 m."));
        ASSERT_TRUE(ed.accept(&views).accepted());
        EXPECT_EQ(slot(c.side), QStringLiteral("Farklet 3(01:00*02:00)"));
        EXPECT_FLOAT_EQ(stores.campaign.SessionKm[c.side][1], 0.75f + c.slowKm);
    }
}

TEST_F(Fartlek, TrimpsOfTheFastStretchesAndTheJoggedRest) {
    FartlekEditor ed(stores, ctx);
    ed.setFastText(1, QStringLiteral("01:00"));
    ed.chooseLevel(1, 4);
    ed.setSlowText(1, QStringLiteral("02:00"));
    ed.setRepetitionsText(QStringLiteral("3"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    // The fast part counts as three minutes at level 4 and the jogged rest as six minutes at a
    // fixed fraction. Both are added before storedTrimps converts the sum.
    const double slowF = (150 * 0.9 - 55) / 135.0;
    const double expected = unitTrimpsMinutes(stores, 3, 4) + trimpsOfFraction(1, 6, slowF);
    EXPECT_EQ(stores.campaign.units.programmed.fartlek.at(1).Trimps, storedTrimps(expected));
}

TEST_F(Fartlek, SlotTextRunsToTheLastPairWithATime) {
    std::array<QString, 5> fast, slow;
    fast.fill(QStringLiteral("00:00"));
    slow.fill(QStringLiteral("00:00"));
    fast[0] = QStringLiteral("01:00");
    slow[0] = QStringLiteral("02:00");
    EXPECT_EQ(fartlekSlotText(QStringLiteral("1"), fast, slow), QStringLiteral("Farklet 1(01:00*02:00)"));
    // The third pair ends the text, so the empty second pair between them is written as
    // 00:00*00:00.
    fast[2] = QStringLiteral("00:30");
    slow[2] = QStringLiteral("01:30");
    EXPECT_EQ(fartlekSlotText(QStringLiteral("3"), fast, slow),
              QStringLiteral("Farklet 3(01:00*02:00 + 00:00*00:00 + 00:30*01:30)"));
}

// A fast time alone is not enough, because accept needs a slow time.
TEST_F(Fartlek, WithoutASlowTimeNothingIsAccepted) {
    FartlekEditor ed(stores, ctx);
    ed.setFastText(1, QStringLiteral("01:00"));
    const Outcome out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo!   Debe introducir un tiempo lento, revise")});
}

TEST_F(Fartlek, AnEmptyRepetitionsBoxCountsAsOneBeforeTheSlowTimeIsChecked) {
    FartlekEditor ed(stores, ctx);
    ed.setFastText(1, QStringLiteral("01:00"));
    ed.setSlowText(1, QStringLiteral("02:00"));
    ed.setRepetitionsText(QString());  // totals fall to 0 while the box is empty
    // On accept the empty box becomes one repetition, so the slow time check passes and the unit
    // stores 1.
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(slot(), QStringLiteral("Farklet 1(01:00*02:00)"));
    EXPECT_EQ(stores.campaign.units.programmed.fartlek.at(1).Repetitions, 1);
}

TEST_F(Fartlek, TooManyRepetitionsGoBackToOne) {
    FartlekEditor ed(stores, ctx);
    // 51 is refused as soon as it is typed, and both the box and the record go back to 1.
    const Outcome out = ed.setRepetitionsText(QStringLiteral("51"));
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! 51  parecen unas repeticiones excesivas, revise")});
    EXPECT_EQ(ed.repetitionsText(), QStringLiteral("1"));
    EXPECT_EQ(ed.record().Repetitions, 1);
}

TEST_F(Fartlek, AnExistingUnitKeepsItsLevelsAndCancelUndoesDerivedDistances) {
    {
        FartlekEditor ed(stores, ctx);
        ed.setFastText(1, QStringLiteral("01:00"));
        ed.chooseLevel(1, 4);
        ed.setSlowText(1, QStringLiteral("02:00"));
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    const FartlekUnit before = stores.campaign.units.programmed.fartlek.at(1);
    FartlekEditor ed(stores, ctx);
    EXPECT_EQ(ed.fastText(1), QStringLiteral("01:00"));
    ed.setFastText(1, QStringLiteral("00:20"));
    // Automatic levels apply only to new units: a 20 s stretch would give 6, but the stored 4
    // stays. FastKm is still recomputed at once, and cancel restores it.
    EXPECT_EQ(ed.level(1), 4);  // no automatic level on an existing unit
    EXPECT_NE(ed.record().FastKm[1], before.FastKm[1]);
    ed.cancel(&views);
    EXPECT_EQ(stores.campaign.units.programmed.fartlek.at(1), before);
}

}  // namespace
