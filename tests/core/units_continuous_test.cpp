// The continuous-run editor: entry modes, levels, heart rate, accept and cancel.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "physiology/progressive_test.h"
#include "units/continuous.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Drives ContinuousEditor on the fixture's slot 1 and checks how the three entry modes derive the
// missing value or the level from per-km paces: mode 1 takes a time, mode 2 a distance, mode 3
// both. Each test builds an editor on the shared stores and ctx, types into its boxes, then calls
// accept or cancel with the recording views. Accepted units show up in the side's continuous list,
// in the slot text and in the session totals. The editor writes into the stored unit while it is
// open, so cancel must remove a new unit or put back an existing one. Calls made after the edit
// has ended must leave the list alone.
class Continuous : public UnitsFixture {};

// Level 2 runs at 5:00 per km with a condition factor of 1.0, so 45 minutes give 2700 / 300 = 9 km
// and 46 minutes give 9.2 km. The level 1 case scales 5:30 by the factor 1.1 to 6:03, and 3600 /
// 363 = 9.917 is shown to two decimals.
TEST_F(Continuous, DistanceFromTimeAtTheLevelPace) {
    struct Case {
        QString time;
        int level;
        float factor;
        QString km;
    } cases[] = {{QStringLiteral("0:45:00"), 2, 1.0f, QStringLiteral("9")},
                 {QStringLiteral("0:46:00"), 2, 1.0f, QStringLiteral("9.2")},
                 {QStringLiteral("1:00:00"), 1, 1.1f, QStringLiteral("9.92")}};  // 60 / 6:03, rounded
    for (const Case& c : cases) {
        // ConditionFactor is set before the editor is built. Each case ends with cancel, so the
        // next one starts with an empty list.
        stores.athlete.ConditionFactor = c.factor;
        ContinuousEditor ed(stores, ctx);
        ed.setTimeText(c.time);
        ed.chooseLevel(c.level);
        EXPECT_EQ(ed.kmText(), c.km) << c.time.toStdString();
        EXPECT_EQ(ed.record().Level, c.level);
        ed.cancel(&views);
    }
}

TEST_F(Continuous, TimeFromDistance) {
    ContinuousEditor ed(stores, ctx);
    // Mode 2 works the other way round: 12 km at level 1's 5:30 per km take 3960 s, shown as
    // 1:06:00, and the time box is disabled.
    ed.chooseMode(2);
    ed.setKmText(QStringLiteral("12"));
    ed.chooseLevel(1);
    EXPECT_EQ(ed.timeText(), QStringLiteral("1:06:00"));
    EXPECT_FALSE(ed.timeEnabled());
    EXPECT_TRUE(ed.kmEnabled());
}

TEST_F(Continuous, LevelFromPaceWithoutATest) {
    struct Case {
        double pace;
        int level;
    } cases[] = {{252, 3}, {240, 4}, {200, 4}, {300, 2}, {330, 1}, {400, 1}};
    // Without a test the level from a pace stops at 4. Both 240 s and 200 s give 4, 252 s gives 3,
    // 300 s gives 2, and 330 s or slower gives 1.
    for (const Case& c : cases) EXPECT_EQ(levelFromPace(stores, c.pace), c.level) << c.pace;
}

TEST_F(Continuous, BothGivenDerivesTheLevelAndRefusesImpossiblePaces) {
    ContinuousEditor ed(stores, ctx);
    // Mode 3 disables the level box and derives the level when a box is left. 42 minutes over 10
    // km is 252 s per km, remembered as 4:12, which is level 3.
    ed.chooseMode(3);
    EXPECT_FALSE(ed.levelEnabled());
    ed.setTimeText(QStringLiteral("0:42:00"));
    ed.setKmText(QStringLiteral("10"));
    Outcome out = ed.leaveKm();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(ed.level(), 3);
    EXPECT_EQ(ed.rememberedPace(), QStringLiteral("4:12"));

    // Twenty minutes for one kilometre is refused with a warning that sends focus to the distance
    // box.
    ed.setTimeText(QStringLiteral("0:20:00"));
    ed.setKmText(QStringLiteral("1"));
    out = ed.leaveTime();
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo!   parece un ritmo muy alto o bajo, revise")});
    EXPECT_EQ(out.focus, QStringLiteral("TextKm"));
    EXPECT_EQ(ed.level(), 3);  // not derived
}

TEST_F(Continuous, WithATestTheDerivedLevelMayBeAboveFourAndIsShownByName) {
    addTest();  // reference 3:50 = 230 s
    ContinuousEditor ed(stores, ctx);
    ed.chooseMode(3);
    ed.setTimeText(QStringLiteral("0:03:20"));  // 200 s for 1 km: 87 % -> Láctico 1 (85)
    ed.setKmText(QStringLiteral("1"));
    ed.leaveKm();
    EXPECT_EQ(ed.level(), 5);
    // Once a test is present the level list grows to five entries. The last entry is named after
    // the derived level, and the accepted slot text uses that name.
    const auto choices = ed.levelChoices();
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices.back().level, 5);
    EXPECT_EQ(choices.back().name, QStringLiteral("Láctico 1"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(stores.campaign.units.programmed.continuous.at(1).Level, 5);
    EXPECT_TRUE(slot().startsWith(QStringLiteral("Continua 0:03:20 Láctico 1 ")));
}

// Distances below and above the accepted range are both refused when the box is left. The warning
// quotes the typed text and focus stays on the distance box.
TEST_F(Continuous, DistanceOutsideItsRangeIsRefused) {
    for (const QString& km : {QStringLiteral("0.05"), QStringLiteral("100.5")}) {
        ContinuousEditor ed(stores, ctx);
        ed.chooseMode(2);
        ed.setKmText(km);
        const Outcome out = ed.leaveKm();
        EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo! ") + km +
                                           QStringLiteral(" Km  parece una distancia de carrera excesiva o corta, revise")});
        EXPECT_EQ(out.focus, QStringLiteral("TextKm"));
        ed.cancel(&views);
    }
}

// A comma typed as the last character already shows as a point in the box text, before anything
// follows it.
TEST_F(Continuous, ACommaTypedLastBecomesAPoint) {
    ContinuousEditor ed(stores, ctx);
    ed.setKmText(QStringLiteral("9,"));
    EXPECT_EQ(ed.kmText(), QStringLiteral("9."));
}

// One hour at level 2 is 12 km at 5:00 per km. Accept stores the unit at the active position with
// entry mode 1 and 132 TRIMPS, and writes the slot text as Continua, time, level name and note. It
// also adds the same km and TRIMPS to session 1's programmed totals, marks the campaign modified,
// clears OpenedFromWeekGrid and refreshes the programmed grid once.
TEST_F(Continuous, AcceptWritesTheUnitSlotTextAndTotals) {
    ContinuousEditor ed(stores, ctx);
    ed.setTimeText(QStringLiteral("1:00:00"));
    ed.chooseLevel(2);
    ed.setNote(QStringLiteral("suave"));
    const Outcome out = ed.accept(&views);
    ASSERT_TRUE(out.accepted());
    const auto& list = stores.campaign.units.programmed.continuous;
    ASSERT_EQ(list.count(), 1);
    const ContinuousRunUnit& u = list.at(1);
    EXPECT_EQ(u.Position, ctx.ActivePosition);
    EXPECT_FLOAT_EQ(u.Km, 12.0f);
    EXPECT_EQ(u.Trimps, 132);
    EXPECT_EQ(u.EntryMode, 1);
    EXPECT_EQ(slot(), QStringLiteral("Continua 1:00:00 Aeróbico 2 suave"));
    EXPECT_FLOAT_EQ(stores.campaign.SessionKm.programmed[1], 12.0f);
    EXPECT_EQ(stores.campaign.SessionTrimps.programmed[1], 132);
    EXPECT_TRUE(stores.CampaignModified);
    EXPECT_FALSE(ctx.OpenedFromWeekGrid);
    EXPECT_EQ(views.programmed, 1);
}

TEST_F(Continuous, CancelRemovesANewUnitAndRestoresAnExistingOne) {
    {
        // A new unit that is cancelled leaves neither a record nor a slot text.
        ContinuousEditor ed(stores, ctx);
        ed.setTimeText(QStringLiteral("0:45:00"));
        ed.chooseLevel(2);
        ed.cancel(&views);
    }
    EXPECT_EQ(stores.campaign.units.programmed.continuous.count(), 0);
    EXPECT_TRUE(slot().isEmpty());
    EXPECT_FALSE(ctx.OpenedFromWeekGrid);

    {
        ContinuousEditor ed(stores, ctx);
        ed.setTimeText(QStringLiteral("0:45:00"));
        ed.chooseLevel(2);
        ASSERT_TRUE(ed.accept(&views).accepted());
    }
    const ContinuousRunUnit before = stores.campaign.units.programmed.continuous.at(1);
    // Accept cleared OpenedFromWeekGrid, so it is set again before the stored unit is reopened.
    ctx.OpenedFromWeekGrid = true;
    {
        ContinuousEditor ed(stores, ctx);
        EXPECT_FALSE(ed.isNew());
        EXPECT_EQ(ed.timeText(), QStringLiteral("0:45:00"));
        EXPECT_EQ(ed.kmText(), QStringLiteral("9"));
        ed.setTimeText(QStringLiteral("1:30:00"));
        ed.chooseLevel(1);
        // Edits reach the stored record at once, which is why cancel has to copy the saved version
        // back.
        EXPECT_NE(stores.campaign.units.programmed.continuous.at(1), before);
        ed.cancel(&views);
    }
    EXPECT_EQ(stores.campaign.units.programmed.continuous.count(), 1);
    EXPECT_EQ(stores.campaign.units.programmed.continuous.at(1), before);
}

TEST_F(Continuous, StepsAfterTheEditHasEndedLeaveTheListAlone) {
    ContinuousEditor ed(stores, ctx);
    ed.setTimeText(QStringLiteral("0:45:00"));
    ed.cancel(&views);
    // A late focus change of the closing window.
    ed.chooseLevel(2);
    // Once cancel has run, neither this call nor chooseLevel may bring the unit back into the
    // list.
    ed.leaveTime();
    EXPECT_EQ(stores.campaign.units.programmed.continuous.count(), 0);
    EXPECT_TRUE(slot().isEmpty());
}

TEST_F(Continuous, RealizedHeartRateOutOfRangeIsRefusedAndTheEntryKept) {
    int row = 0;
    for (const char* refused : {"250", "100", "220", "90"}) {
        // Each pass opens a fresh row on the realized side, so the unit count grows by one per
        // pass and equals row.
        open(PlanSide::Realized, 1, ++row, 1);
        ContinuousEditor ed(stores, ctx);
        EXPECT_TRUE(ed.heartRateEnabled());
        ed.setTimeText(QStringLiteral("0:45:00"));
        ed.chooseLevel(2);
        ed.setNote(QStringLiteral("Suave"));
        // Values above and below the normal band (250, 220, 100 and 90) are refused on accept. The
        // window stays open, focus goes to the heart rate box, and neither the slot nor
        // CampaignModified changes.
        ed.setHeartRateText(QString::fromLatin1(refused));
        const Outcome out = ed.accept(&views);
        EXPECT_EQ(out.close, Outcome::Close::Stay) << refused;
        EXPECT_EQ(out.texts(), QStringList{QStringLiteral("Pulsaciones mas bajas o altas de lo normal")});
        EXPECT_EQ(out.focus, QStringLiteral("TextRc"));
        EXPECT_TRUE(slot(PlanSide::Realized).isEmpty());
        EXPECT_FALSE(stores.CampaignModified);
        EXPECT_EQ(stores.campaign.units.realized.continuous.count(), row);  // still being edited
        // Nothing typed is lost: a good heart rate accepts the same entry.
        EXPECT_EQ(ed.timeText(), QStringLiteral("0:45:00"));
        EXPECT_EQ(ed.kmText(), QStringLiteral("9"));
        ed.setHeartRateText(QStringLiteral("150"));
        ASSERT_TRUE(ed.accept(&views).accepted()) << refused;
        EXPECT_EQ(slot(PlanSide::Realized), QStringLiteral("Continua 0:45:00 Aeróbico 2 Suave"));
        EXPECT_EQ(stores.campaign.units.realized.continuous.at(row).AverageHeartRate, 150);
        // Cleared so that the next pass can check that a refused accept leaves it false.
        stores.CampaignModified = false;
    }
}

TEST_F(Continuous, ProgressMarkNeedsAHeartRateAndBothValues) {
    open(PlanSide::Realized, 1, 1, 1);
    ContinuousEditor ed(stores, ctx);
    ed.chooseMode(3);
    ed.setTimeText(QStringLiteral("0:42:00"));
    ed.setKmText(QStringLiteral("10"));
    ed.leaveKm();
    ed.setProgressTicked(true);
    // A ticked progress mark is refused while no heart rate is given, and focus goes to the check
    // box. With 160 bpm it is accepted, storing flag 1 and TRIMPS from 42 minutes at level 3 with
    // that heart rate.
    Outcome out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_EQ(out.focus, QStringLiteral("CheckProgreso"));
    ed.setHeartRateText(QStringLiteral("160"));
    out = ed.accept(&views);
    ASSERT_TRUE(out.accepted());
    const ContinuousRunUnit& u = stores.campaign.units.realized.continuous.at(1);
    EXPECT_EQ(u.ProgressChartFlag, 1);
    EXPECT_EQ(u.AverageHeartRate, 160);
    EXPECT_EQ(u.Trimps, storedTrimps(UnitTrimps(stores, minutes(42), 3, 160)));
}

TEST_F(Continuous, ARouteSetsTheDistanceAndDerivesTheLevel) {
    stores.athlete.routes.push_back(Route{3200, QStringLiteral("Parque"), QStringLiteral("Vuelta")});
    open(PlanSide::Realized, 2, 3, 1);
    ContinuousEditor ed(stores, ctx);
    EXPECT_EQ(ed.routeRows(), QStringList{QStringLiteral("Parque (3200 m.)")});
    // The 3200 m route sets the distance to 3.2 km. With 16 minutes that is 960 / 3.2 = 300 s per
    // km, which is level 2.
    ed.setTimeText(QStringLiteral("0:16:00"));  // 5:00 per km
    ed.chooseRoute(1);
    EXPECT_EQ(ed.kmText(), QStringLiteral("3.2"));
    EXPECT_EQ(ed.level(), 2);
    ed.chooseMode(3);
    ASSERT_TRUE(ed.accept(&views).accepted());
    EXPECT_EQ(stores.campaign.units.realized.continuous.at(1).RouteIndex, 1);

    // Reopened, the stored single-precision distance reads as typed.
    ContinuousEditor again(stores, ctx);
    // A float cannot hold 3.2 exactly, yet the text must come back as 3.2. The route row and mode
    // 3 are restored as well.
    EXPECT_EQ(again.kmText(), QStringLiteral("3.2"));
    EXPECT_EQ(again.routeRow(), 1);
    EXPECT_EQ(again.mode(), 3);
}

TEST_F(Continuous, ModeOptionsEnableTheirBoxes) {
    open(PlanSide::Realized, 1, 1, 1);
    ContinuousEditor ed(stores, ctx);
    struct Case {
        int mode;
        bool time, km, level, route, progress;
        QString focus;
    } cases[] = {{2, false, true, true, false, false, QStringLiteral("TextKm")},
                 {1, true, false, true, false, false, QStringLiteral("TextTiempo")},  // route stays as it was
                 {3, true, true, false, true, true, QStringLiteral("TextTiempo")}};
    // The cases run in order on one editor, so each mode starts from the state the previous one
    // left. Only mode 3 enables route and progress, and focus goes to the first box the mode
    // needs.
    for (const Case& c : cases) {
        const Outcome out = ed.chooseMode(c.mode);
        EXPECT_EQ(ed.timeEnabled(), c.time) << c.mode;
        EXPECT_EQ(ed.kmEnabled(), c.km) << c.mode;
        EXPECT_EQ(ed.levelEnabled(), c.level) << c.mode;
        EXPECT_EQ(ed.routeEnabled(), c.route) << c.mode;
        EXPECT_EQ(ed.progressEnabled(), c.progress) << c.mode;
        EXPECT_EQ(out.focus, c.focus) << c.mode;
    }
}

TEST_F(Continuous, AcceptSaysWhatIsMissingAndGoesThere) {
    const QString noTime = QStringLiteral("¡ojo!   Debe introducir un tiempo, revise");
    const QString noKm = QStringLiteral("¡ojo!   Debe introducir una distancia, revise");
    const QString noLevel = QStringLiteral("¡ojo!   Debe elegir un nivel de entrenamiento, revise");
    struct Case {
        int mode;
        const char* time;
        const char* km;
        int level;
        QString message, focus;
    } cases[] = {
        {1, "0:00:00", "", 0, noTime, QStringLiteral("TextTiempo")},
        {1, "0:45:00", "", 0, noLevel, QStringLiteral("ComboTipo")},
        {2, "0:00:00", "", 0, noKm, QStringLiteral("TextKm")},
        {2, "0:00:00", "", 2, noKm, QStringLiteral("TextKm")},
        {2, "0:00:00", "12", 0, noLevel, QStringLiteral("ComboTipo")},
        {3, "0:00:00", "10", 0, noTime, QStringLiteral("TextTiempo")},
        {3, "0:42:00", "", 0, noKm, QStringLiteral("TextKm")},
    };
    // Each mode checks in a fixed order and reports only the first failure. Mode 1 checks time,
    // then level; mode 2 checks distance, then level, even when a level was chosen; mode 3 checks
    // time, then distance. A level of 0 means chooseLevel is not called at all.
    for (const Case& c : cases) {
        ContinuousEditor ed(stores, ctx);
        ed.chooseMode(c.mode);
        ed.setTimeText(QString::fromLatin1(c.time));
        ed.setKmText(QString::fromLatin1(c.km));
        if (c.level != 0) ed.chooseLevel(c.level);
        const Outcome out = ed.accept(&views);
        EXPECT_EQ(out.close, Outcome::Close::Stay) << c.mode << " " << c.time << " " << c.km;
        EXPECT_EQ(out.texts(), QStringList{c.message}) << c.mode << " " << c.time << " " << c.km;
        EXPECT_EQ(out.focus, c.focus) << c.mode << " " << c.time << " " << c.km;
        ed.cancel(&views);
    }
    // Every editor was cancelled, so none of the refused units remains in the list.
    EXPECT_EQ(stores.campaign.units.programmed.continuous.count(), 0);
    EXPECT_TRUE(slot().isEmpty());
}

}  // namespace
