// Delete, copy and paste of loads between slots, sessions, weeks and plan sides.
#include <gtest/gtest.h>

#include "plan/copy_paste.h"
#include "plan/editor_context.h"

using namespace trondavel;

namespace {

// SetUp creates the 2026 campaign so that currentCampaignSummary has a record whose Km totals the
// tests can read.
class PlanCopyPaste : public ::testing::Test {
protected:
    void SetUp() override { ensureCampaign(stores, 2026); }

    Campaign& campaign() { return stores.campaign; }

    // Stores a unit the way a unit editor does, at (mesocycle, week, slot, row).
    template <class Unit>
    void put(PlanSide side, int m, int w, int slot, int row, UnitList<Unit>& list, Unit unit, const QString& text) {
        // Makes the target week the shown one, then passes acceptUnit a context with side,
        // selected row and column, and the full position, as a unit editor does. The last argument
        // is null.
        campaign().CurrentMesocycle = static_cast<byte_t>(m);
        campaign().CurrentWeek = static_cast<byte_t>(w);
        EditorContext ctx;
        ctx.ActiveSide = side;
        ctx.SelectedRow[side] = row;
        ctx.SelectedColumn[side] = slot;
        ctx.ActivePosition = planPosition(m, w, slot, row);
        acceptUnit(stores, ctx, list, unit, text, nullptr);
    }
    // Route, heart rate and progress flag are set only on the realized side. These are the fields
    // a paste into the programmed side is expected to clear.
    void putRun(PlanSide side, int m, int w, int slot, int row, float km, int16 trimps) {
        ContinuousRunUnit u;
        u.Km = km;
        u.Trimps = trimps;
        u.Level = 2;
        u.Duration = 0.03;
        u.EntryMode = 1;
        u.Note = QStringLiteral("rodaje");
        if (side == PlanSide::Realized) {
            u.RouteIndex = 3;
            u.AverageHeartRate = 150;
            u.ProgressChartFlag = 1;
        }
        put(side, m, w, slot, row, campaign().units[side].continuous, u, QStringLiteral("Continua %1 km").arg(km));
    }
    // The expected totals count this as 9.5 km: 2 series × 10 × 400 m = 8 km, plus 1.5 km of
    // active recovery.
    void putIntervals(PlanSide side, int m, int w, int slot, int row, int16 trimps) {
        IntervalRunUnit u;
        u.RepDistanceMetres = 400;
        u.Repetitions = 10;
        u.Series = 2;
        u.ActiveRecoveryKm = 1.5f;
        u.Trimps = trimps;
        put(side, m, w, slot, row, campaign().units[side].intervals, u, QStringLiteral("Intervalos 10 x 400"));
    }
    // Hills, like strength circuits, add trimps but no km in the expected totals.
    void putHills(PlanSide side, int m, int w, int slot, int row, int16 trimps) {
        HillIntervalUnit u;
        u.TotalMinutes = 20;
        u.Trimps = trimps;
        put(side, m, w, slot, row, campaign().units[side].hills, u, QStringLiteral("Cuestas 20 min"));
    }
    void putStrength(PlanSide side, int m, int w, int slot, int row, int16 trimps) {
        StrengthCircuitUnit u;
        u.CircuitName = QStringLiteral("General");
        u.Trimps = trimps;
        put(side, m, w, slot, row, campaign().units[side].strength, u, QStringLiteral("Circuito General"));
    }
    // FastKm is filled at indexes 1 to 3. Together with 2 slow km this makes 5 km in the expected
    // week totals.
    void putFartlek(PlanSide side, int m, int w, int slot, int row, int16 trimps) {
        FartlekUnit u;
        u.FastKm[1] = 1;
        u.FastKm[2] = 1;
        u.FastKm[3] = 1;
        u.SlowKm = 2;
        u.Trimps = trimps;
        put(side, m, w, slot, row, campaign().units[side].fartlek, u, QStringLiteral("Farklet 3 x 1 km"));
    }

    // Context of a right click on a side's cell of the shown week.
    EditorContext on(PlanSide side, int row, int column) {
        // No ActivePosition is set. Copy and paste work the cell out from the shown week plus the
        // selected row and column, as the copyCell test shows.
        EditorContext ctx;
        ctx.ActiveSide = side;
        ctx.SelectedRow[side] = row;
        ctx.SelectedColumn[side] = column;
        return ctx;
    }
    // Sets the week that contexts from on() refer to; call it before each copy or paste.
    void show(int m, int w) {
        campaign().CurrentMesocycle = static_cast<byte_t>(m);
        campaign().CurrentWeek = static_cast<byte_t>(w);
    }

    Stores stores;
};

constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Any cell of a week selects the whole week, so the copy uses row 3 column 2 and the paste uses
// row 1 column 1. Trimps total 60+20+90+70+45+30 = 315. Km total 10+4+9.5+5 = 28.5, with hills and
// strength adding none. The realized week also feeds the campaign summary's RealizedKm.
TEST_F(PlanCopyPaste, ProgrammedWeekPastedIntoAnEmptyRealizedWeek) {
    putRun(P, 1, 1, 1, 1, 10, 60);
    putRun(P, 1, 1, 2, 1, 4, 20);
    putIntervals(P, 1, 1, 1, 4, 90);
    putFartlek(P, 1, 1, 3, 7, 70);
    putHills(P, 1, 1, 5, 10, 45);
    putStrength(P, 1, 1, 1, 14, 30);
    // A programmed run carrying realized-only values must not hand them over.
    campaign().units[P].continuous.at(1).AverageHeartRate = 155;
    campaign().units[P].continuous.at(1).RouteIndex = 2;
    campaign().units[P].continuous.at(1).ProgressChartFlag = 1;

    PlanClipboard clipboard;
    show(1, 1);
    EXPECT_EQ(clipboard.copyWeek(campaign(), on(P, 3, 2)), QStringLiteral("Copiado semana 1 programado"));
    show(1, 2);
    stores.CampaignModified = false;
    clipboard.pasteWeek(stores, on(R, 1, 1));

    for (int slot = 1; slot <= 5; ++slot)
        for (int row = 1; row <= 14; ++row)
            EXPECT_EQ(campaign().slotText(R, planPosition(1, 2, slot, row)),
                      campaign().slotText(P, planPosition(1, 1, slot, row)))
                << "slot " << slot << " row " << row;
    const SideUnits& realized = campaign().units[R];
    ASSERT_EQ(realized.continuous.count(), 2);
    for (const ContinuousRunUnit& u : realized.continuous) {
        EXPECT_EQ(u.AverageHeartRate, 0);
        EXPECT_EQ(u.RouteIndex, 0);
        EXPECT_EQ(u.ProgressChartFlag, 0);
    }
    const ContinuousRunUnit& first = realized.continuous.at(realized.continuous.find(planPosition(1, 2, 1, 1)));
    EXPECT_FLOAT_EQ(first.Km, 10);
    EXPECT_EQ(first.Note, QStringLiteral("rodaje"));
    EXPECT_EQ(realized.intervals.count(), 1);
    EXPECT_EQ(realized.intervals.at(1).Position, planPosition(1, 2, 1, 4));
    EXPECT_EQ(realized.fartlek.count(), 1);
    EXPECT_EQ(realized.hills.count(), 1);
    EXPECT_EQ(realized.strength.count(), 1);
    EXPECT_EQ(realized.strength.at(1).CircuitName, QStringLiteral("General"));

    EXPECT_FLOAT_EQ(campaign().WeekKm[R][2], campaign().WeekKm[P][1]);
    EXPECT_FLOAT_EQ(campaign().WeekKm[R][2], 10 + 4 + 9.5f + 5);
    EXPECT_EQ(campaign().WeekTrimps[R][2], campaign().WeekTrimps[P][1]);
    EXPECT_EQ(campaign().MesocycleTrimps[R][1], 315);
    EXPECT_FLOAT_EQ(currentCampaignSummary(stores)->RealizedKm, campaign().WeekKm[P][1]);
    // The programmed side is left alone, the copy is consumed, the campaign changed.
    EXPECT_EQ(campaign().units[P].continuous.at(1).AverageHeartRate, 155);
    EXPECT_FALSE(clipboard.canPasteWeek());
    EXPECT_TRUE(stores.CampaignModified);
}

// PasteSlot takes target side and position, then source side and position. A realized-to-realized
// paste keeps the route, heart rate and flag. Pasting into programmed clears them but keeps km and
// trimps, and gives the record the target position.
TEST_F(PlanCopyPaste, ContinuousRunFieldsFollowTheTargetSide) {
    putRun(R, 1, 1, 1, 1, 8, 50);
    const int source = planPosition(1, 1, 1, 1);

    PasteSlot(campaign(), R, planPosition(1, 1, 2, 3), R, source, false);
    const auto& realized = campaign().units[R].continuous;
    const ContinuousRunUnit& sameSide = realized.at(realized.find(planPosition(1, 1, 2, 3)));
    EXPECT_EQ(sameSide.AverageHeartRate, 150);
    EXPECT_EQ(sameSide.RouteIndex, 3);
    EXPECT_EQ(sameSide.ProgressChartFlag, 1);

    PasteSlot(campaign(), P, planPosition(1, 1, 1, 1), R, source, false);
    const ContinuousRunUnit& programmed = campaign().units[P].continuous.at(1);
    EXPECT_EQ(programmed.AverageHeartRate, 0);
    EXPECT_EQ(programmed.RouteIndex, 0);
    EXPECT_EQ(programmed.ProgressChartFlag, 0);
    EXPECT_FLOAT_EQ(programmed.Km, 8);
    EXPECT_EQ(programmed.Trimps, 50);
    EXPECT_EQ(programmed.Position, planPosition(1, 1, 1, 1));
}

// Week, session and cell pastes onto their own source leave the whole Campaign equal, totals
// included.
TEST_F(PlanCopyPaste, PastingOntoItselfChangesNothing) {
    putRun(P, 2, 3, 1, 1, 10, 60);
    putIntervals(P, 2, 3, 3, 6, 90);
    putHills(P, 2, 3, 2, 6, 40);
    show(2, 3);
    const Campaign before = campaign();

    PlanClipboard clipboard;
    clipboard.copyWeek(campaign(), on(P, 1, 1));
    clipboard.pasteWeek(stores, on(P, 1, 1));
    EXPECT_EQ(campaign(), before);

    clipboard.copySession(campaign(), on(P, 6, 3));
    clipboard.pasteSession(stores, on(P, 6, 3));
    EXPECT_EQ(campaign(), before);

    EditorContext cell = on(P, 6, 3);
    clipboard.copyCell(campaign(), cell);
    clipboard.pasteCell(stores, cell);
    EXPECT_EQ(campaign(), before);
}

// A session is one row across the five slots. Row 3 of week 1 goes to row 8 of week 2, where slot
// 3 already holds hills, so the intervals are not pasted and their count stays 1. The session then
// totals 10 km (hills add no km) and 60 + 45 = 105 trimps.
TEST_F(PlanCopyPaste, SessionPasteKeepsOccupiedSlots) {
    putRun(P, 1, 1, 1, 3, 10, 60);
    putIntervals(P, 1, 1, 3, 3, 90);
    putHills(P, 1, 2, 3, 8, 45);  // target row: slot 3 already taken

    PlanClipboard clipboard;
    show(1, 1);
    EXPECT_EQ(clipboard.copySession(campaign(), on(P, 3, 1)), QStringLiteral("Copiado Ma programado"));
    EXPECT_TRUE(clipboard.canPasteSession());
    EXPECT_FALSE(clipboard.canPasteCell());
    show(1, 2);
    clipboard.pasteSession(stores, on(P, 8, 4));

    EXPECT_EQ(campaign().slotText(P, planPosition(1, 2, 1, 8)), QStringLiteral("Continua 10 km"));
    EXPECT_EQ(campaign().slotText(P, planPosition(1, 2, 3, 8)), QStringLiteral("Cuestas 20 min"));
    EXPECT_EQ(campaign().units[P].intervals.count(), 1);
    EXPECT_EQ(campaign().units[P].hills.count(), 1);
    EXPECT_EQ(campaign().units[P].continuous.count(), 2);
    EXPECT_FLOAT_EQ(campaign().SessionKm[P][sessionIndex(1, 2, 8)], 10);
    EXPECT_EQ(campaign().SessionTrimps[P][sessionIndex(1, 2, 8)], 105);
}

// A session copied from realized mesocycle 2 week 3 is pasted into programmed mesocycle 1 week 1.
// It keeps its slot 4 and lands on the target row 8.
TEST_F(PlanCopyPaste, SessionPasteReachesAcrossWeeksAndMesocycles) {
    putRun(R, 2, 3, 4, 5, 6, 30);  // mesocycle 2, week 3, Wednesday morning, slot 4
    PlanClipboard clipboard;
    show(2, 3);
    clipboard.copySession(campaign(), on(R, 5, 1));
    show(1, 1);
    clipboard.pasteSession(stores, on(P, 8, 2));
    EXPECT_EQ(campaign().slotText(P, planPosition(1, 1, 4, 8)), QStringLiteral("Continua 6 km"));
    EXPECT_FLOAT_EQ(campaign().WeekKm[P][1], 6);
}

// Row 5 column 2 is labelled "Mi 2", and copyCell writes the source position back into the
// context. The paste at row 2 column 1 replaces the 12 km run with intervals, leaving one run. Row
// 2 then totals 9.5 + 5 km and 90 + 25 = 115 trimps.
TEST_F(PlanCopyPaste, CellPasteReplacesALoadOfAnotherType) {
    putIntervals(P, 1, 1, 2, 5, 90);
    putRun(P, 1, 1, 1, 2, 12, 70);
    putRun(P, 1, 1, 2, 2, 5, 25);

    PlanClipboard clipboard;
    show(1, 1);
    EditorContext source = on(P, 5, 2);
    EXPECT_EQ(clipboard.copyCell(campaign(), source), QStringLiteral("Copiado Mi 2 programado"));
    EXPECT_EQ(source.ActivePosition, planPosition(1, 1, 2, 5));
    clipboard.pasteCell(stores, on(P, 2, 1));

    const int target = planPosition(1, 1, 1, 2);
    EXPECT_EQ(campaign().slotText(P, target), QStringLiteral("Intervalos 10 x 400"));
    EXPECT_EQ(campaign().units[P].continuous.find(target), 0);
    EXPECT_EQ(campaign().units[P].continuous.count(), 1);
    EXPECT_EQ(campaign().units[P].intervals.count(), 2);
    EXPECT_FLOAT_EQ(campaign().SessionKm[P][sessionIndex(1, 1, 2)], 9.5f + 5);
    EXPECT_EQ(campaign().SessionTrimps[P][sessionIndex(1, 1, 2)], 115);
    EXPECT_FALSE(clipboard.canPasteCell());
}

// The 3 km run at index 2 is rewritten with the 7 km copy and the target position. The list keeps
// 3 records, and the changed record keeps its place.
TEST_F(PlanCopyPaste, CellPasteOverTheSameTypeOverwritesTheRecordInPlace) {
    putRun(P, 1, 1, 1, 1, 10, 60);
    putRun(P, 1, 1, 1, 2, 3, 15);
    putRun(P, 1, 1, 1, 3, 7, 40);
    EXPECT_TRUE(PasteSlot(campaign(), P, planPosition(1, 1, 1, 2), P, planPosition(1, 1, 1, 3), false));
    const auto& list = campaign().units[P].continuous;
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(2).Position, planPosition(1, 1, 1, 2));
    EXPECT_FLOAT_EQ(list.at(2).Km, 7);
}

// An empty source (slot 4 row 4) returns false. With the last argument true, a taken target is
// kept, so the hills are not pasted over the run, and the campaign stays equal.
TEST_F(PlanCopyPaste, PasteFromAnEmptySlotOrOntoATakenSlotKeepsTheTarget) {
    putRun(P, 1, 1, 1, 1, 10, 60);
    putHills(P, 1, 1, 1, 2, 45);
    const Campaign before = campaign();
    EXPECT_FALSE(PasteSlot(campaign(), P, planPosition(1, 1, 1, 1), P, planPosition(1, 1, 4, 4), false));
    EXPECT_FALSE(PasteSlot(campaign(), P, planPosition(1, 1, 1, 1), P, planPosition(1, 1, 1, 2), true));
    EXPECT_EQ(campaign(), before);
}

// Each copy replaces the previous one, so copyWeek drops the pending cell copy. Row 4 column 2
// reads "Ma 2". Column 6 is not a load cell, so the copy gives an empty message and also leaves
// nothing to paste.
TEST_F(PlanCopyPaste, OnlyThePasteOfTheLastCopyIsAvailableAndOnlyOnce) {
    putRun(P, 1, 1, 2, 4, 10, 60);
    show(1, 1);
    PlanClipboard clipboard;
    EXPECT_FALSE(clipboard.canPasteCell() || clipboard.canPasteSession() || clipboard.canPasteWeek());
    EditorContext ctx = on(R, 4, 2);
    EXPECT_EQ(clipboard.copyCell(campaign(), ctx), QStringLiteral("Copiado Ma 2 realizado"));
    EXPECT_TRUE(clipboard.canPasteCell());
    EXPECT_EQ(clipboard.copyWeek(campaign(), ctx), QStringLiteral("Copiado semana 1 realizado"));
    EXPECT_FALSE(clipboard.canPasteCell());
    EXPECT_TRUE(clipboard.canPasteWeek());
    EXPECT_EQ(clipboard.source().side, R);

    // A paste of another kind does nothing to the plan but still uses the copy up.
    const Campaign before = campaign();
    clipboard.pasteCell(stores, on(P, 1, 1));
    EXPECT_EQ(campaign(), before);
    EXPECT_FALSE(clipboard.canPasteWeek());

    // No selected load cell: nothing is copied.
    EXPECT_TRUE(clipboard.copyCell(campaign(), ctx = on(P, 4, 6)).isEmpty());
    EXPECT_FALSE(clipboard.canPasteCell());
}

// deleteWeek clears the shown week of the given side. Week 3.1 held 10 + 9.5 = 19.5 km and 60 + 90
// + 30 = 180 trimps, and both are taken off mesocycle 3. The summary's ProgrammedKm falls to the 6
// km of week 3.2. The question texts are compared exactly as written.
TEST_F(PlanCopyPaste, DeleteWeekClearsItsTotalsAndLowersTheRollups) {
    putRun(P, 3, 1, 1, 1, 10, 60);
    putIntervals(P, 3, 1, 2, 9, 90);
    putStrength(P, 3, 1, 5, 14, 30);
    putRun(P, 3, 2, 1, 1, 6, 40);
    putRun(R, 3, 1, 1, 1, 9, 55);
    const float oldMeso = campaign().MesocycleKm[P][3];
    const float oldWeek = campaign().WeekKm[P][weekIndex(3, 1)];
    const int16 oldMesoTrimps = campaign().MesocycleTrimps[P][3];
    ASSERT_FLOAT_EQ(oldWeek, 19.5f);

    show(3, 1);
    stores.CampaignModified = false;
    deleteWeek(stores, P);

    for (int row = 1; row <= 14; ++row) {
        EXPECT_EQ(campaign().SessionKm[P][sessionIndex(3, 1, row)], 0);
        EXPECT_EQ(campaign().SessionTrimps[P][sessionIndex(3, 1, row)], 0);
        for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(campaign().slotText(P, planPosition(3, 1, slot, row)).isEmpty());
    }
    EXPECT_EQ(campaign().WeekKm[P][weekIndex(3, 1)], 0);
    EXPECT_EQ(campaign().WeekTrimps[P][weekIndex(3, 1)], 0);
    EXPECT_FLOAT_EQ(campaign().MesocycleKm[P][3], oldMeso - oldWeek);
    EXPECT_EQ(campaign().MesocycleTrimps[P][3], oldMesoTrimps - 180);
    EXPECT_FLOAT_EQ(currentCampaignSummary(stores)->ProgrammedKm, 6);
    EXPECT_EQ(campaign().units[P].continuous.count(), 1);
    EXPECT_EQ(campaign().units[P].intervals.count(), 0);
    EXPECT_EQ(campaign().units[P].strength.count(), 0);
    // The other side and the other week are untouched.
    EXPECT_FLOAT_EQ(campaign().WeekKm[R][weekIndex(3, 1)], 9);
    EXPECT_FLOAT_EQ(campaign().WeekKm[P][weekIndex(3, 2)], 6);
    EXPECT_TRUE(stores.CampaignModified);
    EXPECT_EQ(deleteWeekQuestion(P),
              QStringLiteral("Esta intentando borrar la semana completa de trabajo programado ¿Esta seguro?"));
    EXPECT_EQ(deleteWeekQuestion(R),
              QStringLiteral("Esta intentando borrar la semana completa de trabajo realizado ¿Esta seguro?"));
}

// Deleting row 2 slot 1 removes the 3 km run and shifts the 7 km run to index 2, leaving a week of
// 10 + 7 = 17 km. Deleting session row 3 removes both its run and its hills, leaving 60 trimps.
// The planted 99 shows that deleting an empty slot still recomputes the session total.
TEST_F(PlanCopyPaste, DeletingACellOrSessionRemovesOnlyItsUnits) {
    putRun(P, 1, 1, 1, 1, 10, 60);
    putRun(P, 1, 1, 1, 2, 3, 15);
    putRun(P, 1, 1, 1, 3, 7, 40);
    putHills(P, 1, 1, 2, 3, 45);
    show(1, 1);

    deleteCell(stores, on(P, 2, 1));
    const auto& runs = campaign().units[P].continuous;
    ASSERT_EQ(runs.count(), 2);
    EXPECT_EQ(runs.at(1).Position, planPosition(1, 1, 1, 1));
    EXPECT_EQ(runs.at(2).Position, planPosition(1, 1, 1, 3));
    EXPECT_EQ(campaign().slotText(P, planPosition(1, 1, 1, 1)), QStringLiteral("Continua 10 km"));
    EXPECT_EQ(campaign().SessionKm[P][sessionIndex(1, 1, 2)], 0);
    EXPECT_FLOAT_EQ(campaign().WeekKm[P][1], 17);

    deleteSession(stores, on(P, 3, 4));
    EXPECT_EQ(runs.count(), 1);
    EXPECT_EQ(campaign().units[P].hills.count(), 0);
    EXPECT_EQ(campaign().SessionTrimps[P][sessionIndex(1, 1, 3)], 0);
    EXPECT_EQ(campaign().WeekTrimps[P][1], 60);

    // Deleting an empty slot changes no list and still recomputes.
    campaign().SessionKm[P][sessionIndex(1, 1, 9)] = 99;
    deleteCell(stores, on(P, 9, 5));
    EXPECT_EQ(runs.count(), 1);
    EXPECT_EQ(campaign().SessionKm[P][sessionIndex(1, 1, 9)], 0);
}

// Two runs appended directly both sit at position 5. DeleteSlot removes every unit there, not just
// the first found, and clears the slot text.
TEST_F(PlanCopyPaste, DeleteSlotLeavesNoUnitBehindAnEmptiedSlot) {
    // A damaged file can hold two units on one slot; both go.
    ContinuousRunUnit u;
    u.Position = 5;
    u.Km = 3;
    campaign().units[P].continuous.append(u);
    campaign().units[P].continuous.append(u);
    campaign().slotText(P, 5) = QStringLiteral("Continua");
    DeleteSlot(campaign(), P, 5);
    EXPECT_EQ(campaign().units[P].continuous.count(), 0);
    EXPECT_TRUE(campaign().slotText(P, 5).isEmpty());
}

}  // namespace
