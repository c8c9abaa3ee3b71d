#pragma once
// Delete, copy and paste of loads at three sizes: one slot (cell), the five slots of
// a session, and the fourteen sessions of a week. A copy can be pasted into any
// week and into either plan side; the copied units become independent records.
#include "plan/editor_context.h"

#include <QString>
#include <functional>

namespace trondavel {

// Copy of a unit for the target side, at the target position. Only the continuous
// run differs between sides: its route, heart rate and progress mark exist on the
// realized side only, so they survive only a realized-to-realized copy.
template <class Unit>
Unit transferUnit(const Unit& source, PlanSide /*from*/, PlanSide /*to*/, int targetPosition) {
    Unit copy = source;
    copy.Position = static_cast<int16>(targetPosition);
    copy.TypeCode = static_cast<byte_t>(Unit::kTypeCode);
    return copy;
}
template <>
ContinuousRunUnit transferUnit(const ContinuousRunUnit& source, PlanSide from, PlanSide to, int targetPosition);

// Empties one slot: its text and every unit that sits on it.
void DeleteSlot(Campaign& campaign, PlanSide side, int position);

// Copies the load of (sourceSide, s) onto (target, t). With onlyIfEmpty an occupied
// target keeps its load; an empty source leaves the target as it is. Returns
// whether the target changed.
bool PasteSlot(Campaign& campaign, PlanSide target, int t, PlanSide sourceSide, int s, bool onlyIfEmpty);

// ---------------------------------------------------------------- menu commands

// The three delete commands act on the active side's selected cell in the shown
// week, recompute what they emptied and mark the campaign changed. They do nothing
// when the side has no selected load cell.
void deleteCell(Stores& stores, const EditorContext& ctx);
void deleteSession(Stores& stores, const EditorContext& ctx);
// Empties the whole week of a side (after the user confirmed the question).
void deleteWeek(Stores& stores, PlanSide side);
QString deleteWeekQuestion(PlanSide side);

enum class CopyKind { None, Cell, Session, Week };

struct CopySource {
    CopyKind kind = CopyKind::None;
    PlanSide side = PlanSide::Programmed;
    int mesocycle = 1;
    int week = 1;
    int row = 0;
    int position = 0;
    bool operator==(const CopySource&) const = default;
};

// The one pending copy of the week editor. Each copy replaces the previous one and
// enables only its own paste; a paste consumes it.
class PlanClipboard {
public:
    const CopySource& source() const { return source_; }
    bool canPasteCell() const { return source_.kind == CopyKind::Cell; }
    bool canPasteSession() const { return source_.kind == CopyKind::Session; }
    bool canPasteWeek() const { return source_.kind == CopyKind::Week; }
    void forget() { source_ = {}; }

    // Each copy returns the confirmation shown in place of the week title, or an
    // empty text when the active side has no selected load cell (nothing copied).
    QString copyCell(const Campaign& campaign, EditorContext& ctx);
    QString copySession(const Campaign& campaign, const EditorContext& ctx);
    QString copyWeek(const Campaign& campaign, const EditorContext& ctx);

    // Each paste works only on a pending copy of its own kind, into the active
    // side's selected cell, row or week, recomputes the sessions it touched, then
    // forgets the copy and marks the campaign changed. afterRow (week paste) is
    // called after every recomputed row.
    void pasteCell(Stores& stores, const EditorContext& ctx);
    void pasteSession(Stores& stores, const EditorContext& ctx);
    void pasteWeek(Stores& stores, const EditorContext& ctx, const std::function<void(int row)>& afterRow = {});

private:
    CopySource source_;
};

}  // namespace trondavel
