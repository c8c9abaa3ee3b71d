#pragma once
// The program's start: program folder, single-instance lock, stores, first window.
class QApplication;

namespace trondavel {

// Runs the program until one of its exits ends it; returns the exit code.
int runProgram(QApplication& application);

}  // namespace trondavel
