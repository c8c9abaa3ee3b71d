// Registers the loads window, the two chart windows and the campaign summary with
// the main window (and the week editor's buttons that open them).
#include <QFileInfo>
#include <QPointer>

#include "charts/charts_window.h"
#include "charts/daily_window.h"
#include "charts/loads_window.h"
#include "charts/summary_window.h"
#include "metrics/totals.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "storage/files.h"

namespace trondavel {

namespace {

QPointer<LoadsWindow> loads;
QPointer<ChartsWindow> charts;
QPointer<DailyWindow> daily;
QPointer<SummaryWindow> summary;

// Each window exists once: opening it again brings it to the front.
template <class Window>
void openWindow(QPointer<Window>& holder) {
    if (!holder) holder = new Window(app(), app().mainWindow);
    holder->show();
    holder->raise();
    holder->activateWindow();
}

void closeAll() {
    // The windows show the open campaign: they go with it.
    if (loads) loads->close();
    if (charts) charts->close();
    if (daily) daily->close();
    if (summary) summary->close();
}

void registerChartWindows(WindowRegistry& registry) {
    registry.registerOpener(entry::CargasIndividuales, [] { openWindow(loads); });
    registry.registerOpener(entry::Graficos, [] { openWindow(charts); });
    registry.registerOpener(entry::GraficoCargas, [] { openWindow(daily); });
    registry.registerOpener(entry::Resumen, [] { openWindow(summary); });
    registry.onCampaignClosing(closeAll);
    registry.onCampaignLoaded([] {
        // A command that replaced the campaign without closing it first ("Abrir",
        // "Nuevo", a new campaign) leaves no window showing the old one.
        closeAll();
        // The athlete file keeps each campaign's totals; files saved before the plan's
        // edits reached it hold stale ones. A campaign read from its file sets them
        // right (they are saved with the athlete); a file that is missing or could not
        // be read leaves them alone.
        Stores& stores = app().stores;
        const QString path = campaignFilePath(stores);
        if (!path.isEmpty() && QFileInfo::exists(path) && !isUnreadable(stores, path)) RebuildCampaignTotals(stores);
    });
    registry.onBeforeExit([] {
        delete loads.data();
        delete charts.data();
        delete daily.data();
        delete summary.data();
    });
}

}  // namespace

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerChartWindows)
