/*
 * Computes how many kilometres each unit kind adds, then sums the units of one session and
 * rebuilds the totals above it. RecomputeSessionKm and RecomputeSessionTrimps first write the
 * session figure. Next comes the week, from its 14 stored session figures, then the mesocycle from
 * its four weeks, and last the athlete's campaign entry from the 13 mesocycles. Every other stored
 * figure must therefore already be current. TRIMPS are summed in long long and saturated into
 * int16 at every level; the shown functions give a larger sum when a stored figure sits at the
 * ceiling.
 */
#include "metrics/totals.h"

#include "model/plan_index.h"

#include <algorithm>
#include <limits>

namespace trondavel {

double UnitDistanceKm(const ContinuousRunUnit& u) { return u.Km; }

double UnitDistanceKm(const IntervalRunUnit& u) {
    // 400 m × 5 repetitions × 2 series plus 1.5 km of active recovery gives 1.5 + 4 = 5.5 km.
    return static_cast<double>(u.ActiveRecoveryKm) +
           static_cast<double>(u.RepDistanceMetres) * u.Repetitions * u.Series / 1000.0;
}

// SlowKm is added once, not once per repetition.
double UnitDistanceKm(const FartlekUnit& u) {
    double km = 0;
    for (int i = 1; i <= 5; ++i) km += u.FastKm[i];
    return km + u.SlowKm;
}

double UnitDistanceKm(const ProgressiveRunUnit& u) {
    double km = 0;
    for (int i = 1; i <= 5; ++i) km += u.StageKm[i];
    return km;
}

// Uses the stored TotalKm, not the DistanceKm table.
double UnitDistanceKm(const ModularIntervalUnit& u) { return u.TotalKm; }

int16 saturateTrimps(long long value) {
    // 40000 becomes 32767 and -40000 becomes -32768.
    return static_cast<int16>(std::clamp<long long>(value, std::numeric_limits<int16>::min(),
                                                    std::numeric_limits<int16>::max()));
}

namespace {

template <class Unit>
void addSessionKm(const UnitList<Unit>& list, const std::array<int, 5>& positions, float& sum) {
    // A unit counts when its Position is one of the session's five positions. The float sum is
    // widened to double for each addition.
    for (const Unit& u : list)
        for (int p : positions)
            if (u.Position == p) sum = static_cast<float>(static_cast<double>(sum) + UnitDistanceKm(u));
}

template <class Unit>
void addSessionTrimps(const UnitList<Unit>& list, const std::array<int, 5>& positions, long long& sum) {
    for (const Unit& u : list)
        for (int p : positions)
            if (u.Position == p) sum += u.Trimps;
}

// Out-of-range coordinates make both recomputes do nothing.
bool validSession(int m, int w, int r) { return m >= 1 && m <= kMesocycles && w >= 1 && w <= 4 && r >= 1 && r <= 14; }

// The campaign figure of a side = the sum of its 13 mesocycle totals, mesocycle 1
// first. The athlete file holds it, so a change marks the athlete changed.
template <class T>
bool setCampaignFigure(Stores& stores, T& figure, T value) {
    // Only a real change marks the athlete, so a recompute that ends at the same total leaves it
    // unmarked.
    if (figure == value) return false;
    figure = value;
    stores.AthleteModified = true;
    return true;
}

bool updateCampaignKm(Stores& stores, PlanSide side) {
    CampaignSummary* summary = currentCampaignSummary(stores);
    // Without an open campaign entry, nothing is written and false is returned.
    if (!summary) return false;
    float total = 0;
    for (int i = 1; i <= kMesocycles; ++i) total += stores.campaign.MesocycleKm[side][i];
    return setCampaignFigure(stores, side == PlanSide::Programmed ? summary->ProgrammedKm : summary->RealizedKm, total);
}

bool updateCampaignTrimps(Stores& stores, PlanSide side) {
    CampaignSummary* summary = currentCampaignSummary(stores);
    if (!summary) return false;
    long long total = 0;
    for (int i = 1; i <= kMesocycles; ++i) total += stores.campaign.MesocycleTrimps[side][i];
    return setCampaignFigure(stores, side == PlanSide::Programmed ? summary->ProgrammedTrimps : summary->RealizedTrimps,
                             saturateTrimps(total));
}

}  // namespace

void RecomputeSessionKm(Stores& stores, PlanSide side, int m, int w, int r) {
    if (!validSession(m, w, r)) return;
    Campaign& c = stores.campaign;
    const SideUnits& units = c.units[side];
    const auto positions = sessionPositions(m, w, r);
    float sum = 0;
    // Hill and strength units add no distance; they count only in TRIMPS.
    addSessionKm(units.continuous, positions, sum);
    addSessionKm(units.intervals, positions, sum);
    addSessionKm(units.fartlek, positions, sum);
    addSessionKm(units.progressive, positions, sum);
    addSessionKm(units.modular, positions, sum);
    c.SessionKm[side][sessionIndex(m, w, r)] = sum;

    float week = 0;
    for (int i = sessionIndex(m, w, 1); i <= sessionIndex(m, w, 14); ++i) week += c.SessionKm[side][i];
    c.WeekKm[side][weekIndex(m, w)] = week;

    float meso = 0;
    for (int i = weekIndex(m, 1); i <= weekIndex(m, 4); ++i) meso += c.WeekKm[side][i];
    c.MesocycleKm[side][m] = meso;

    updateCampaignKm(stores, side);
}

void RecomputeSessionTrimps(Stores& stores, PlanSide side, int m, int w, int r) {
    if (!validSession(m, w, r)) return;
    Campaign& c = stores.campaign;
    const SideUnits& units = c.units[side];
    const auto positions = sessionPositions(m, w, r);
    long long sum = 0;
    addSessionTrimps(units.continuous, positions, sum);
    addSessionTrimps(units.intervals, positions, sum);
    addSessionTrimps(units.fartlek, positions, sum);
    addSessionTrimps(units.progressive, positions, sum);
    addSessionTrimps(units.modular, positions, sum);
    addSessionTrimps(units.strength, positions, sum);
    addSessionTrimps(units.hills, positions, sum);
    // Saturated before storing; the week sum then adds the stored, already saturated session
    // figures.
    c.SessionTrimps[side][sessionIndex(m, w, r)] = saturateTrimps(sum);

    long long week = 0;
    for (int i = sessionIndex(m, w, 1); i <= sessionIndex(m, w, 14); ++i) week += c.SessionTrimps[side][i];
    c.WeekTrimps[side][weekIndex(m, w)] = saturateTrimps(week);

    long long meso = 0;
    for (int i = weekIndex(m, 1); i <= weekIndex(m, 4); ++i) meso += c.WeekTrimps[side][i];
    c.MesocycleTrimps[side][m] = saturateTrimps(meso);

    updateCampaignTrimps(stores, side);
}

namespace {

// The int16 maximum: a stored figure at this value may have been cut.
constexpr long long kTrimpsCeiling = 32767;

long long weekTrimpsSum(const Campaign& c, PlanSide side, int firstWeek, int lastWeek) {
    long long sum = 0;
    for (int n = firstWeek; n <= lastWeek; ++n) sum += c.WeekTrimps[side][n];
    return sum;
}

}  // namespace

long long shownMesocycleTrimps(const Campaign& c, PlanSide side, int m) {
    if (m < 1 || m > kMesocycles) return 0;
    const long long stored = c.MesocycleTrimps[side][m];
    if (stored < kTrimpsCeiling) return stored;
    // Four weeks of 9000 store 32767 for the mesocycle but show 36000. max keeps the stored figure
    // when the weeks, themselves saturated, sum lower.
    return std::max(stored, weekTrimpsSum(c, side, weekIndex(m, 1), weekIndex(m, 4)));
}

long long shownCampaignTrimps(const Campaign& c, PlanSide side, long long storedFigure) {
    if (storedFigure < kTrimpsCeiling) return storedFigure;
    // Same rule over all 52 weeks.
    return std::max(storedFigure, weekTrimpsSum(c, side, 1, kWeeks));
}

bool RebuildCampaignTotals(Stores& stores) {
    bool changed = false;
    for (PlanSide side : kSides) {
        // The update comes before ||, so both figures of both sides are always updated. Putting
        // `changed` first would skip the remaining updates once one had changed.
        changed = updateCampaignKm(stores, side) || changed;
        changed = updateCampaignTrimps(stores, side) || changed;
    }
    return changed;
}

}  // namespace trondavel
