#pragma once
// Which unit editor a slot of the plan opens: the type chooser under an empty
// slot, recognition of a filled slot by its text, and the editor context handed
// to the editor.
#include "plan/editor_context.h"

#include <QString>
#include <QStringList>

namespace trondavel {

// The chooser lists the training type names with a separator row before the sixth
// name; the 1-based row number picked is the TypeCode.
constexpr int kWeekChooserSeparatorLength = 27;
constexpr int kListChooserSeparatorLength = 38;
constexpr int kSeparatorTypeCode = 6;
QStringList typeChooserRows(const QStringList& typeNames, int separatorLength);

// True for the codes that have an editor: 1 to 5, 7 and 8.
bool typeCodeHasEditor(int typeCode);
// TypeCode of the editor that opens a filled slot (strength for any unknown text).
int typeCodeForSlotText(const QString& slotText);

enum class OpenAction { Ignore, ShowChooser, OpenEditor };

struct OpenDecision {
    OpenAction action = OpenAction::Ignore;
    int typeCode = 0;  // editor to open (OpenEditor)
};

// Double click or character key on a week grid. A protected side and the total
// columns are ignored. Otherwise the context is set up for the side's selected
// cell: an empty slot asks for the chooser, a filled one names its editor (and
// ActiveTypeCode is set to it).
OpenDecision OpenCell(const Campaign& campaign, EditorContext& ctx, PlanSide side, bool isProtected);

// Double click or character key on a cell of the list view showing `side`: the
// slot's side gets its selected cell and ActivePosition (the week grids' flag
// OpenedFromWeekGrid is left alone, and no protection applies here).
OpenDecision openListSlot(const Campaign& campaign, EditorContext& ctx, PlanSide side, int listRow, int listColumn);

struct ChooseDecision {
    bool openEditor = false;
    bool hideChooser = false;
    int typeCode = 0;
};

// A click on row k of a week grid's chooser: sets ActiveTypeCode and ActiveSide.
// The separator row opens nothing and leaves the chooser shown.
ChooseDecision ChooseType(EditorContext& ctx, PlanSide side, int row);
// The same for the list view's chooser, which leaves ActiveSide as it is.
ChooseDecision chooseListType(EditorContext& ctx, int row);

// Place of a week grid's chooser, in twips: horizontally under the selected
// column, vertically just under the first rows of its grid.
constexpr int kChooserWidth = 1800;
constexpr int kChooserHeight = 2000;
int weekChooserLeft(int gridLeft, int columnWidth, int column);
int weekChooserTop(int gridTop);

}  // namespace trondavel
