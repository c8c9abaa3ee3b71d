/*
 * Starts the program. It picks and locks the program folder, loads the stored state, registers the
 * windows and shows the cover or the main window, then runs the event loop until quit. The lock
 * lives on runProgram's stack, so it is held for the whole run. When the benchmark variable is
 * set, the cover is skipped and a timer ends the program once the campaign is loaded.
 */
#include "shell/startup.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/lifecycle.h"
#include "shell/principal.h"
#include "shell/startup_report.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"

#if __has_include("shell/cover_screen.h")
#include "shell/cover_screen.h"
#define TRONDAVEL_HAS_COVER 1
#endif

namespace trondavel {

namespace {

// Probes by creating a temporary file there. The QTemporaryFile removes it again when it goes out
// of scope.
bool folderWritable(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".trondavel-XXXXXX")));
    return probe.open();
}

// Start-up measurement for benchmarks/startup.sh: when the variable is set, the
// program reports when the main window's first pixels reached the screen and when
// the campaign was loaded and the work after it done, then ends without saving.
bool startupBenchmark() { return qEnvironmentVariableIsSet("TRONDAVEL_STARTUP_BENCHMARK"); }

// Polls every 5 ms until no campaign load is pending, the window is visible and its idle work is
// done. Then it prints the mark and exits with code 0. The timer is a child of the window, so it
// is deleted with it.
void reportAndQuitWhenLoaded(Principal* window) {
    if (!startupBenchmark()) return;
    reportFirstPixels(window);
    auto* poll = new QTimer(window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        if (app().PendingCampaignLoad || !window->isVisible() || !window->idleWorkDone()) return;
        poll->stop();
        printStartupMark("campaign_loaded_ns");
        QCoreApplication::exit(0);
    });
    poll->start();
}

}  // namespace

// An installed copy, or a folder that cannot be written, gets a per-user location, which is then
// seeded from the executable folder. Otherwise chooseProgramFolder may keep the executable folder.
QString prepareProgramFolder(const QString& executableFolder) {
    const bool writable = !isInstalledCopy(executableFolder) && folderWritable(executableFolder);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = chooseProgramFolder(executableFolder, writable, perUser);
    if (!writable) seedProgramFolder(executableFolder, folder);
    return folder;
}

// The window deletes itself on close. Since quitting on the last window closed is turned off,
// closing it does not by itself end the event loop.
Principal* showMainWindow() {
    auto* window = new Principal;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    reportAndQuitWhenLoaded(window);
    return window;
}

Principal* enterFromCover() {
    enterProgram(app(), dialogs(), QDate::currentDate());
    return showMainWindow();
}

// The windows get their exit call before the event loop is asked to quit.
void quitFromCover() {
    app().windows.beforeExit();
    QCoreApplication::quit();
}

int runProgram(QApplication& application) {
    QCoreApplication::setApplicationName(QStringLiteral("Trondavel"));
    application.setQuitOnLastWindowClosed(false);

    const QString folder = prepareProgramFolder(QCoreApplication::applicationDirPath());
    QDir().mkpath(folder);
    // Two programs writing the same files would lose one another's changes.
    QLockFile lock(joinPath(folder, QStringLiteral("Trondavel.lock")));
    lock.setStaleLockTime(0);
    // tryLock(0) fails at once instead of waiting while another program holds the lock. Start-up
    // stops with exit code 1 before any state is loaded.
    if (!lock.tryLock(0)) {
        dialogs().message(MessageIcon::Warning, kWarningTitle,
                          QStringLiteral("Trondavel ya está abierto con la carpeta de programa\n") + folder +
                              QStringLiteral("\n\nUse la ventana que ya está abierta: dos programas abiertos a la "
                                             "vez sobre los mismos ficheros perderían datos."));
        return 1;
    }
    // From here on, relative paths resolve inside the program folder.
    QDir::setCurrent(folder);

    const FirstWindow first = startProgram(app(), app().tips, folder, dialogs(), QDate::currentDate());
    registerAllWindows(app().windows);
#ifdef TRONDAVEL_HAS_COVER
    registerCoverWindows();
#endif
    // With the benchmark set, the cover is never shown. A first start that is not yet done goes
    // straight through enterFromCover, so nothing waits for a click.
    if (startupBenchmark()) {
        if (first == FirstWindow::Main || app().stores.settings.FirstStartDone != 0)
            showMainWindow();
        else
            enterFromCover();
    } else if (first == FirstWindow::Main) {
        showMainWindow();
    } else {
#ifdef TRONDAVEL_HAS_COVER
        auto* cover = new CoverScreen;
        cover->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(cover, &CoverScreen::enterRequested, cover, [] { enterFromCover(); });
        QObject::connect(cover, &CoverScreen::exitRequested, cover, [] { quitFromCover(); });
        cover->show();
#else
        enterFromCover();
#endif
    }
    // When the loop ends, the window registry is cleared, then the lock is released as runProgram
    // returns.
    const int code = application.exec();
    app().windows.clear();
    return code;
}

}  // namespace trondavel
