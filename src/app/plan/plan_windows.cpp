// Registers the week editor and the macrocycle dialog with the main window.
#include "plan/plan_windows.h"

#include <QPointer>

#include "plan/macrocycles_dialog.h"
#include "plan/week_editor.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

namespace trondavel {

namespace {

QPointer<WeekEditor>& editorHolder() {
    static QPointer<WeekEditor> editor;
    return editor;
}

void registerPlanWindows(WindowRegistry& registry) {
    registry.registerOpener(entry::Entrenamientos, [] {
        WeekEditor* editor = ensureWeekEditor();
        editor->show();
        editor->raise();
        editor->activateWindow();
    });
    registry.registerOpener(entry::Macrociclos, [] {
        MacrocyclesDialog dialog(app(), app().mainWindow);
        dialog.exec();
    });
    // The editor is built, with the campaign in memory, when it is first opened; one
    // already built shows each campaign that is loaded.
    registry.onCampaignLoaded([] {
        if (WeekEditor* editor = weekEditor()) editor->storesReloaded();
    });
    registry.onCampaignClosing([] {
        if (WeekEditor* editor = weekEditor()) editor->campaignClosing();
    });
    registry.onBeforeExit([] { delete editorHolder().data(); });
}

}  // namespace

WeekEditor* weekEditor() { return editorHolder().data(); }

WeekEditor* ensureWeekEditor() {
    QPointer<WeekEditor>& editor = editorHolder();
    if (!editor) editor = new WeekEditor(app(), app().mainWindow);
    return editor.data();
}

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerPlanWindows)
