/*
 * Edits a campaign's plan grid: single slots, sessions (the five slots of a row) and whole weeks
 * (14 rows). Each slot has a text and may have a unit record in one of the side's seven typed
 * lists; DeleteSlot and PasteSlot change both together. The editor-level functions take the
 * selected cell from EditorContext and act on the current mesocycle and week. They then recompute
 * session km and TRIMPS and mark the campaign modified. PlanClipboard records a source on copy,
 * and each paste uses it only if the kind matches, then forgets it.
 */
#include "plan/copy_paste.h"

#include "plan/week_grid.h"

namespace trondavel {

// The continuous-run unit is copied whole and then readdressed to the target slot.
template <>
ContinuousRunUnit transferUnit(const ContinuousRunUnit& source, PlanSide from, PlanSide to, int targetPosition) {
    ContinuousRunUnit copy = source;
    copy.Position = static_cast<int16>(targetPosition);
    copy.TypeCode = ContinuousRunUnit::kTypeCode;
    // Route, average heart rate and progress chart flag survive only a copy from realized to
    // realized; any copy involving the planned side clears them.
    if (from != PlanSide::Realized || to != PlanSide::Realized) {
        copy.RouteIndex = 0;
        copy.AverageHeartRate = 0;
        copy.ProgressChartFlag = 0;
    }
    return copy;
}

namespace {

// Calls f(list) for the seven unit lists of a side, in TypeCode order.
template <class Units, class F>
void forEachList(Units& units, F&& f) {
    // Lists are visited in TypeCode order.
    f(units.continuous);
    f(units.intervals);
    f(units.fartlek);
    f(units.progressive);
    f(units.modular);
    f(units.hills);
    f(units.strength);
}

template <class Unit>
void removeAllAt(UnitList<Unit>& list, int position) {
    // At most one unit sits on a slot; a damaged file may hold more, and none of
    // them may stay behind an emptied slot, where it would still count in totals.
    for (int i = list.find(position); i > 0; i = list.find(position)) list.removeAt(i);
}

bool validCell(const EditorContext& ctx, PlanSide side) {
    const int row = ctx.SelectedRow[side];
    const int column = ctx.SelectedColumn[side];
    // Rows run 1..kGridRows and columns 1..kLoadColumns on the side being checked.
    return row >= 1 && row <= kGridRows && column >= 1 && column <= kLoadColumns;
}

void recomputeSession(Stores& stores, PlanSide side, int row) {
    const int m = stores.campaign.CurrentMesocycle;
    const int w = stores.campaign.CurrentWeek;
    // Km first, then TRIMPS; as deleteWeek relies on, this also rebuilds the week, mesocycle and
    // campaign totals.
    RecomputeSessionKm(stores, side, m, w, row);
    RecomputeSessionTrimps(stores, side, m, w, row);
}

}  // namespace

void DeleteSlot(Campaign& campaign, PlanSide side, int position) {
    if (position < 1 || position > kPositions) return;
    campaign.slotText(side, position).clear();
    // The text is cleared and any unit on the position is removed from every list, so no typed
    // record outlives an empty slot.
    forEachList(campaign.units[side], [&](auto& list) { removeAllAt(list, position); });
}

bool PasteSlot(Campaign& campaign, PlanSide target, int t, PlanSide sourceSide, int s, bool onlyIfEmpty) {
    // Returns false when nothing is pasted: a bad position, an occupied target with onlyIfEmpty,
    // or an empty source text.
    if (t < 1 || t > kPositions || s < 1 || s > kPositions) return false;
    if (onlyIfEmpty && !campaign.slotText(target, t).isEmpty()) return false;
    const QString text = campaign.slotText(sourceSide, s);
    if (text.isEmpty()) return false;
    campaign.slotText(target, t) = text;

    SideUnits& to = campaign.units[target];
    const SideUnits& from = campaign.units[sourceSide];
    auto pasteFrom = [&](const auto& sourceList, auto& targetList) {
        const int found = sourceList.find(s);
        if (found == 0) return;
        // A copy first: source and target may be the same list.
        const auto copy = transferUnit(sourceList.at(found), sourceSide, target, t);
        // A unit of the same type already on the target is overwritten in place.
        const int existing = targetList.find(t);
        if (existing > 0) {
            targetList.at(existing) = copy;
            return;
        }
        // Otherwise the target is cleared in all seven lists, including this one, so that after
        // the append exactly one unit sits there.
        forEachList(to, [&](auto& list) { removeAllAt(list, t); });
        targetList.append(copy);
    };
    pasteFrom(from.continuous, to.continuous);
    pasteFrom(from.intervals, to.intervals);
    pasteFrom(from.fartlek, to.fartlek);
    pasteFrom(from.progressive, to.progressive);
    pasteFrom(from.modular, to.modular);
    pasteFrom(from.hills, to.hills);
    pasteFrom(from.strength, to.strength);
    return true;
}

void deleteCell(Stores& stores, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    if (!validCell(ctx, side)) return;
    DeleteSlot(stores.campaign, side, activePositionFor(stores.campaign, ctx, side));
    recomputeSession(stores, side, ctx.SelectedRow[side]);
    stores.CampaignModified = true;
}

void deleteSession(Stores& stores, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    if (!validCell(ctx, side)) return;
    const int row = ctx.SelectedRow[side];
    // Clears all five slots of the selected row.
    for (int p : sessionPositions(stores.campaign.CurrentMesocycle, stores.campaign.CurrentWeek, row))
        DeleteSlot(stores.campaign, side, p);
    recomputeSession(stores, side, row);
    stores.CampaignModified = true;
}

void deleteWeek(Stores& stores, PlanSide side) {
    Campaign& c = stores.campaign;
    const int m = c.CurrentMesocycle;
    const int w = c.CurrentWeek;
    for (int row = 1; row <= kGridRows; ++row) {
        for (int p : sessionPositions(m, w, row)) DeleteSlot(c, side, p);
        // Zeroing every row's session figures ensures the single recompute below starts from an
        // empty week.
        c.SessionKm[side][sessionIndex(m, w, row)] = 0;
        c.SessionTrimps[side][sessionIndex(m, w, row)] = 0;
    }
    // Every session of the week is empty now: recomputing one of them rebuilds the
    // week, mesocycle and campaign totals from the zeroed session tables.
    recomputeSession(stores, side, 1);
    stores.CampaignModified = true;
}

QString deleteWeekQuestion(PlanSide side) {
    return QStringLiteral("Esta intentando borrar la semana completa de trabajo ") + sideWord(side) +
           QStringLiteral(" ¿Esta seguro?");
}

QString PlanClipboard::copyCell(const Campaign& campaign, EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    if (!validCell(ctx, side)) return {};
    const int position = activePositionFor(campaign, ctx, side);
    // Position is the absolute slot to read from on paste; mesocycle, week and row are recorded
    // for the message and for symmetry with the other kinds.
    source_ = {CopyKind::Cell, side, campaign.CurrentMesocycle, campaign.CurrentWeek, ctx.SelectedRow[side], position};
    // Only copyCell writes back to the context, marking the copied position as active.
    ctx.ActivePosition = position;
    return QStringLiteral("Copiado %1 %2 %3")
        .arg(dayAbbreviation(ctx.SelectedRow[side]))
        .arg(ctx.SelectedColumn[side])
        .arg(sideWord(side));
}

QString PlanClipboard::copySession(const Campaign& campaign, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    if (!validCell(ctx, side)) return {};
    // Position 0: a session paste rebuilds the source positions from the row, week and mesocycle
    // instead.
    source_ = {CopyKind::Session, side, campaign.CurrentMesocycle, campaign.CurrentWeek, ctx.SelectedRow[side], 0};
    return QStringLiteral("Copiado %1 %2").arg(dayAbbreviation(ctx.SelectedRow[side]), sideWord(side));
}

QString PlanClipboard::copyWeek(const Campaign& campaign, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    // No cell check: a week copy needs no selection, and pasteWeek ignores the row.
    source_ = {CopyKind::Week, side, campaign.CurrentMesocycle, campaign.CurrentWeek, ctx.SelectedRow[side], 0};
    return QStringLiteral("Copiado semana %1 %2").arg(campaign.CurrentWeek).arg(sideWord(side));
}

void PlanClipboard::pasteCell(Stores& stores, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    // If the kind does not match or the cell is invalid, nothing is pasted, but the clipboard is
    // still forgotten and the campaign is still marked modified.
    if (source_.kind == CopyKind::Cell && validCell(ctx, side)) {
        const int t = activePositionFor(stores.campaign, ctx, side);
        // onlyIfEmpty is false, so a cell paste overwrites.
        PasteSlot(stores.campaign, side, t, source_.side, source_.position, false);
        recomputeSession(stores, side, ctx.SelectedRow[side]);
    }
    forget();
    stores.CampaignModified = true;
}

void PlanClipboard::pasteSession(Stores& stores, const EditorContext& ctx) {
    const PlanSide side = ctx.ActiveSide;
    if (source_.kind == CopyKind::Session && validCell(ctx, side)) {
        const int m = stores.campaign.CurrentMesocycle;
        const int w = stores.campaign.CurrentWeek;
        const int row = ctx.SelectedRow[side];
        // shift maps each target position to its source slot by slot. E.g. source row 1 of week 1
        // and target row 3 of week 2 in the same mesocycle give -2 - 70 = -72, so target 73 reads
        // from 1.
        const int shift = (source_.row - row) + (source_.week - w) * 70 + (source_.mesocycle - m) * 280;
        // onlyIfEmpty is true: a session paste fills only empty target slots.
        for (int t : sessionPositions(m, w, row)) PasteSlot(stores.campaign, side, t, source_.side, t + shift, true);
        recomputeSession(stores, side, row);
    }
    forget();
    stores.CampaignModified = true;
}

void PlanClipboard::pasteWeek(Stores& stores, const EditorContext& ctx, const std::function<void(int row)>& afterRow) {
    const PlanSide side = ctx.ActiveSide;
    if (source_.kind == CopyKind::Week) {
        const int m = stores.campaign.CurrentMesocycle;
        const int w = stores.campaign.CurrentWeek;
        // No row term: each row is pasted from the same row of the source week.
        const int shift = (source_.mesocycle - m) * 280 + (source_.week - w) * 70;
        for (int row = 1; row <= kGridRows; ++row) {
            for (int t : sessionPositions(m, w, row)) PasteSlot(stores.campaign, side, t, source_.side, t + shift, true);
            recomputeSession(stores, side, row);
            // Runs after each row has been pasted and its session recomputed.
            if (afterRow) afterRow(row);
        }
    }
    forget();
    stores.CampaignModified = true;
}

}  // namespace trondavel
