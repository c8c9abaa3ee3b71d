// Registers the competition register, the training progress window and the
// best-marks window with the main window.
#include <QPointer>

#include "competitions/best_marks_window.h"
#include "competitions/competitions_window.h"
#include "competitions/training_progress_window.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

namespace trondavel {

namespace {

QPointer<TrainingProgressWindow>& progressHolder() {
    static QPointer<TrainingProgressWindow> window;
    return window;
}

QPointer<BestMarksWindow>& marksHolder() {
    static QPointer<BestMarksWindow> window;
    return window;
}

template <class W>
void bringUp(W* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

void closeModeless() {
    if (BestMarksWindow* w = marksHolder().data()) w->close();
    if (TrainingProgressWindow* w = progressHolder().data()) w->close();
}

void registerCompetitionWindows(WindowRegistry& registry) {
    registry.registerOpener(entry::Competiciones, [] {
        CompetitionsWindow window(app(), app().mainWindow);
        window.exec();
    });
    registry.registerOpener(entry::Progresos, [] {
        QPointer<TrainingProgressWindow>& w = progressHolder();
        if (!w)
            w = new TrainingProgressWindow(app(), app().mainWindow);
        else
            w->load();  // what the campaign holds now
        bringUp(w.data());
    });
    registry.registerOpener(entry::MisMarcas, [] {
        QPointer<BestMarksWindow>& w = marksHolder();
        if (!w) w = new BestMarksWindow(app(), app().mainWindow);
        bringUp(w.data());
    });
    // Both show the open campaign or athlete: they close before another one loads
    // from the campaign list, and show what came in when another athlete file or
    // a new campaign was loaded while they stood open.
    registry.onCampaignClosing(closeModeless);
    registry.onCampaignLoaded([] {
        if (BestMarksWindow* w = marksHolder().data()) w->load();
        if (TrainingProgressWindow* w = progressHolder().data()) w->load();
    });
    registry.onBeforeExit([] {
        closeModeless();
        delete marksHolder().data();
        delete progressHolder().data();
    });
}

}  // namespace

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerCompetitionWindows)
