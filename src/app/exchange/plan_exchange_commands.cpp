/*
 * Provides the menu commands that import recorded run files into the open campaign and export its
 * programmed or realized plan as an iCalendar or CSV file, plus the command that sets the
 * campaign's start Monday. Each import and export first calls campaignStartMonday(false), which
 * needs an open campaign and a stored or freshly chosen Monday, and stops when it gets none. Files
 * are then chosen, read or written through dialogs(), and every outcome is reported with a
 * message. registerPlanExchange ties the commands to their menu entries through the registration
 * macro at the end.
 */
#include "exchange/plan_exchange_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>

#include "exchange/plan_calendar.h"
#include "exchange/plan_export.h"
#include "imports/run_import.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/principal.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"

namespace trondavel {

namespace {

// The first filter, the three watch formats, is the one the chooser starts with.
const QString kRunFilter =
    QStringLiteral("Carreras registradas (*.gpx *.tcx *.fit);;Todos los archivos (*)");

// The key of the open campaign; a message when there is none.
QString openCampaignKey() {
    const QString key = campaignKey(app().stores);
    // A campaign still pending its load counts as not open and gets the same warning as no
    // campaign.
    if (!key.isEmpty() && !app().PendingCampaignLoad) return key;
    dialogs().message(MessageIcon::Warning, kWarningTitle, QStringLiteral("No hay ninguna campaña abierta."));
    return QString();
}

// Where the file chooser opens: the downloads folder, where watches' files usually
// arrive, or the home folder when there is none.
QString runFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Falls back to the home folder when the downloads location is empty or not a folder.
    return QFileInfo(downloads).isDir() ? downloads : QDir::homePath();
}

void refreshAfterImport() {
    // Each view is refreshed only when it exists: the plan views only if open, the charts only if
    // the main window is a Principal.
    if (PlanViews* views = app().planViews) {
        views->RefreshRealizedGrid();
        views->RefreshListView();
    }
    if (auto* principal = qobject_cast<Principal*>(app().mainWindow)) principal->redrawCharts();
}

void registerPlanExchange(WindowRegistry& r) {
    r.registerOpener(entry::ImportarCarreras, [] { importRecordedRuns(); });
    r.registerOpener(entry::ExportarCalendarioProgramados, [] { exportPlanFile(PlanSide::Programmed, true); });
    r.registerOpener(entry::ExportarCalendarioRealizados, [] { exportPlanFile(PlanSide::Realized, true); });
    r.registerOpener(entry::ExportarHojaProgramados, [] { exportPlanFile(PlanSide::Programmed, false); });
    r.registerOpener(entry::ExportarHojaRealizados, [] { exportPlanFile(PlanSide::Realized, false); });
    // The menu entry always asks, even when a Monday is already stored.
    r.registerOpener(entry::FechaInicioCampana, [] { campaignStartMonday(true); });
}

}  // namespace

std::optional<QDate> campaignStartMonday(bool ask) {
    const QString key = openCampaignKey();
    if (key.isEmpty()) return std::nullopt;
    const Stores& s = app().stores;
    const QString folder = storesDataFolder(s);
    const auto kept = storedStartMonday(folder, key);
    // Without ask, a stored Monday is used silently; the dialog appears only when none is stored
    // yet.
    if (kept && !ask) return kept;
    // The dialog proposes the stored Monday, or otherwise one derived from the campaign name and
    // today.
    const QDate proposed = kept ? *kept : defaultStartMonday(currentCampaignName(s), QDate::currentDate());
    const auto chosen = dialogs().chooseDate(
        QStringLiteral("Inicio de la campaña"),
        QStringLiteral("Lunes en que empieza la semana 1 del mesociclo 1 de la campaña «%1» "
                       "(de otro día se toma el lunes de su semana):")
            .arg(currentCampaignName(s)),
        proposed);
    // A cancelled or invalid choice stores nothing and stops the caller.
    if (!chosen || !chosen->isValid()) return std::nullopt;
    // Any chosen day becomes the Monday of its week, as the prompt tells the user.
    const QDate monday = mondayOnOrBefore(*chosen);
    // A failed write is reported, but the Monday is still returned, so the running command goes on
    // with it.
    if (!storeStartMonday(folder, key, monday))
        dialogs().message(MessageIcon::Error, kWarningTitle,
                          QStringLiteral("No se puede escribir el fichero ") + calendarFilePath(folder));
    return monday;
}

void importRecordedRuns() {
    const auto monday = campaignStartMonday(false);
    if (!monday) return;
    const auto paths = dialogs().openFiles(QStringLiteral("Importar carreras registradas"),
                                           runFolder(), kRunFilter);
    if (!paths || paths->isEmpty()) return;
    std::vector<RunFile> files;
    for (const QString& path : *paths) {
        RunReadResult read = readRecordedRunFile(path, QTimeZone::systemTimeZone());
        // Each file keeps its read result even when reading failed, named by the run's file name
        // or else by the last segment of its path, so importRuns still sees every chosen file.
        files.push_back({read.run ? read.run->fileName : path.section(QLatin1Char('/'), -1), std::move(read)});
    }
    const RunImportReport report = importRuns(app().stores, files, *monday);
    // Views are redrawn only when something was imported; the summary always shows, as a warning
    // when nothing was.
    if (report.importedCount() > 0) refreshAfterImport();
    dialogs().message(report.importedCount() > 0 ? MessageIcon::Information : MessageIcon::Warning,
                      QStringLiteral("Importar carreras"), importSummaryText(report));
}

void exportPlanFile(PlanSide side, bool calendar) {
    const auto monday = campaignStartMonday(false);
    if (!monday) return;
    const QString sideWord = side == PlanSide::Programmed ? QStringLiteral("programado") : QStringLiteral("realizado");
    // Both choosers open in the campaign's data folder and add the format's extension as the
    // default suffix.
    const auto path = calendar ? dialogs().saveFile(QStringLiteral("Exportar calendario ") + sideWord,
                                                    storesDataFolder(app().stores),
                                                    QStringLiteral("Calendario iCalendar (*.ics)"), QStringLiteral("ics"))
                               : dialogs().saveFile(QStringLiteral("Exportar hoja de cálculo ") + sideWord,
                                                    storesDataFolder(app().stores),
                                                    QStringLiteral("Hoja de cálculo CSV (*.csv)"), QStringLiteral("csv"));
    if (!path) return;
    const Stores& s = app().stores;
    // The export carries the current time in UTC along with side, start Monday and campaign key.
    const PlanExport what{side, *monday, campaignKey(s), QDateTime::currentDateTimeUtc()};
    const QByteArray bytes = calendar ? planICalendar(s.campaign, s.settings, what) : planCsv(s.campaign, s.settings, what);
    if (!saveWholeFile(*path, bytes))
        dialogs().message(MessageIcon::Error, kWarningTitle, QStringLiteral("No se puede escribir el fichero ") + *path);
}

}  // namespace trondavel

// Registers the menu openers from registerPlanExchange with the window registry.
TRONDAVEL_REGISTER_WINDOWS(trondavel::registerPlanExchange)
