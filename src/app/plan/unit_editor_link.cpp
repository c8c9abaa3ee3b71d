/*
 * Holds one installed opener and runs it for a TypeCode only when an opener exists and the code
 * has an editor.
 */
#include "plan/unit_editor_link.h"

#include "plan/dispatch.h"

namespace trondavel {

namespace {
// A function-local static, so the slot exists whenever an installer first runs.
UnitEditorOpener& installed() {
    static UnitEditorOpener opener;
    return opener;
}
}  // namespace

void setUnitEditorOpener(UnitEditorOpener opener) { installed() = std::move(opener); }

bool hasUnitEditorOpener() { return static_cast<bool>(installed()); }

bool openUnitEditorFromPlan(AppContext& app, PlanViews* views, int typeCode, QWidget* parent) {
    if (!installed() || !typeCodeHasEditor(typeCode)) return false;
    installed()(app, views, typeCode, parent);
    return true;
}

}  // namespace trondavel
