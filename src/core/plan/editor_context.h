#pragma once
// What the week editor (and its list view) hands to a unit editor, and what a unit
// editor must leave behind. Both sides of that meeting use only this file.
#include "metrics/totals.h"
#include "model/model.h"
#include "model/plan_index.h"

namespace trondavel {

// The week editor's current cell on each side and the unit being edited.
struct EditorContext {
    PlanSide ActiveSide = PlanSide::Programmed;
    int ActivePosition = 0;      // PlanPosition of the slot being edited
    int ActiveTypeCode = 0;      // TypeCode of the editor being opened
    bool OpenedFromWeekGrid = false;
    PerSide<int> SelectedRow;     // grid row 1..14 of each side, 0 = none
    PerSide<int> SelectedColumn;  // load slot 1..5 (6, 7 = total columns), 0 = none
};

// Implemented by the windows that show the plan; a unit editor calls these after
// it has changed a slot. Every call may be made while the window is hidden.
class PlanViews {
public:
    virtual ~PlanViews() = default;
    virtual void RefreshProgrammedGrid() = 0;
    virtual void RefreshRealizedGrid() = 0;
    virtual void RefreshListView() = 0;      // no-op while the list view is closed
    virtual void ClearGridTooltips() = 0;
};

// PlanPosition of the selected cell of a side, in the current mesocycle and week.
inline int activePositionFor(const Campaign& campaign, const EditorContext& ctx, PlanSide side) {
    return planPosition(campaign.CurrentMesocycle, campaign.CurrentWeek, ctx.SelectedColumn[side], ctx.SelectedRow[side]);
}

// Writes an accepted unit: finds the unit of its type at ActivePosition on
// ActiveSide (appending when there is none), sets its Position and TypeCode, the
// slot text, recomputes the session (distance only for units that carry one),
// refreshes the side's grid and the list view, clears the tooltips and marks the
// campaign changed.
template <class Unit>
void acceptUnit(Stores& stores, EditorContext& ctx, UnitList<Unit>& list, Unit unit, const QString& slotText,
                PlanViews* views) {
    const PlanSide side = ctx.ActiveSide;
    unit.Position = static_cast<int16>(ctx.ActivePosition);
    unit.TypeCode = static_cast<byte_t>(Unit::kTypeCode);
    const int index = list.find(ctx.ActivePosition);
    if (index > 0)
        list.at(index) = unit;
    else
        list.append(unit);
    stores.campaign.slotText(side, ctx.ActivePosition) = slotText;
    const int m = stores.campaign.CurrentMesocycle;
    const int w = stores.campaign.CurrentWeek;
    const int row = ctx.SelectedRow[side];
    constexpr bool addsDistance = Unit::kTypeCode != HillIntervalUnit::kTypeCode &&
                                  Unit::kTypeCode != StrengthCircuitUnit::kTypeCode;
    if constexpr (addsDistance) RecomputeSessionKm(stores, side, m, w, row);
    RecomputeSessionTrimps(stores, side, m, w, row);
    if (views) {
        if (side == PlanSide::Programmed)
            views->RefreshProgrammedGrid();
        else
            views->RefreshRealizedGrid();
        views->RefreshListView();
        views->ClearGridTooltips();
    }
    stores.CampaignModified = true;
}

}  // namespace trondavel
