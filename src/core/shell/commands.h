#pragma once
// The file and campaign commands of the main window. The file and folder dialogs
// are the window's business; these operations take the chosen path and ask the
// rest through the prompter.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "shell/prompts.h"
#include "shell/shell_state.h"

namespace trondavel {

// Asked before another athlete file or campaign replaces the open one: the
// settings are written; a changed athlete and a changed campaign are written or
// dropped as the user says.
void askToSaveChanges(ShellState& state, Prompter& prompter);
// "Guardar": writes each store that is marked changed.
void saveAll(ShellState& state, MessageSink& sink);

// The message shown when a typed name cannot become part of a file name.
QString badNameText(const QString& name);
// The message for a name with characters that the files cannot store.
QString unstorableNameText(const QString& name);

// Why a typed campaign name cannot be used (the message), or nothing when it can:
// it must make a safe file name "<athlete base> <name>.Cmp" of at most
// kMaxFileNameBytes, and the files must be able to store it, or the campaign would
// not be found again after it has been written.
std::optional<QString> campaignNameProblem(const QString& athleteFileName, const QString& campaignName);
// The same for an athlete file name, with the campaigns whose files it will name.
std::optional<QString> athleteFileNameProblem(const QString& athleteFileName, const QStringList& campaignNames);

// Splits a chosen path into its folder (ending with '/') and file name.
struct ChosenFile {
    QString folder;
    QString name;
};
ChosenFile splitChosenPath(const QString& path);
// An athlete file name ends with ".Prg" (added when the user typed another ending).
QString athleteFileNameFor(const QString& chosenName);

// "Abrir": the chosen athlete file becomes the open one; its newest campaign loads
// on the next tick. False (with a message) when the name cannot be used.
bool openAthleteFile(ShellState& state, const QString& path, MessageSink& sink);
// "Nuevo": a new athlete file with one campaign, written at the next save point.
bool newAthleteFile(ShellState& state, const QString& path, MessageSink& sink, const QDate& today);
// "Guardar como ..": the athlete and its current campaign under a new file name,
// written at the next save point.
bool saveAthleteAs(ShellState& state, const QString& path, MessageSink& sink);

enum class CampaignChange { None, Changed };
// "Iniciar nueva campaña": save questions, name, new campaign written and pending.
CampaignChange newCampaign(ShellState& state, Prompter& prompter, const QDate& today);
// "Borrar campaña actual": the newest remaining campaign becomes current and pending.
CampaignChange deleteCampaign(ShellState& state, Prompter& prompter);
// "Nombre de campaña": renames the current campaign and its file.
CampaignChange renameCampaign(ShellState& state, Prompter& prompter);
// A pick in the campaign selector (item 0 = newest). Changed: the campaign was
// cleared and the chosen one is pending.
CampaignChange selectCampaign(ShellState& state, Prompter& prompter, int selectorItem);

// "Crear copia de seguridad": copies "Datos.dat", the athlete file and the current
// campaign file into the folder, replacing files of the same name. Errors are
// ignored; returns the number of files copied.
int copyDataFiles(const Stores& stores, const QString& folder);
// "Ruta ficheros": the data folder becomes the chosen folder, the settings are
// written and the data files are copied there from where they were.
int changeDataFolder(ShellState& state, const QString& folder, MessageSink& sink);

}  // namespace trondavel
