// Session, week, mesocycle and campaign totals of distance and TRIMPS.
#include <gtest/gtest.h>

#include <tuple>

#include "fixtures.h"
#include "metrics/totals.h"

using namespace trondavel;

namespace {

// Stores with an athlete campaign entry that is current.
Stores storesWithCampaign() {
    // One campaign summary, made current as number 1, gives recomputed campaign totals an entry at
    // campaigns[0] to land in.
    Stores s;
    CampaignSummary c;
    c.Name = QStringLiteral("2015");
    s.athlete.campaigns.push_back(c);
    s.CurrentCampaign = 1;
    return s;
}

// A continuous run at a plan position with its km and TRIMPS; the other fields keep their
// defaults.
ContinuousRunUnit run(int position, float km, int trimps = 0) {
    ContinuousRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Km = km;
    u.Trimps = static_cast<int16>(trimps);
    return u;
}

// An interval unit. The later tests expect its distance to be metres × repetitions × series / 1000
// plus the active recovery km.
IntervalRunUnit intervals(int position, float metres, int reps, int series, float activeKm, int trimps = 0) {
    IntervalRunUnit u;
    u.Position = static_cast<int16>(position);
    u.RepDistanceMetres = metres;
    u.Repetitions = static_cast<byte_t>(reps);
    u.Series = static_cast<byte_t>(series);
    u.ActiveRecoveryKm = activeKm;
    u.Trimps = static_cast<int16>(trimps);
    return u;
}

// A hill unit holds only a position and TRIMPS, so it adds no distance.
HillIntervalUnit hill(int position, int trimps) {
    HillIntervalUnit u;
    u.Position = static_cast<int16>(position);
    u.Trimps = static_cast<int16>(trimps);
    return u;
}

// Distance first, then TRIMPS, for one session of one side. Each pass touches only its own tables,
// so a full session total needs both.
void recompute(Stores& s, PlanSide side, int m, int w, int r) {
    RecomputeSessionKm(s, side, m, w, r);
    RecomputeSessionTrimps(s, side, m, w, r);
}

}  // namespace

TEST(UnitDistance, WhatEachTypeAdds) {
    // 400 × 10 × 2 / 1000 = 8 km of repetitions plus 1.5 km of recovery gives 9.5.
    EXPECT_DOUBLE_EQ(UnitDistanceKm(intervals(1, 400, 10, 2, 1.5f)), 9.5);
    FartlekUnit f;
    f.FastKm[1] = f.FastKm[2] = f.FastKm[3] = 1.0f;
    f.SlowKm = 2.0f;
    // Fartlek adds its fast stretches and the slow km: 3 × 1 + 2 = 5.
    EXPECT_DOUBLE_EQ(UnitDistanceKm(f), 5.0);
    ProgressiveRunUnit p;
    for (int i = 1; i <= 5; ++i) p.StageKm[i] = static_cast<float>(i);
    // A progressive run adds stages 1 to 5: 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_DOUBLE_EQ(UnitDistanceKm(p), 15.0);
    ModularIntervalUnit m;
    m.TotalKm = 6.25f;
    m.DistanceKm[1] = 100.0f;  // only the stored total counts
    EXPECT_DOUBLE_EQ(UnitDistanceKm(m), 6.25);
    EXPECT_DOUBLE_EQ(UnitDistanceKm(run(1, 12.5f)), 12.5);
}

TEST(SessionTotals, IntervalUnitAddsNineAndAHalfKm) {
    Stores s = storesWithCampaign();
    // five holds the positions sessionPositions gives for session 1 of week 1 of mesocycle 1; the
    // unit takes five[1].
    const auto five = sessionPositions(1, 1, 1);
    s.campaign.units.programmed.intervals.append(intervals(five[1], 400, 10, 2, 1.5f, 80));
    recompute(s, PlanSide::Programmed, 1, 1, 1);
    // The first session, week and mesocycle are all at index 1, and the campaign summary takes the
    // same 9.5 km and 80 TRIMPS, while the realized side stays 0.
    EXPECT_EQ(s.campaign.SessionKm.programmed[1], 9.5f);
    EXPECT_EQ(s.campaign.WeekKm.programmed[1], 9.5f);
    EXPECT_EQ(s.campaign.MesocycleKm.programmed[1], 9.5f);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, 9.5f);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, 80);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedKm, 0.0f);
}

TEST(SessionTotals, HillOnlySessionHasTrimpsButNoKm) {
    Stores s = storesWithCampaign();
    // planPosition takes mesocycle, week, slot and row. The hill sits in slot 3 of row 8, and the
    // recompute names only the row.
    s.campaign.units.realized.hills.append(hill(planPosition(4, 2, 3, 8), 45));
    recompute(s, PlanSide::Realized, 4, 2, 8);
    const int si = sessionIndex(4, 2, 8);
    // The hill carries TRIMPS and no distance, and the 45 climbs unchanged through week 2 of
    // mesocycle 4, mesocycle 4 and the realized campaign total.
    EXPECT_EQ(s.campaign.SessionKm.realized[si], 0.0f);
    EXPECT_EQ(s.campaign.SessionTrimps.realized[si], 45);
    EXPECT_EQ(s.campaign.WeekTrimps.realized[weekIndex(4, 2)], 45);
    EXPECT_EQ(s.campaign.MesocycleTrimps.realized[4], 45);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedTrimps, 45);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, 0);
}

TEST(SessionTotals, ContinuousAndFartlekMakeFifteen) {
    Stores s = storesWithCampaign();
    s.campaign.units.programmed.continuous.append(run(planPosition(2, 1, 1, 3), 10.0f, 50));
    FartlekUnit f;
    f.Position = static_cast<int16>(planPosition(2, 1, 3, 3));
    f.FastKm[1] = f.FastKm[2] = f.FastKm[3] = 1.0f;
    f.SlowKm = 2.0f;
    f.Trimps = 70;
    s.campaign.units.programmed.fartlek.append(f);
    StrengthCircuitUnit g;
    g.Position = static_cast<int16>(planPosition(2, 1, 5, 3));
    g.Trimps = 20;
    s.campaign.units.programmed.strength.append(g);
    recompute(s, PlanSide::Programmed, 2, 1, 3);
    // The run's 10 km and the fartlek's 3 + 2 = 5 km make 15; the strength circuit adds only
    // TRIMPS, 50 + 70 + 20 = 140.
    EXPECT_EQ(s.campaign.SessionKm.programmed[sessionIndex(2, 1, 3)], 15.0f);
    EXPECT_EQ(s.campaign.SessionTrimps.programmed[sessionIndex(2, 1, 3)], 140);
}

TEST(SessionTotals, OnlyUnitsOfTheSessionAndSideCount) {
    Stores s = storesWithCampaign();
    SideUnits& p = s.campaign.units.programmed;
    // Units in another row, week or mesocycle, or on the realized side, are left out of session 1;
    // only the slot-4 unit of row 1 counts.
    p.continuous.append(run(planPosition(1, 1, 1, 2), 100.0f, 100));   // next row
    p.continuous.append(run(planPosition(1, 2, 1, 1), 200.0f, 200));   // next week, same row
    p.continuous.append(run(planPosition(2, 1, 1, 1), 300.0f, 300));   // next mesocycle
    p.continuous.append(run(planPosition(1, 1, 4, 1), 4.0f, 4));       // slot 4 of the session
    s.campaign.units.realized.continuous.append(run(planPosition(1, 1, 1, 1), 500.0f, 500));  // other side
    recompute(s, PlanSide::Programmed, 1, 1, 1);
    // Session 1 takes only that unit's 4 km and 4 TRIMPS, and the untouched realized side stays 0.
    EXPECT_EQ(s.campaign.SessionKm.programmed[1], 4.0f);
    EXPECT_EQ(s.campaign.SessionTrimps.programmed[1], 4);
    EXPECT_EQ(s.campaign.SessionKm.realized[1], 0.0f);
}

TEST(SessionTotals, RemovingTheLastUnitDropsEveryTotal) {
    Stores s = storesWithCampaign();
    UnitList<ContinuousRunUnit>& runs = s.campaign.units.realized.continuous;
    runs.append(run(planPosition(3, 2, 1, 5), 8.0f, 60));
    runs.append(run(planPosition(3, 2, 2, 6), 12.0f, 90));
    // Rows 5 and 6 of week 2 of mesocycle 3 put week index 10 at 8 + 12 = 20 km and 60 + 90 = 150
    // TRIMPS.
    recompute(s, PlanSide::Realized, 3, 2, 5);
    recompute(s, PlanSide::Realized, 3, 2, 6);
    EXPECT_EQ(s.campaign.WeekKm.realized[10], 20.0f);
    EXPECT_EQ(s.campaign.WeekTrimps.realized[10], 150);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedKm, 20.0f);

    // Once its only unit is removed, recomputing row 6 zeroes that session, and every total above
    // it falls back to the remaining 8 km and 60 TRIMPS.
    runs.removeAt(runs.find(planPosition(3, 2, 2, 6)));
    recompute(s, PlanSide::Realized, 3, 2, 6);
    EXPECT_EQ(s.campaign.SessionKm.realized[sessionIndex(3, 2, 6)], 0.0f);
    EXPECT_EQ(s.campaign.SessionTrimps.realized[sessionIndex(3, 2, 6)], 0);
    EXPECT_EQ(s.campaign.WeekKm.realized[10], 8.0f);
    EXPECT_EQ(s.campaign.WeekTrimps.realized[10], 60);
    EXPECT_EQ(s.campaign.MesocycleKm.realized[3], 8.0f);
    EXPECT_EQ(s.campaign.MesocycleTrimps.realized[3], 60);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedKm, 8.0f);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedTrimps, 60);
}

TEST(SessionTotals, OnlyTheSessionItsWeekItsMesocycleAndTheCampaignChange) {
    Stores s = storesWithCampaign();
    Campaign& c = s.campaign;
    // Stored figures of an earlier run, deliberately not the sums of each other.
    for (PlanSide side : kSides) {
        // The tables are filled with values that are not sums of each other, so a figure
        // recomputed outside the touched chain would show up as a change.
        for (int i = 1; i <= kSessions; ++i) {
            c.SessionKm[side][i] = 0.25f * static_cast<float>(i % 9);
            c.SessionTrimps[side][i] = static_cast<int16>(i % 11);
        }
        for (int i = 1; i <= kWeeks; ++i) {
            c.WeekKm[side][i] = 1000.0f + static_cast<float>(i);
            c.WeekTrimps[side][i] = static_cast<int16>(1000 + i);
        }
        for (int i = 1; i <= kMesocycles; ++i) {
            c.MesocycleKm[side][i] = 10.5f * static_cast<float>(i);
            c.MesocycleTrimps[side][i] = static_cast<int16>(100 * i);
        }
    }
    c.units.programmed.continuous.append(run(planPosition(3, 2, 1, 9), 7.0f, 33));
    // The copy taken after the unit is appended is what the untouched figures are compared with.
    const Campaign before = c;
    const int session = sessionIndex(3, 2, 9);
    // Week 2 of mesocycle 3 is week index 10, so weeks 9, 11 and 12 make up the rest of that
    // mesocycle.
    ASSERT_EQ(weekIndex(3, 2), 10);

    RecomputeSessionKm(s, PlanSide::Programmed, 3, 2, 9);
    for (int i = 1; i <= kSessions; ++i)
        if (i != session) ASSERT_EQ(c.SessionKm.programmed[i], before.SessionKm.programmed[i]) << i;
    EXPECT_EQ(c.SessionKm.programmed[session], 7.0f);
    float week = 0;
    // Rows 1 to 14 of the week are consecutive session indexes. The week figure is the sum of the
    // stored session figures, old values included.
    for (int i = sessionIndex(3, 2, 1); i <= sessionIndex(3, 2, 14); ++i) week += c.SessionKm.programmed[i];
    EXPECT_EQ(c.WeekKm.programmed[10], week);
    for (int i = 1; i <= kWeeks; ++i)
        if (i != 10) EXPECT_EQ(c.WeekKm.programmed[i], before.WeekKm.programmed[i]) << i;
    float meso = 0;
    // The mesocycle figure adds stored weeks 9, 11 and 12 (1009, 1011, 1012) and the new week 10,
    // in week order.
    for (float weekKm : {1009.0f, week, 1011.0f, 1012.0f}) meso += weekKm;
    EXPECT_EQ(c.MesocycleKm.programmed[3], meso);
    for (int i = 1; i <= kMesocycles; ++i)
        if (i != 3) EXPECT_EQ(c.MesocycleKm.programmed[i], before.MesocycleKm.programmed[i]) << i;
    // The campaign figure is the sum of the 13 stored mesocycle figures, in order.
    float campaign = 0;
    for (int i = 1; i <= kMesocycles; ++i) campaign += c.MesocycleKm.programmed[i];
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, campaign);
    // Distance never touches a TRIMPS table, nor the other side.
    EXPECT_EQ(c.SessionTrimps, before.SessionTrimps);
    EXPECT_EQ(c.WeekTrimps, before.WeekTrimps);
    EXPECT_EQ(c.MesocycleTrimps, before.MesocycleTrimps);
    EXPECT_EQ(c.SessionKm.realized, before.SessionKm.realized);
    EXPECT_EQ(c.WeekKm.realized, before.WeekKm.realized);
    // The summary's other figures stay at the 0 that storesWithCampaign left.
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, 0);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedKm, 0.0f);

    const Campaign afterKm = c;
    // The TRIMPS pass repeats the chain on the TRIMPS tables: session, week 10, mesocycle 3, then
    // the campaign.
    RecomputeSessionTrimps(s, PlanSide::Programmed, 3, 2, 9);
    EXPECT_EQ(c.SessionTrimps.programmed[session], 33);
    int weekTrimps = 0;
    for (int i = sessionIndex(3, 2, 1); i <= sessionIndex(3, 2, 14); ++i) weekTrimps += c.SessionTrimps.programmed[i];
    EXPECT_EQ(c.WeekTrimps.programmed[10], weekTrimps);
    // Mesocycle 3 is the stored 1009 + 1011 + 1012 plus the newly summed week 10.
    EXPECT_EQ(c.MesocycleTrimps.programmed[3], 1009 + 1011 + 1012 + weekTrimps);
    int campaignTrimps = 0;
    for (int i = 1; i <= kMesocycles; ++i) campaignTrimps += c.MesocycleTrimps.programmed[i];
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, campaignTrimps);
    for (int i = 1; i <= kWeeks; ++i)
        if (i != 10) EXPECT_EQ(c.WeekTrimps.programmed[i], before.WeekTrimps.programmed[i]) << i;
    // The TRIMPS pass leaves every distance table as the distance pass left it, and the campaign
    // km stay as they were.
    EXPECT_EQ(c.SessionKm, afterKm.SessionKm);
    EXPECT_EQ(c.WeekKm, afterKm.WeekKm);
    EXPECT_EQ(c.MesocycleKm, afterKm.MesocycleKm);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, campaign);
}

TEST(SessionTotals, EachUnitIsAddedInDoubleAndRoundedToSingleOnce) {
    // Fartlek stretches whose sum, rounded once, differs from a running single sum.
    FartlekUnit f;
    const float fast[5] = {0.7f, 0.69f, 0.66f, 1.38f, 0.87f};
    for (int i = 1; i <= 5; ++i) f.FastKm[i] = fast[i - 1];
    f.SlowKm = 0.06f;
    f.Position = 1;
    float perField = 0;
    for (float x : fast) perField += x;
    perField += 0.06f;
    // The six fields are summed in double and rounded to float once; RecomputeSessionKm must give
    // exactly this value.
    const float once = static_cast<float>(double(0.7f) + double(0.69f) + double(0.66f) + double(1.38f) +
                                          double(0.87f) + double(0.06f));
    ASSERT_NE(perField, once);  // the case tells the two rules apart

    Stores s = storesWithCampaign();
    s.campaign.units.programmed.fartlek.append(f);
    RecomputeSessionKm(s, PlanSide::Programmed, 1, 1, 1);
    EXPECT_EQ(s.campaign.SessionKm.programmed[1], once);
}

TEST(SessionTotals, RoundingToSingleHappensAfterEveryUnit) {
    // A run and two interval units: rounding the session sum after each unit gives a
    // different single than adding the whole session in double.
    const float runKm = 5.52f;
    // Each interval unit's distance in double: recovery km plus metres × reps × series / 1000, so
    // 1.1 + 433 × 10 × 4 / 1000 = 1.1 + 17.32.
    const double a = double(1.1f) + double(433.0f) * 10 * 4 / 1000.0;
    const double b = double(1.3f) + double(159.0f) * 1 * 4 / 1000.0;
    float perUnit = 0;
    // The session sum is kept in single precision, widened to double for each unit's addition and
    // rounded back after it.
    perUnit = static_cast<float>(double(perUnit) + double(runKm));
    perUnit = static_cast<float>(double(perUnit) + a);
    perUnit = static_cast<float>(double(perUnit) + b);
    const float wholeSession = static_cast<float>(double(runKm) + a + b);
    ASSERT_NE(perUnit, wholeSession);

    Stores s = storesWithCampaign();
    const auto five = sessionPositions(6, 3, 11);
    // The run goes in five[4] and the interval units in five[0] and five[2], while perUnit adds
    // the run first and then the two interval units in list order; the test expects that order.
    s.campaign.units.realized.continuous.append(run(five[4], runKm));
    s.campaign.units.realized.intervals.append(intervals(five[0], 433.0f, 10, 4, 1.1f));
    s.campaign.units.realized.intervals.append(intervals(five[2], 159.0f, 1, 4, 1.3f));
    RecomputeSessionKm(s, PlanSide::Realized, 6, 3, 11);
    EXPECT_EQ(s.campaign.SessionKm.realized[sessionIndex(6, 3, 11)], perUnit);
}

TEST(SessionTotals, TrimpsSaturateInsteadOfWrapping) {
    Stores s = storesWithCampaign();
    const auto five = sessionPositions(1, 1, 1);
    SideUnits& p = s.campaign.units.programmed;
    p.continuous.append(run(five[0], 1.0f, 20000));
    p.hills.append(hill(five[1], 20000));
    recompute(s, PlanSide::Programmed, 1, 1, 1);
    // 20000 + 20000 in one session clamps to 32767.
    EXPECT_EQ(s.campaign.SessionTrimps.programmed[1], 32767);

    // More saturated sessions in the week, the mesocycle and the campaign.
    p.hills.append(hill(sessionPositions(1, 1, 2)[0], 30000));
    p.hills.append(hill(sessionPositions(1, 2, 1)[0], 30000));
    p.hills.append(hill(sessionPositions(2, 1, 1)[0], 30000));
    // Week 1 holds 32767 + 30000, mesocycle 1 adds week 2's 30000, and the campaign adds mesocycle
    // 2's 30000; each level clamps to 32767.
    recompute(s, PlanSide::Programmed, 1, 1, 2);
    recompute(s, PlanSide::Programmed, 1, 2, 1);
    recompute(s, PlanSide::Programmed, 2, 1, 1);
    EXPECT_EQ(s.campaign.WeekTrimps.programmed[1], 32767);
    EXPECT_EQ(s.campaign.MesocycleTrimps.programmed[1], 32767);
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedTrimps, 32767);

    Stores n = storesWithCampaign();
    // Negative TRIMPS clamp the same way: -20000 + -20000 in one session gives -32768, and the
    // campaign summary follows.
    n.campaign.units.realized.hills.append(hill(five[0], -20000));
    n.campaign.units.realized.hills.append(hill(five[3], -20000));
    recompute(n, PlanSide::Realized, 1, 1, 1);
    EXPECT_EQ(n.campaign.SessionTrimps.realized[1], -32768);
    EXPECT_EQ(n.athlete.campaigns[0].RealizedTrimps, -32768);

    // saturateTrimps clamps an int to the range -32768 to 32767 and leaves values inside it
    // unchanged.
    EXPECT_EQ(saturateTrimps(32767), 32767);
    EXPECT_EQ(saturateTrimps(32768), 32767);
    EXPECT_EQ(saturateTrimps(-32769), -32768);
    EXPECT_EQ(saturateTrimps(1234), 1234);
}

TEST(SessionTotals, SessionsOutsideTheGridAndMissingSummaryAreHarmless) {
    // With no campaign summary, the recomputes below have no summary entry to write to.
    Stores s;  // no campaign in the athlete's list
    // Position 1 is in session 1 of week 1 of mesocycle 1, as the later checks at index 1 show.
    s.campaign.units.programmed.continuous.append(run(1, 3.0f, 9));
    const Campaign before = s.campaign;
    // Mesocycles outside 1 to 13, weeks outside 1 to 4 and rows outside 1 to 14 each leave the
    // whole campaign equal to before.
    for (auto [m, w, r] : {std::tuple{0, 1, 1}, std::tuple{14, 1, 1}, std::tuple{1, 0, 1}, std::tuple{1, 5, 1},
                           std::tuple{1, 1, 0}, std::tuple{1, 1, 15}}) {
        recompute(s, PlanSide::Programmed, m, w, r);
        EXPECT_EQ(s.campaign, before);
    }
    // An in-range recompute still fills the campaign's session and mesocycle tables, even with no
    // summary entry.
    recompute(s, PlanSide::Programmed, 1, 1, 1);
    EXPECT_EQ(s.campaign.SessionKm.programmed[1], 3.0f);
    EXPECT_EQ(s.campaign.MesocycleTrimps.programmed[1], 9);
    EXPECT_FALSE(s.CampaignModified);  // recomputing never marks the campaign changed
}
