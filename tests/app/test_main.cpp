// Window tests run offscreen with a QApplication; a question or file dialog that a
// test did not script fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "shell/dialog_service.h"

int main(int argc, char** argv) {
    bool listOnly = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listOnly = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (listOnly) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    trondavel::ScriptedDialogService::setUnscriptedHandler(
        [](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
