/*
 * Carries out shell commands on the Stores held in ShellState: saving with or without
 * confirmation, checking athlete and campaign names, opening, creating and saving athlete files
 * under new names, creating, deleting, renaming and selecting campaigns, and copying the data
 * files into another folder. Campaigns are the 1-based entries of athlete.campaigns, and
 * CurrentCampaign is that index. Commands change the data in memory, set the Modified flags that
 * the save functions go by, and, when the campaign in use changes, clear ImportPending and set
 * PendingCampaignLoad. Names are checked in a fixed order: usable as part of a file name,
 * characters the files can store, then the byte length of every file name built from them against
 * kMaxFileNameBytes.
 */
#include "shell/commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/plan_index.h"
#include "storage/file_io.h"
#include "storage/files.h"

namespace trondavel {

namespace {

// Title of the prompts that ask for a campaign name, in newCampaign and renameCampaign.
const QString kCampaignTitle = QStringLiteral("Nombre de campaña");

// Copies through a temporary file, so that a failed copy keeps the old one.
bool copyReplacing(const QString& from, const QString& to) {
    // The campaign size limit is passed for every copy, including the settings and athlete files
    // copied through copyInto.
    return copyFileReplacing(from, to, kMaxCampaignFileBytes);
}

// The mesocycle and week of the date are narrowed to byte_t, which is the type of the campaign
// fields.
void setTodayWeek(Campaign& campaign, const QDate& today) {
    const MesocycleWeek mw = mesocycleWeekForDate(today);
    campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
    campaign.CurrentWeek = static_cast<byte_t>(mw.week);
}

// With a problem, the reason is shown as a warning and the caller stops.
bool acceptAthleteFileName(const QString& name, const QStringList& campaigns, MessageSink& sink) {
    const auto problem = athleteFileNameProblem(name, campaigns);
    if (!problem) return true;
    sink.message(MessageIcon::Warning, kWarningTitle, *problem);
    return false;
}

// Renames a campaign file; a file of the new name (agreed to be replaced) is only
// given up once the new name holds the old file. False with the reason.
bool moveCampaignFile(const QString& oldPath, const QString& newPath, QString& why) {
    // The file already at the new name is first renamed aside ("X.cam" becomes
    // "X.cam.reemplazado"), so it can be put back if the move fails.
    const QString aside = newPath + QStringLiteral(".reemplazado");
    const bool replacing = QFileInfo::exists(newPath);
    if (replacing) {
        QFile inTheWay(newPath);
        // When the file cannot be moved aside, nothing has changed yet, and its error is returned.
        if (!inTheWay.rename(aside)) {
            why = inTheWay.errorString();
            return false;
        }
    }
    QFile file(oldPath);
    if (file.rename(newPath)) {
        // The replaced file is removed only after the old file holds the new name.
        if (replacing) QFile::remove(aside);
        return true;
    }
    why = file.errorString();
    // The set-aside file goes back to its name, and the reason reported is the rename error.
    if (replacing) QFile::rename(aside, newPath);
    return false;
}

// The file names the data files have now.
struct DataFiles {
    // An empty member means there is no file to copy.
    QString settings, athlete, campaign;
};
DataFiles currentDataFiles(const Stores& s) {
    DataFiles f;
    f.settings = settingsFilePath(s);
    // The athlete path is filled in only for a usable file name; otherwise it stays empty and
    // copyInto skips it.
    if (isSafeFileNamePart(s.settings.AthleteFileName)) f.athlete = athleteFilePath(s);
    f.campaign = campaignFilePath(s);
    return f;
}

// Each file is copied under its own name into the folder; the count returned is between 0 and 3,
// and a failed copy only lowers it.
int copyInto(const DataFiles& files, const QString& folder) {
    int copied = 0;
    for (const QString& from : {files.settings, files.athlete, files.campaign}) {
        if (from.isEmpty()) continue;
        if (copyReplacing(from, joinPath(folder, QFileInfo(from).fileName()))) ++copied;
    }
    return copied;
}

// newCampaign refuses to add an entry once this many exist.
constexpr int kMaxCampaigns = 255;  // the athlete file counts them in one byte

// Asked before a campaign takes the file name of existing campaign data.
bool agreeToReplace(Prompter& prompter, const QString& fileName) {
    // The default button is No, so only an explicit Yes agrees to the replacement.
    return prompter.question(MessageIcon::Warning, kWarningTitle,
                             QStringLiteral("Ya existe el fichero de campaña \"") + fileName +
                                 QStringLiteral("\". Si continúa, sus datos se perderán y se sustituirán por los de "
                                                "la campaña actual, ¿Desea reemplazarlo?"),
                             Buttons::YesNo, Answer::No) == Answer::Yes;
}

// Scans the 1-based positions and skips `except`; the names must match exactly, including case. An
// except of 0 skips nothing.
bool otherCampaignNamed(const Stores& s, const QString& name, int except) {
    for (int i = 1; i <= static_cast<int>(s.athlete.campaigns.size()); ++i)
        if (i != except && s.athlete.campaigns[static_cast<std::size_t>(i - 1)].Name == name) return true;
    return false;
}

}  // namespace

// Settings are saved without asking. The athlete and then the campaign are asked about only when
// marked; answering No clears the mark, so the change is no longer flagged.
void askToSaveChanges(ShellState& state, Prompter& prompter) {
    Stores& s = state.stores;
    saveSettings(s, prompter);
    if (s.AthleteModified) {
        if (prompter.question(MessageIcon::Warning, kWarningTitle,
                              QStringLiteral("Se han realizado modificaciones que afectan al fichero general de la "
                                             "aplicación, ¿Desea guardar los cambios?"),
                              Buttons::YesNo) == Answer::Yes)
            saveAthlete(s, prompter);
        else
            s.AthleteModified = false;
    }
    if (s.CampaignModified) {
        if (prompter.question(MessageIcon::Warning, kWarningTitle,
                              QStringLiteral("Se han realizado modificaciones que afectan al fichero de campaña, "
                                             "¿Desea guardar los cambios?"),
                              Buttons::YesNo) == Answer::Yes)
            saveCampaign(s, prompter);
        else
            s.CampaignModified = false;
    }
}

// Writes all three in a fixed order without asking.
void saveAll(ShellState& state, MessageSink& sink) {
    saveSettings(state.stores, sink);
    saveAthlete(state.stores, sink);
    saveCampaign(state.stores, sink);
}

QString badNameText(const QString& name) {
    return QStringLiteral("El nombre \"") + name +
           QStringLiteral("\" no se puede usar como nombre de fichero: no puede estar vacío, ser \".\" o \"..\", "
                          "ni contener barras ni caracteres de control.");
}

QString unstorableNameText(const QString& name) {
    return QStringLiteral("El nombre \"") + name +
           QStringLiteral("\" tiene caracteres que los ficheros del programa no pueden guardar: ") +
           charactersFilesCannotStore(name) +
           QStringLiteral("\nUse solo letras, números y signos del alfabeto occidental (como á, ñ o ü).");
}

// The first arg fills %1 with the byte count of the file name and the second fills %2 with the
// limit.
QString tooLongNameText(const QString& fileName) {
    return QStringLiteral("El nombre es demasiado largo: el fichero \"") + fileName +
           QStringLiteral("\" tendría %1 bytes, y el programa solo puede usar nombres de fichero de %2 bytes como "
                          "máximo.\nUse un nombre más corto.")
               .arg(fileNameBytes(fileName))
               .arg(kMaxFileNameBytes);
}

// Campaign names are checked in this order: usable, storable, then the built file name. When no
// campaign file name can be built, the message names the athlete base name, since that part is at
// fault.
std::optional<QString> campaignNameProblem(const QString& athleteFileName, const QString& campaignName) {
    if (!isSafeFileNamePart(campaignName)) return badNameText(campaignName);
    if (!charactersFilesCannotStore(campaignName).isEmpty()) return unstorableNameText(campaignName);
    const auto fileName = campaignFileName(athleteFileName, campaignName);
    if (!fileName) return badNameText(athleteBaseName(athleteFileName));
    if (fileNameBytes(*fileName) > kMaxFileNameBytes) return tooLongNameText(*fileName);
    return std::nullopt;
}

// Both the full name and its base must be usable. Then each campaign file name built from it must
// fit; campaigns for which no file name forms are skipped.
std::optional<QString> athleteFileNameProblem(const QString& athleteFileName, const QStringList& campaignNames) {
    if (!isSafeFileNamePart(athleteFileName) || !isSafeFileNamePart(athleteBaseName(athleteFileName)))
        return badNameText(athleteFileName);
    if (!charactersFilesCannotStore(athleteFileName).isEmpty()) return unstorableNameText(athleteFileName);
    if (fileNameBytes(athleteFileName) > kMaxFileNameBytes) return tooLongNameText(athleteFileName);
    for (const QString& campaign : campaignNames) {
        const auto fileName = campaignFileName(athleteFileName, campaign);
        if (fileName && fileNameBytes(*fileName) > kMaxFileNameBytes) return tooLongNameText(*fileName);
    }
    return std::nullopt;
}

// QFileInfo::path returns the folder without a trailing '/', except at the root, so one is added;
// the folder always ends in '/'.
ChosenFile splitChosenPath(const QString& path) {
    const QFileInfo info(normalizeStoredPath(path));
    QString folder = info.path();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return {folder, info.fileName()};
}

QString athleteFileNameFor(const QString& chosenName) {
    // The test ignores case: "juan.PRG" is kept, "juan" becomes "juan.Prg" and "juan.txt" becomes
    // "juan.txt.Prg".
    if (chosenName.endsWith(QStringLiteral(".prg"), Qt::CaseInsensitive)) return chosenName;
    return chosenName + QStringLiteral(".Prg");
}

// Unlike new and save-as, the chosen name is kept without adding an extension, and it is checked
// with no campaign names.
bool openAthleteFile(ShellState& state, const QString& path, MessageSink& sink) {
    Stores& s = state.stores;
    const ChosenFile f = splitChosenPath(path);
    if (!acceptAthleteFileName(f.name, {}, sink)) return false;
    s.settings.AthleteFileName = f.name;
    s.settings.DataFolder = f.folder;
    s.SettingsModified = true;
    // The old campaign's data is cleared before the new athlete file is read.
    clearCampaign(s.campaign, s.athlete);
    loadAthlete(s, sink);
    // The flags are cleared after loading, so the freshly read data counts as unchanged.
    s.AthleteModified = false;
    s.CampaignModified = false;
    // The newest campaign becomes current; when the list is empty this is 0.
    s.CurrentCampaign = static_cast<int>(s.athlete.campaigns.size());
    state.ImportPending = false;
    state.PendingCampaignLoad = true;
    return true;
}

bool newAthleteFile(ShellState& state, const QString& path, MessageSink& sink, const QDate& today) {
    Stores& s = state.stores;
    const ChosenFile f = splitChosenPath(path);
    const QString name = athleteFileNameFor(f.name);
    CampaignSummary entry;
    // The single campaign of the new file keeps the last campaign's name, or the default name when
    // there is none.
    entry.Name = s.athlete.campaigns.empty() ? state.DefaultCampaignName : s.athlete.campaigns.back().Name;
    // A name not usable in a file name is replaced by the year, padded to four digits: 2015 stays
    // "2015" and 987 gives "0987".
    if (!isSafeFileNamePart(entry.Name)) entry.Name = QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    // Checked against that campaign, so the campaign file name built from it also fits.
    if (!acceptAthleteFileName(name, {entry.Name}, sink)) return false;
    s.settings.AthleteFileName = name;
    s.settings.DataFolder = f.folder;
    Athlete& a = s.athlete;
    for (QString* text : {&a.FirstName, &a.Surnames, &a.Address, &a.PostalCode, &a.Town, &a.Province, &a.Country,
                          &a.Phone, &a.Email, &a.Club, &a.MemberNumber, &a.JoinDateText, &a.ClubPhones, &a.ClubTown,
                          &a.PhotoPath})
        text->clear();
    setFactoryBody(a);
    // Entries 1 through 10 of the personal bests are reset.
    for (int i = 1; i <= 10; ++i) a.PersonalBest[i] = YearAndTime{};
    a.campaigns = {entry};
    s.CurrentCampaign = 1;
    setTodayWeek(s.campaign, today);
    clearCampaign(s.campaign, s.athlete);
    // All three are marked so that every file gets written under the new name.
    s.AthleteModified = true;
    s.CampaignModified = true;
    s.SettingsModified = true;
    state.ImportPending = false;
    return true;
}

// Only the current campaign is kept, since it is the one written under the new name. With three
// campaigns and current 2, the list becomes the old second entry and current becomes 1.
bool saveAthleteAs(ShellState& state, const QString& path, MessageSink& sink) {
    Stores& s = state.stores;
    const ChosenFile f = splitChosenPath(path);
    const QString name = athleteFileNameFor(f.name);
    if (!acceptAthleteFileName(name, {currentCampaignName(s)}, sink)) return false;
    s.settings.AthleteFileName = name;
    s.settings.DataFolder = f.folder;
    // The current campaign, which is written under the new name, is the one kept.
    std::vector<CampaignSummary>& list = s.athlete.campaigns;
    if (!list.empty()) {
        // A current index out of range keeps the first campaign.
        const int keep = (s.CurrentCampaign >= 1 && s.CurrentCampaign <= static_cast<int>(list.size())) ? s.CurrentCampaign : 1;
        list = {list[static_cast<std::size_t>(keep - 1)]};
        s.CurrentCampaign = 1;
    }
    s.AthleteModified = true;
    s.CampaignModified = true;
    s.SettingsModified = true;
    return true;
}

CampaignChange newCampaign(ShellState& state, Prompter& prompter, const QDate& today) {
    Stores& s = state.stores;
    // Pending changes are settled before the campaign in memory is replaced.
    askToSaveChanges(state, prompter);
    const auto answer = prompter.input(kCampaignTitle, QStringLiteral("Introduzca un nombre de campaña: "), QString());
    if (!answer || answer->isEmpty()) return CampaignChange::None;
    if (const auto problem = campaignNameProblem(s.settings.AthleteFileName, *answer)) {
        prompter.message(MessageIcon::Warning, kWarningTitle, *problem);
        return CampaignChange::None;
    }
    // The count limit is checked after the name, so a bad name is reported first.
    if (static_cast<int>(s.athlete.campaigns.size()) >= kMaxCampaigns) {
        prompter.message(MessageIcon::Warning, kWarningTitle,
                         QStringLiteral("No se pueden crear más campañas en este fichero."));
        return CampaignChange::None;
    }
    const auto fileName = campaignFileName(s.settings.AthleteFileName, *answer);
    // When no file name forms, there is no existing file to check.
    if (fileName && QFileInfo::exists(joinPath(s.settings.DataFolder, *fileName)) &&
        !agreeToReplace(prompter, *fileName))
        return CampaignChange::None;
    // The new campaign's file is made first: when it cannot be, nothing changes.
    const Athlete athleteBefore = s.athlete;
    const Campaign campaignBefore = s.campaign;
    const int currentBefore = s.CurrentCampaign;
    const bool campaignMarkBefore = s.CampaignModified;
    CampaignSummary entry;
    entry.Name = *answer;
    s.athlete.campaigns.push_back(entry);
    s.CurrentCampaign = static_cast<int>(s.athlete.campaigns.size());
    setTodayWeek(s.campaign, today);
    clearCampaign(s.campaign, s.athlete);
    QString why;
    if (!writeCampaignFile(s, prompter, &why)) {
        // The path is taken before the restore, so the message names the new campaign's file.
        const QString path = campaignFilePath(s);
        s.athlete = athleteBefore;
        s.campaign = campaignBefore;
        s.CurrentCampaign = currentBefore;
        s.CampaignModified = campaignMarkBefore;
        prompter.message(MessageIcon::Error, kWarningTitle,
                         QStringLiteral("No se ha podido crear el fichero de la campaña\n") +
                             QDir::toNativeSeparators(path) + QStringLiteral("\n") + why +
                             QStringLiteral("\nLa campaña \"") + entry.Name + QStringLiteral("\" no se ha creado."));
        return CampaignChange::None;
    }
    // The campaign was just written, so it is unchanged; the athlete, which gained an entry, is
    // saved next.
    s.CampaignModified = false;
    state.ImportPending = false;
    s.AthleteModified = true;
    saveAthlete(s, prompter);
    state.PendingCampaignLoad = true;
    return CampaignChange::Changed;
}

CampaignChange deleteCampaign(ShellState& state, Prompter& prompter) {
    Stores& s = state.stores;
    std::vector<CampaignSummary>& list = s.athlete.campaigns;
    // With a single campaign nothing is deleted, so at least one entry always remains.
    if (list.size() < 2) {
        prompter.message(MessageIcon::Information, kWarningTitle,
                         QStringLiteral("No se puede borrar la campaña actual si solo existe una campaña"));
        return CampaignChange::None;
    }
    // The default button is Cancel; anything but Ok stops.
    if (prompter.question(MessageIcon::Warning, kWarningTitle,
                          QStringLiteral("Se necesita confirmación para borrar la campaña actual, ¿Desea borrar de "
                                         "todos modos?"),
                          Buttons::OkCancel, Answer::Cancel) != Answer::Ok)
        return CampaignChange::None;
    // Every file is written before the entry is removed.
    saveAll(state, prompter);
    const int current = s.CurrentCampaign;
    // Deleting campaign 2 of 3 leaves two entries, and current becomes 2, the former third one.
    if (current >= 1 && current <= static_cast<int>(list.size())) list.erase(list.begin() + (current - 1));
    s.CurrentCampaign = static_cast<int>(list.size());
    s.AthleteModified = true;
    saveAthlete(s, prompter);
    clearCampaign(s.campaign, s.athlete);
    // The cleared campaign is not marked as changed.
    s.CampaignModified = false;
    state.ImportPending = false;
    state.PendingCampaignLoad = true;
    return CampaignChange::Changed;
}

CampaignChange renameCampaign(ShellState& state, Prompter& prompter) {
    Stores& s = state.stores;
    // The athlete is saved first, so a failed rename leaves the saved data as it was.
    saveAthlete(s, prompter);
    CampaignSummary* entry = currentCampaignSummary(s);
    // Without a current entry, or with an unnamed one, there is nothing to rename.
    if (!entry || entry->Name.isEmpty()) return CampaignChange::None;
    const QString oldName = entry->Name;
    const auto answer =
        prompter.input(kCampaignTitle, QStringLiteral("Modifique el nombre de la campaña actual:"), oldName);
    if (!answer || answer->isEmpty()) return CampaignChange::None;
    const QString newName = *answer;
    if (const auto problem = campaignNameProblem(s.settings.AthleteFileName, newName)) {
        prompter.message(MessageIcon::Warning, kWarningTitle, *problem);
        return CampaignChange::None;
    }
    const auto oldFile = campaignFileName(s.settings.AthleteFileName, oldName);
    const auto newFile = campaignFileName(s.settings.AthleteFileName, newName);
    // campaignNameProblem has already refused names for which no file name forms, so newFile holds
    // a value here.
    const QString newPath = joinPath(s.settings.DataFolder, newFile.value_or(QString()));
    // When the old name builds no file name, oldPath stays empty and no file is moved.
    const QString oldPath = oldFile ? joinPath(s.settings.DataFolder, *oldFile) : QString();
    // Asks only when the name really changes and either its file exists or another campaign
    // already has that name.
    if (newName != oldName && (QFileInfo::exists(newPath) || otherCampaignNamed(s, newName, s.CurrentCampaign)) &&
        !agreeToReplace(prompter, newFile.value_or(QString())))
        return CampaignChange::None;
    // The file is moved only when the old one exists; otherwise only the entry is renamed.
    if (newName != oldName && !oldPath.isEmpty() && QFileInfo(oldPath).isFile()) {
        QString why;
        if (!moveCampaignFile(oldPath, newPath, why)) {
            prompter.message(MessageIcon::Error, kWarningTitle,
                             QStringLiteral("No se ha podido cambiar el nombre del fichero de la campaña \"") +
                                 oldName + QStringLiteral("\" a \"") + newName + QStringLiteral("\":\n") + why +
                                 QStringLiteral("\nLa campaña conserva su nombre."));
            return CampaignChange::None;
        }
    }
    // The entry changes only after the file move succeeded, so the name and the file stay matched.
    entry->Name = newName;
    s.AthleteModified = true;
    saveAthlete(s, prompter);
    return CampaignChange::Changed;
}

CampaignChange selectCampaign(ShellState& state, Prompter& prompter, int selectorItem) {
    Stores& s = state.stores;
    // The settings are saved without asking; the athlete and campaign are saved or discarded
    // together on one answer.
    saveSettings(s, prompter);
    if (s.AthleteModified || s.CampaignModified) {
        if (prompter.question(MessageIcon::Warning, kWarningTitle,
                              QStringLiteral("Se han realizado modificaciones, ¿Desea guardar los cambios?"),
                              Buttons::YesNo) == Answer::Yes) {
            saveAthlete(s, prompter);
            saveCampaign(s, prompter);
        } else {
            s.AthleteModified = false;
            s.CampaignModified = false;
        }
    }
    const int count = static_cast<int>(s.athlete.campaigns.size());
    if (count < 2) return CampaignChange::None;
    // The selector counts from the newest campaign: with four campaigns, item 0 picks 4 and item 3
    // picks 1, while item 4 gives 0 and is refused.
    const int chosen = count - selectorItem;
    if (chosen < 1 || chosen > count || chosen == s.CurrentCampaign) return CampaignChange::None;
    s.CurrentCampaign = chosen;
    clearCampaign(s.campaign, s.athlete);
    state.ImportPending = false;
    state.PendingCampaignLoad = true;
    return CampaignChange::Changed;
}

// Copies from the current paths into the folder and returns how many copies succeeded.
int copyDataFiles(const Stores& stores, const QString& folder) { return copyInto(currentDataFiles(stores), folder); }

int changeDataFolder(ShellState& state, const QString& folder, MessageSink& sink) {
    Stores& s = state.stores;
    // The paths are taken before DataFolder changes, so the copies come from the old folder.
    const DataFiles before = currentDataFiles(s);
    QString f = normalizeStoredPath(folder);
    // Like splitChosenPath, the stored folder always ends in '/'.
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    s.settings.DataFolder = f;
    s.SettingsModified = true;
    saveSettings(s, sink);
    // Returns the number of files copied into the new folder, between 0 and 3.
    return copyInto(before, f);
}

}  // namespace trondavel
