// Registers the athlete's windows with the main window: the pace table, the
// progressive test, the pace calculator and the record card.
#include "athlete/athlete_windows.h"

#include <QApplication>
#include <QPointer>

#include "athlete/pace_calculator_dialog.h"
#include "athlete/pace_table_dialog.h"
#include "athlete/record_card_window.h"
#include "athlete/test_window.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

namespace trondavel {

namespace {

QPointer<RecordCardWindow>& cardHolder() {
    static QPointer<RecordCardWindow> card;
    return card;
}

void registerAthleteWindows(WindowRegistry& registry) {
    registry.registerOpener(entry::Ritmos, [] {
        PaceTableDialog dialog(app().stores, app().mainWindow);
        dialog.exec();
    });
    registry.registerOpener(entry::TestProgresivo, [] {
        TestWindow window(app().stores, app().mainWindow);
        window.exec();
    });
    registry.registerOpener(entry::CalculoRitmos, [] {
        PaceCalculatorDialog dialog(app().mainWindow);
        dialog.exec();
    });
    registry.registerOpener(entry::DatosAtleta, [] { openRecordCard(); });
    // A card left open while another athlete file was opened belongs to the
    // athlete that was closed: it goes away without writing into the new one.
    registry.onCampaignLoaded([] {
        RecordCardWindow* card = recordCard();
        if (card && card->athleteFile() != app().stores.settings.AthleteFileName) card->abandon();
    });
    // The sex ticked on an open card is applied when the card closes: leaving the
    // program with saving closes it first, so that the tick is saved.
    registry.onExitSaving([] {
        if (RecordCardWindow* card = recordCard()) card->close();
    });
    registry.onBeforeExit([] { delete cardHolder().data(); });
}

}  // namespace

RecordCardWindow* recordCard() { return cardHolder().data(); }

RecordCardWindow* openRecordCard() {
    QPointer<RecordCardWindow>& card = cardHolder();
    // Asked for from a modal window (the assistant, the configuration panel): a
    // modeless card would be blocked by it, so the card is modal over it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !card) {
        RecordCardWindow over(app().stores, modal);
        card = &over;
        over.exec();
        return nullptr;
    }
    if (!card) {
        card = new RecordCardWindow(app().stores, app().mainWindow);
        card->setAttribute(Qt::WA_DeleteOnClose);
    }
    card->show();
    card->raise();
    card->activateWindow();
    return card.data();
}

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerAthleteWindows)
