#pragma once
// The program's start, the first start, the deferred campaign load and the exits,
// over the stores and what the user is asked.
#include <QDate>
#include <QString>
#include <QStringList>

#include "shell/prompts.h"
#include "shell/shell_state.h"
#include "storage/files.h"

namespace trondavel {

// ------------------------------------------------------------ program folder

// The folder the program works in: the executable's folder when it can be written
// (a portable install), else the per-user folder. Ends with '/'.
QString chooseProgramFolder(const QString& executableFolder, bool executableFolderWritable,
                            const QString& perUserFolder);
// A copy installed into the system (`cmake --install`, the Debian package) has
// this file beside its executable. Such a copy never keeps data in its own folder,
// not even when that folder can be written (as it can by root), so that removing
// it leaves nothing behind.
QString installedCopyMarker();  // "Instalado.txt"
bool isInstalledCopy(const QString& executableFolder);
// Copies the shipped files (tips file, "Imagen", "Ayuda", ...) of the executable's
// folder into the program folder, never replacing a file that is already there.
// Returns the number of files copied.
int seedProgramFolder(const QString& executableFolder, const QString& programFolder);
// Names of the files and folders of the executable's folder that are shipped data.
QStringList shippedEntries();

// ------------------------------------------------------------ start

enum class FirstWindow { Cover, Main };

// Loads the tips, the settings and the athlete of the program folder and says which
// window comes first. A new installation gets the athlete's default values, the
// athlete file "Atleta.Prg" and the current year as default campaign name.
FirstWindow startProgram(ShellState& state, Tips& tips, const QString& programFolder, MessageSink& sink,
                         const QDate& today);

// Leaving the cover screen with "Entrar al programa": on the first start, creates
// the first campaign (named DefaultCampaignName) and writes the three files.
void enterProgram(ShellState& state, MessageSink& sink, const QDate& today);

// The main window has been loaded: the settings are written once, the newest
// campaign becomes current and its load is pending. The window does the two in
// turn: mainWindowOpened while it is built, saveSettingsOfLoadedWindow once it is
// on the screen (nobody waits for that write).
void mainWindowLoaded(ShellState& state, MessageSink& sink);
void mainWindowOpened(ShellState& state);
void saveSettingsOfLoadedWindow(ShellState& state, MessageSink& sink);

// The deferred campaign load of the main window's timer; clears the pending flag.
// Returns false when the campaign file was not found (already reported).
bool loadPendingCampaign(ShellState& state, MessageSink& sink, const QDate& today);

// ------------------------------------------------------------ backups and exits

// Copies the files of the marked stores into the folder "Copia" of the program
// folder ("Datos.seg", "<base>.Seg", "<base> <campaign>.Seg"), from where the files
// really are. Errors are ignored. Returns the number of copies made.
int makeBackupCopies(const Stores& stores);

// "Salir y guardar": backups, then the saves. Returns true when the program may
// end; false when a save failed (reported; the marks of what was not written stay).
bool exitWithSaving(ShellState& state, Prompter& prompter);

// "Salir sin guardar": the settings are written; a changed athlete or campaign is
// thrown away only after the user agrees. Returns true when the program may end.
bool exitWithoutSaving(ShellState& state, Prompter& prompter);

}  // namespace trondavel
