/*
 * Turns a double click or key press on a plan cell into a decision. OpenCell (week grid) and
 * openListSlot (list view) first point the EditorContext at the slot. They then either ask for the
 * type chooser for an empty slot or name the editor found from the slot text. A click on a chooser
 * row goes through ChooseType or chooseListType, which store the picked row as ActiveTypeCode for
 * the editor to use.
 */
#include "plan/dispatch.h"

#include "plan/list_view.h"
#include "plan/week_grid.h"

namespace trondavel {

QStringList typeChooserRows(const QStringList& typeNames, int separatorLength) {
    QStringList rows;
    for (qsizetype i = 0; i < typeNames.size(); ++i) {
        // The separator goes before index 5, so rows 1..5 and 7 onward hold the names and the
        // 1-based row picked equals the TypeCode. With five names or fewer, no separator is added.
        if (i == 5) rows << QString(separatorLength, QLatin1Char('-'));
        rows << typeNames[i];
    }
    return rows;
}

bool typeCodeHasEditor(int typeCode) {
    return (typeCode >= 1 && typeCode <= 5) || typeCode == 7 || typeCode == 8;
}

int typeCodeForSlotText(const QString& slotText) { return static_cast<int>(typeOfSlotText(slotText)); }

OpenDecision OpenCell(const Campaign& campaign, EditorContext& ctx, PlanSide side, bool isProtected) {
    const int row = ctx.SelectedRow[side];
    const int column = ctx.SelectedColumn[side];
    // Columns 6 and 7 are the totals and 0 means no selection. A refused cell leaves the context
    // untouched.
    if (isProtected || column < 1 || column > kLoadColumns || row < 1 || row > kGridRows) return {};
    ctx.ActiveSide = side;
    ctx.OpenedFromWeekGrid = true;
    ctx.ActivePosition = activePositionFor(campaign, ctx, side);
    const QString& text = campaign.slotText(side, ctx.ActivePosition);
    // An empty slot leaves ActiveTypeCode as it was; the code then comes from the chooser instead.
    if (text.isEmpty()) return {OpenAction::ShowChooser, 0};
    ctx.ActiveTypeCode = typeCodeForSlotText(text);
    return {OpenAction::OpenEditor, ctx.ActiveTypeCode};
}

OpenDecision openListSlot(const Campaign& campaign, EditorContext& ctx, PlanSide side, int listRow, int listColumn) {
    const auto slot = listSlotAt(listRow, listColumn);
    if (!slot) return {};
    ctx.ActiveSide = side;
    ctx.SelectedRow[side] = slot->gridRow;
    ctx.SelectedColumn[side] = slot->slot;
    ctx.ActivePosition = activePositionFor(campaign, ctx, side);
    const QString& text = campaign.slotText(side, ctx.ActivePosition);
    if (text.isEmpty()) return {OpenAction::ShowChooser, 0};
    ctx.ActiveTypeCode = typeCodeForSlotText(text);
    return {OpenAction::OpenEditor, ctx.ActiveTypeCode};
}

ChooseDecision chooseListType(EditorContext& ctx, int row) {
    ctx.ActiveTypeCode = row;
    // The separator row still overwrites ActiveTypeCode with 6.
    if (row == kSeparatorTypeCode) return {false, false, row};
    // A code outside 1..5, 7 and 8 hides the chooser but opens no editor.
    return {typeCodeHasEditor(row), true, row};
}

ChooseDecision ChooseType(EditorContext& ctx, PlanSide side, int row) {
    ctx.ActiveSide = side;
    return chooseListType(ctx, row);
}

int weekChooserLeft(int gridLeft, int columnWidth, int column) {
    // Each column further right moves the chooser by one column width less one twip. For example,
    // column 3 with width 1500 gives gridLeft + 400 + 2998.
    return gridLeft + 400 + (columnWidth - 1) * (column - 1);
}

int weekChooserTop(int gridTop) { return gridTop + 450; }

}  // namespace trondavel
