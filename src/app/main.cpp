#include <QApplication>

#include "shell/shell_style.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setStyle(new trondavel::ShellStyle);
    // The desktop entry that starts the program (its menu entry and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(TRONDAVEL_APP_ID));
    return trondavel::runProgram(application);
}
