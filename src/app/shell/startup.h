#pragma once
// The program's start: program folder, single-instance lock, stores, first window;
// and the ways from the cover screen into the program or out of it.
class QApplication;
class QString;

namespace trondavel {

class Principal;

// Runs the program until one of its exits ends it; returns the exit code.
int runProgram(QApplication& application);

// The folder the program works in for this executable (see chooseProgramFolder),
// seeded with the shipped files when it is not the executable's own.
QString prepareProgramFolder(const QString& executableFolder);

// Creates and shows the main window (it loads the campaign on its first tick).
Principal* showMainWindow();
// "Entrar al programa" of the cover screen: finishes a first start, then shows the
// main window.
Principal* enterFromCover();
// "Salir del programa" of the cover screen: ends without saving anything.
void quitFromCover();

}  // namespace trondavel
