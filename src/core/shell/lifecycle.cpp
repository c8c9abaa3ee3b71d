/*
 * Drives the program's life over ShellState and its Stores: choosing and seeding the program
 * folder, the start, the first start, the deferred campaign load, the backups and the two exits.
 * startProgram picks the first window; on a first start, enterProgram writes the settings, athlete
 * and campaign files that are missing. mainWindowOpened marks the newest campaign as pending, and
 * loadPendingCampaign, called later by the main window's timer, reads it and ends the first start.
 * The exits make backups from the Modified flags of the stores before any save.
 */
#include "shell/lifecycle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "model/plan_index.h"
#include "storage/file_io.h"
#include "storage/files.h"

namespace trondavel {

namespace {

// Normalizes the path and ensures one trailing '/', so file names can be appended directly:
// "/data/x" gives "/data/x/".
QString withSlash(QString folder) {
    folder = normalizeStoredPath(folder);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Pads the year to four digits with zeros, so 987 gives "0987". The result is used as the default
// campaign name.
QString yearText(const QDate& today) { return QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')); }

// Copies a file over any file of the same name through a temporary file, so that a
// failed copy keeps the previous backup; never copies a file onto itself.
bool copyReplacing(const QString& from, const QString& to) {
    return copyFileReplacing(from, to, kMaxCampaignFileBytes);
}

}  // namespace

// ------------------------------------------------------------ program folder

QString chooseProgramFolder(const QString& executableFolder, bool executableFolderWritable,
                            const QString& perUserFolder) {
    return withSlash(executableFolderWritable ? executableFolder : perUserFolder);
}

QString installedCopyMarker() { return QStringLiteral("Instalado.txt"); }

bool isInstalledCopy(const QString& executableFolder) {
    // Only a regular file counts as the marker; a folder with that name does not.
    return QFileInfo(QDir(executableFolder).filePath(installedCopyMarker())).isFile();
}

QStringList shippedEntries() {
    return {QStringLiteral("Sugerencias.dat"), QStringLiteral("servidor.txt"), QStringLiteral("Imagen"),
            QStringLiteral("Ayuda")};
}

int seedProgramFolder(const QString& executableFolder, const QString& programFolder) {
    const QDir from(executableFolder);
    const QDir to(programFolder);
    // Seeding a folder onto itself copies nothing.
    if (from.canonicalPath() == to.canonicalPath()) return 0;
    QDir().mkpath(to.path());
    int copied = 0;
    for (const QString& entry : shippedEntries()) {
        const QFileInfo info(from.filePath(entry));
        if (info.isFile()) {
            // A shipped top-level file is copied only when no entry of that name exists in the
            // target, and only a successful copy is counted.
            if (!QFileInfo::exists(to.filePath(entry)) && QFile::copy(info.filePath(), to.filePath(entry))) ++copied;
            continue;
        }
        if (!info.isDir()) continue;
        // Walks a shipped folder recursively, files only, rebuilding each file's relative path
        // under the same entry name, and creating subfolders as needed.
        QDirIterator it(info.filePath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to.filePath(entry + QLatin1Char('/') + QDir(info.filePath()).relativeFilePath(file));
            if (QFileInfo::exists(target)) continue;
            QDir().mkpath(QFileInfo(target).path());
            if (QFile::copy(file, target)) {
                // Adds owner-write permission to each copied file in a shipped folder, so the
                // program folder's copy can be changed or replaced.
                QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
                ++copied;
            }
        }
    }
    return copied;
}

// ------------------------------------------------------------ start

FirstWindow startProgram(ShellState& state, Tips& tips, const QString& programFolder, MessageSink& sink,
                         const QDate& today) {
    // The order matters: tips, then settings, and then the athlete, but only when the settings
    // name an athlete file.
    Stores& s = state.stores;
    s.ProgramFolder = withSlash(programFolder);
    tips = loadTips(s.ProgramFolder, sink);
    loadSettings(s, sink);
    if (!s.settings.AthleteFileName.isEmpty()) loadAthlete(s, sink);
    // FirstStartDone 0 marks a first start. Defaults are set in memory only; enterProgram writes
    // them.
    if (s.settings.FirstStartDone == 0) {
        Athlete& a = s.athlete;
        a.ConditionFactor = 1.0f;
        setFactoryBody(a);
        s.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        state.DefaultCampaignName = yearText(today);
        // The campaign in memory is the new one that "Entrar al programa" writes.
        state.CampaignLoaded = true;
        return FirstWindow::Cover;
    }
    // The open campaign is read by the main window's first tick.
    state.CampaignLoaded = false;
    // Only SkipCover 1 skips the cover screen; any other value shows it.
    return s.settings.SkipCover == 1 ? FirstWindow::Main : FirstWindow::Cover;
}

void enterProgram(ShellState& state, MessageSink& sink, const QDate& today) {
    Stores& s = state.stores;
    // After the first start has been completed, leaving the cover changes nothing.
    if (s.settings.FirstStartDone != 0) return;
    // A first start only creates files that are not there: an athlete file or a
    // campaign file of the same name (from an earlier installation, or left behind
    // when the settings were reset) is kept and read instead of being overwritten.
    const bool athleteThere = isSafeFileNamePart(s.settings.AthleteFileName) && fileExists(athleteFilePath(s));
    // Campaign numbers are 1-based and the newest is last, so a file with three campaigns makes
    // campaign 3 current.
    if (athleteThere) {
        loadAthlete(s, sink);
        s.CurrentCampaign = static_cast<int>(s.athlete.campaigns.size());
    }
    bool entryAdded = false;
    // An empty campaign list gets one entry, named DefaultCampaignName when that can be part of a
    // file name, otherwise the year.
    if (s.athlete.campaigns.empty()) {
        CampaignSummary entry;
        entry.Name = isSafeFileNamePart(state.DefaultCampaignName) ? state.DefaultCampaignName : yearText(today);
        s.athlete.campaigns.push_back(entry);
        s.CurrentCampaign = 1;
        entryAdded = true;
    }
    // Covers a list that already had campaigns but no valid current one, and makes the newest
    // current.
    if (s.CurrentCampaign < 1) s.CurrentCampaign = static_cast<int>(s.athlete.campaigns.size());
    saveSettings(s, sink);
    // A new athlete file is written now. An existing file that only gained an entry is marked and
    // written later.
    if (!athleteThere) {
        s.AthleteModified = true;
        saveAthlete(s, sink);
    } else if (entryAdded) {
        s.AthleteModified = true;  // written at the next save point, with its backup
    }
    const QString campaignPath = campaignFilePath(s);
    // The campaign file is written only when absent, with its mesocycle and week taken from
    // today's date.
    if (campaignPath.isEmpty() || !QFileInfo::exists(campaignPath)) {
        const MesocycleWeek mw = mesocycleWeekForDate(today);
        s.campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
        s.campaign.CurrentWeek = static_cast<byte_t>(mw.week);
        s.CampaignModified = true;
        saveCampaign(s, sink);
    }
}

void mainWindowLoaded(ShellState& state, MessageSink& sink) {
    saveSettingsOfLoadedWindow(state, sink);
    mainWindowOpened(state);
}

void mainWindowOpened(ShellState& state) {
    // Makes the newest campaign current; 0 when the athlete has no campaigns.
    state.stores.CurrentCampaign = static_cast<int>(state.stores.athlete.campaigns.size());
    state.PendingCampaignLoad = true;
}

void saveSettingsOfLoadedWindow(ShellState& state, MessageSink& sink) {
    state.stores.SettingsModified = true;
    saveSettings(state.stores, sink);
}

bool loadPendingCampaign(ShellState& state, MessageSink& sink, const QDate& today) {
    Stores& s = state.stores;
    // The first campaign load ends the first start. The settings are marked so the flag is
    // written, and enterProgram does nothing from then on.
    if (s.settings.FirstStartDone == 0) {
        s.settings.FirstStartDone = 1;
        s.SettingsModified = true;
    }
    // The flags below are cleared whether or not the load succeeded.
    const bool loaded = loadCampaign(s, sink, today);
    state.PendingCampaignLoad = false;
    state.CampaignLoaded = true;
    // An import concerned the campaign that was in memory before.
    state.ImportPending = false;
    return loaded;
}

// ------------------------------------------------------------ backups and exits

int makeBackupCopies(const Stores& s) {
    // With nothing marked, not even the "Copia" folder is created.
    if (!s.SettingsModified && !s.AthleteModified && !s.CampaignModified) return 0;
    const QString folder = joinPath(s.ProgramFolder, QStringLiteral("Copia"));
    QDir().mkpath(folder);
    int made = 0;
    if (s.SettingsModified && copyReplacing(settingsFilePath(s), joinPath(folder, QStringLiteral("Datos.seg")))) ++made;
    const QString base = athleteBaseName(s.settings.AthleteFileName);
    // An unusable athlete base name stops here, so only the settings copy is counted.
    if (!isSafeFileNamePart(base)) return made;
    if (s.AthleteModified && isSafeFileNamePart(s.settings.AthleteFileName) &&
        copyReplacing(athleteFilePath(s), joinPath(folder, base + QStringLiteral(".Seg"))))
        ++made;
    const QString campaign = currentCampaignName(s);
    // The campaign copy is named from the athlete base and the campaign: "Atleta" and "Pista" give
    // "Atleta Pista.Seg".
    if (s.CampaignModified && isSafeFileNamePart(campaign) && !campaignFilePath(s).isEmpty() &&
        copyReplacing(campaignFilePath(s), joinPath(folder, base + QLatin1Char(' ') + campaign + QStringLiteral(".Seg"))))
        ++made;
    return made;
}

bool exitWithSaving(ShellState& state, Prompter& prompter) {
    Stores& s = state.stores;
    // Backups are taken first, so they hold the files as they were before these saves overwrite
    // them.
    makeBackupCopies(s);
    bool ok = saveSettings(s, prompter);
    // The save is placed before "&& ok" so the athlete is still written after a failed settings
    // save.
    ok = saveAthlete(s, prompter) && ok;
    if (s.CampaignModified) {
        bool save = true;
        // After an import, the campaign is written only on Yes, and No is the default. Declining
        // leaves ok unchanged, so the program may still end.
        if (state.ImportPending) {
            save = prompter.question(MessageIcon::Warning, kWarningTitle,
                                     QStringLiteral("Se ha importado un entrenamiento y al salir de la aplicación, "
                                                    "los datos de entrenamientos existentes con anterioridad se "
                                                    "reemplazarán, ¿Desea reemplazar este entrenamiento de todos "
                                                    "modos?"),
                                     Buttons::YesNo, Answer::No) == Answer::Yes;
        }
        if (save) ok = saveCampaign(s, prompter) && ok;
    }
    return ok;
}

bool exitWithoutSaving(ShellState& state, Prompter& prompter) {
    Stores& s = state.stores;
    saveSettings(s, prompter);
    // The settings are always written. Only unsaved athlete or campaign changes lead to a
    // question.
    if (!s.AthleteModified && !s.CampaignModified) return true;
    // Only Ok lets the program end; Cancel is the default.
    return prompter.question(MessageIcon::Warning, kWarningTitle,
                             QStringLiteral("Se han realizado modificaciones, ¿Desea salir de todos modos sin "
                                            "modificar cambios?"),
                             Buttons::OkCancel, Answer::Cancel) == Answer::Ok;
}

}  // namespace trondavel
