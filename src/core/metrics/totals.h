#pragma once
// Distance and TRIMPS totals per session, week, mesocycle and campaign. Only the
// one session that changed is recomputed; everything above it is rebuilt from the
// stored lower-level figures.
#include "model/model.h"

namespace trondavel {

// Distance one unit adds to its session, in double precision.
double UnitDistanceKm(const ContinuousRunUnit& u);
double UnitDistanceKm(const IntervalRunUnit& u);
double UnitDistanceKm(const FartlekUnit& u);
double UnitDistanceKm(const ProgressiveRunUnit& u);
double UnitDistanceKm(const ModularIntervalUnit& u);

// TRIMPS tables are int16: larger sums saturate instead of wrapping.
int16 saturateTrimps(long long value);

// The TRIMPS of a mesocycle and of the open campaign as the windows show them: the
// stored figure, except that a figure stopped at the 32767 of the files gives way to
// the sum of the week totals below it, which goes on counting.
long long shownMesocycleTrimps(const Campaign& campaign, PlanSide side, int mesocycle);
long long shownCampaignTrimps(const Campaign& campaign, PlanSide side, long long storedFigure);

// Both also rebuild the open campaign's totals in the athlete's campaign entry;
// when one of those changes the athlete is marked changed, so that the totals
// reach the athlete file with the campaign.
void RecomputeSessionKm(Stores& stores, PlanSide side, int mesocycle, int week, int row);
void RecomputeSessionTrimps(Stores& stores, PlanSide side, int mesocycle, int week, int row);

// Rebuilds the open campaign's km and TRIMPS of both sides in the athlete's entry
// from the 13 stored mesocycle totals; marks the athlete changed and returns true
// when a figure changed.
bool RebuildCampaignTotals(Stores& stores);

}  // namespace trondavel
