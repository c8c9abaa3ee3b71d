// Registers the printed plans, the chosen-week window, the competition sheet,
// the reports and the help pages with the main window and the other windows.
#include <QApplication>
#include <QPointer>

#include "printing/help_topics.h"
#include "printing/print_jobs.h"
#include "printing/print_week_window.h"
#include "printing/text_viewer.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

namespace trondavel {

namespace {

QPointer<PrintWeekWindow>& printWeekWindow() {
    static QPointer<PrintWeekWindow> window;
    return window;
}

void registerPrintingWindows(WindowRegistry& registry) {
    struct MenuPrint {
        const QString& entry;
        PlanSide side;
        std::vector<PlanWeek> (*weeks)(const Campaign&);
    };
    const MenuPrint prints[] = {
        {entry::ImprimirProgramadoSemana, PlanSide::Programmed, currentWeekPrint},
        {entry::ImprimirProgramadoMesociclo, PlanSide::Programmed, currentMesocyclePrint},
        {entry::ImprimirProgramadoCampana, PlanSide::Programmed, [](const Campaign&) { return campaignPrint(); }},
        {entry::ImprimirRealizadoSemana, PlanSide::Realized, currentWeekPrint},
        {entry::ImprimirRealizadoMesociclo, PlanSide::Realized, currentMesocyclePrint},
        {entry::ImprimirRealizadoCampana, PlanSide::Realized, [](const Campaign&) { return campaignPrint(); }},
    };
    for (const MenuPrint& p : prints) {
        const PlanSide side = p.side;
        const auto weeks = p.weeks;
        registry.registerOpener(p.entry, [side, weeks] {
            printWeeks(app().mainWindow, side, WeekTitleStyle::Menu, weeks(app().stores.campaign));
        });
    }
    registry.registerOpener(entry::ImprimirCualquierSemana, [] {
        QPointer<PrintWeekWindow>& window = printWeekWindow();
        if (!window) {
            window = new PrintWeekWindow(app().mainWindow);
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
    registry.registerOpener(entry::ImprimirSemanaEditor, [] {
        printWeeks(QApplication::activeWindow(), app().editor.ActiveSide, WeekTitleStyle::Chosen,
                   currentWeekPrint(app().stores.campaign));
    });
    registry.registerOpener(entry::ImprimirCompeticiones, [] { printCompetitions(QApplication::activeWindow()); });

    registry.registerOpener(entry::NotasEntrenamiento, [] { openReport(ViewerReport::Notes); });
    registry.registerOpener(entry::VerRecorridos, [] { openReport(ViewerReport::Routes); });
    registry.registerOpener(entry::VerCircuitos, [] { openReport(ViewerReport::Circuits); });
    registry.registerOpener(entry::Contenido, [] { openHelpTopic(static_cast<int>(HelpTopic::Ayuda)); });
    for (int topic = 0; topic < kHelpTopicCount; ++topic)
        registry.registerOpener(entry::helpTopic(topic), [topic] { openHelpTopic(topic); });

    registry.onCampaignClosing([] {
        if (PrintWeekWindow* window = printWeekWindow()) window->close();
    });
    registry.onBeforeExit([] { delete printWeekWindow().data(); });
}

}  // namespace

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerPrintingWindows)
