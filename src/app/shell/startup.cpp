#include "shell/startup.h"

#include <QApplication>

namespace trondavel {

int runProgram(QApplication& application) { return application.exec(); }

}  // namespace trondavel
