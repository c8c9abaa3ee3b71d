/*
 * Routes each unit TypeCode to its modal editor dialog and registers the route list, the circuit
 * list and the unit editor opener with the window registry. openUnitEditor stores the code in the
 * editor context, then builds the matching dialog and blocks in exec() until it closes. Code 6 and
 * any unlisted code open nothing. Registration happens through the macro at the end of the file.
 */
#include "units/unit_editors.h"

#include "physiology/progressive_test.h"
#include "plan/unit_editor_link.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "units/athlete_lists.h"
#include "units/continuous_dialog.h"
#include "units/fartlek_dialog.h"
#include "units/hills_dialog.h"
#include "units/intervals_dialog.h"
#include "units/modular_dialog.h"
#include "units/progressive_dialog.h"
#include "units/strength_dialog.h"

namespace trondavel {

namespace {

template <class Dialog>
void runModal(AppContext& app, PlanViews* views, QWidget* parent) {
    // The dialog lives on the stack and is destroyed as soon as exec() returns.
    Dialog dialog(app.stores, app.editor, views, parent);
    dialog.exec();
}

}  // namespace

void openUnitEditor(AppContext& app, PlanViews* views, int typeCode, QWidget* parent) {
    // Stored before the switch, so codes that open nothing still update ActiveTypeCode.
    app.editor.ActiveTypeCode = typeCode;
    switch (typeCode) {
    case 1: runModal<ContinuousDialog>(app, views, parent); break;
    case 2: runModal<IntervalDialog>(app, views, parent); break;
    case 3: runModal<FartlekDialog>(app, views, parent); break;
    case 4: runModal<ProgressiveDialog>(app, views, parent); break;
    case 5: runModal<ModularDialog>(app, views, parent); break;
    case 7: runModal<HillDialog>(app, views, parent); break;
    case 8: runModal<StrengthDialog>(app, views, parent); break;
    default: break;
    }
}

void openRouteList(AppContext& app, QWidget* parent) {
    RouteListDialog dialog(app.stores, parent);
    dialog.exec();
}

void openCircuitList(AppContext& app, QWidget* parent) {
    CircuitListDialog dialog(app.stores, parent);
    dialog.exec();
}

namespace {
void registerUnitEditors(WindowRegistry& registry) {
    // Plan code reaches the editors through this opener. Both lists open with the main window as
    // their parent.
    setUnitEditorOpener(&openUnitEditor);
    registry.registerOpener(entry::Recorridos, [] { openRouteList(app(), app().mainWindow); });
    registry.registerOpener(entry::Circuitos, [] { openCircuitList(app(), app().mainWindow); });
    // The editors read the latest test's level paces and its maximum heart rate
    // from the moment a campaign is open.
    registry.onCampaignLoaded([] { applyLatestTestResults(app().stores); });
}
}  // namespace

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerUnitEditors)
