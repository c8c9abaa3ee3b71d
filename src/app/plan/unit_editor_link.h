#pragma once
// How the week editor and the list view open the unit editor of a TypeCode. The
// unit editors install their entry point here; until one is installed, choosing
// a type opens nothing.
#include <functional>

class QWidget;

namespace trondavel {

struct AppContext;
class PlanViews;

// Opens the editor of typeCode modally for the slot described by the application's
// editor context, and returns when it has closed.
using UnitEditorOpener = std::function<void(AppContext& app, PlanViews* views, int typeCode, QWidget* parent)>;

void setUnitEditorOpener(UnitEditorOpener opener);
bool hasUnitEditorOpener();
// False when no editor is installed (nothing happens then).
bool openUnitEditorFromPlan(AppContext& app, PlanViews* views, int typeCode, QWidget* parent);

}  // namespace trondavel
