#include <QApplication>

#include "shell/startup.h"

int main(int argc, char** argv) {
    trondavel::noteProgramStart();
    QApplication application(argc, argv);
    return trondavel::runProgram(application);
}
