// The main window's entries for recorded runs, plan exports and the campaign's
// first Monday: what they ask, what they change and what the user sees.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include "exchange/plan_calendar.h"
#include "model/plan_index.h"
#include "plan/plan_grid.h"
#include "plan/week_editor.h"
#include "../core/run_files.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/principal.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"
#include "widgets/date_dialog.h"

using namespace trondavel;

namespace {

// Short alias for the realized side, used to index campaign units and slot texts.
constexpr PlanSide R = PlanSide::Realized;

// Fixture that starts and enters the program in a temporary folder with a scripted dialog service,
// and writes four run files to import.
class ExchangeCommands : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService script;

    // Absolute path of a file inside the temporary folder.
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // An encoded empty Tips set is saved as Sugerencias.dat in the folder before the program
        // is started there.
        ASSERT_TRUE(saveWholeFile(file("Sugerencias.dat"), encodeTips(Tips{})));
        resetApp();
        setDialogs(&script);
        // A fixed date keeps the setup independent of the day the tests run; the program is
        // expected to open on the cover first.
        ASSERT_EQ(startProgram(app(), app().tips, dir.path(), script, QDate(2025, 10, 1)), FirstWindow::Cover);
        enterProgram(app(), script, QDate(2025, 10, 1));
        ASSERT_EQ(currentCampaignName(app().stores), QStringLiteral("2025"));
        // Cleared so commands that wait for the campaign load are not held back.
        app().PendingCampaignLoad = false;
        // Registering every window lets the tests open entries such as ImportarCarreras by name.
        registerAllWindows(app().windows);

        // Both GPX runs fall on Monday 1 September 2025 (times carry +02:00), one in the morning
        // and one in the evening.
        saveWholeFile(file("lunes.gpx"), runs::gpx({{"2025-09-01T08:30:00+02:00", 40.0, -3.7, 150},
                                                     {"2025-09-01T09:12:00+02:00", 40.09, -3.7, 170}}));
        saveWholeFile(file("lunes-tarde.gpx"), runs::gpx({{"2025-09-01T18:00:00+02:00", 40.0, -3.7, 0},
                                                           {"2025-09-01T18:30:00+02:00", 40.054, -3.7, 0}}));
        const auto start = runs::fitTime(2025, 9, 1, 5, 0, 0);
        // FIT file built from raw definition and data messages, with its times derived from start.
        // The comment in the import test expects its run before the 08:30 GPX run on the same
        // morning.
        runs::FitBuilder fit;
        fit.define(0, fit::Session, {{2, 4, runs::kUint32}, {8, 4, runs::kUint32}, {9, 4, runs::kUint32}});
        fit.data(0, {start, 1500000, 500000});
        fit.define(1, fit::Activity, {{253, 4, runs::kUint32}, {5, 4, runs::kUint32}});
        fit.data(1, {start + 1500, start + 1500 + 7200});
        saveWholeFile(file("temprano.fit"), fit.file());
        // An XML document that is never closed; the import must skip it with a message instead of
        // failing.
        saveWholeFile(file("roto.tcx"), "<TrainingCenterDatabase><Activities>");
    }
    void TearDown() override {
        EXPECT_TRUE(script.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    QString lastMessage() const { return script.messages().empty() ? QString() : script.messages().back().text; }
};

}  // namespace

TEST_F(ExchangeCommands, ImportAsksTheFirstMondayOnceAndTheWeekEditorShowsTheRuns) {
    WeekEditor editor(app());
    editor.show();
    editor.activateEditor();
    // The grid found by object name Grid2 is the one whose cells are compared with the realized
    // side below.
    auto* realized = editor.findChild<PlanGrid*>(QStringLiteral("Grid2"));
    ASSERT_NE(realized, nullptr);

    // The answer is a Wednesday; what gets stored is the Monday of its week, 1 September, as
    // checked below.
    script.pickDate(QDate(2025, 9, 3));  // a Wednesday: its week's Monday is kept
    script.chooseMany({file("lunes.gpx"), file("lunes-tarde.gpx"), file("temprano.fit"), file("roto.tcx")});
    ASSERT_TRUE(app().windows.open(entry::ImportarCarreras));

    EXPECT_EQ(storedStartMonday(dir.path(), QStringLiteral("Atleta 2025")), QDate(2025, 9, 1));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Importar carreras"));
    // Three files imported and one skipped. The message starts with the counts and then gives a
    // line for each skipped file.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("3 carreras importadas, 1 omitida:\n"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("roto.tcx: omitida: el XML está mal formado")));
    // The campaign is marked as holding unsaved changes.
    EXPECT_TRUE(app().stores.CampaignModified);

    // Monday morning: the run of 07:00 at the watch before the one of 08:30.
    const auto& runs = app().stores.campaign.units[R].continuous;
    ASSERT_EQ(runs.count(), 3);
    QStringList mondayMorning;
    // Reads slots 1 to 5 at the first position. The earlier run takes slot 1 and the later one
    // slot 2. The evening run is at the position whose last argument is 2.
    for (int slot = 1; slot <= 5; ++slot)
        mondayMorning << app().stores.campaign.slotText(R, planPosition(1, 1, slot, 1));
    EXPECT_TRUE(mondayMorning[0].endsWith(QStringLiteral("Importado de temprano.fit"))) << mondayMorning[0].toStdString();
    EXPECT_TRUE(mondayMorning[1].endsWith(QStringLiteral("Importado de lunes.gpx"))) << mondayMorning[1].toStdString();
    EXPECT_TRUE(app().stores.campaign.slotText(R, planPosition(1, 1, 1, 2)).endsWith(QStringLiteral("lunes-tarde.gpx")));
    // The grid of week 1 shows what the plan holds.
    app().stores.campaign.CurrentMesocycle = 1;
    app().stores.campaign.CurrentWeek = 1;
    editor.storesReloaded();
    EXPECT_TRUE(realized->cellText(1, 1).startsWith(QStringLiteral("Continua"))) << realized->cellText(1, 1).toStdString();
    int shown = 0;
    // Counts non-empty cells in rows 1 to 2 and columns 1 to 5; the three imported runs fill
    // exactly three cells.
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 5; ++column) shown += realized->cellText(row, column).isEmpty() ? 0 : 1;
    EXPECT_EQ(shown, 3);

    // The next import does not ask for the Monday again; the same runs are not doubled.
    script.chooseMany({file("lunes.gpx")});
    ASSERT_TRUE(app().windows.open(entry::ImportarCarreras));
    // chooseDate was called once over both imports, because the stored Monday is reused.
    EXPECT_EQ(script.count(QStringLiteral("chooseDate")), 1);
    // A file already imported is skipped by name, and the run count stays at 3.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("0 carreras importadas, 1 omitida:\nlunes.gpx: omitida: ya está importada")))
        << lastMessage().toStdString();
    EXPECT_EQ(runs.count(), 3);
}

TEST_F(ExchangeCommands, CancellingTheMondayOrTheFilesChangesNothing) {
    // A copy of the campaign to compare with after the cancelled import.
    const Campaign before = app().stores.campaign;
    // Cancelling the Monday ends the import before the file dialog: no openFiles call and no
    // Monday stored.
    script.pickDate(std::nullopt);
    ASSERT_TRUE(app().windows.open(entry::ImportarCarreras));
    EXPECT_EQ(script.count(QStringLiteral("openFiles")), 0);
    EXPECT_FALSE(storedStartMonday(dir.path(), QStringLiteral("Atleta 2025")));

    script.pickDate(QDate(2025, 9, 1));
    // The second attempt gets a Monday but cancels the file choice. The campaign is unchanged and
    // no message is shown.
    script.choose(std::nullopt);
    ASSERT_TRUE(app().windows.open(entry::ImportarCarreras));
    EXPECT_EQ(app().stores.campaign, before);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(ExchangeCommands, ExportsWriteTheChosenFileOfTheChosenSide) {
    // With a Monday already stored, import asks no date, so only the file list is scripted.
    ASSERT_TRUE(storeStartMonday(dir.path(), QStringLiteral("Atleta 2025"), QDate(2025, 9, 1)));
    script.chooseMany({file("lunes.gpx")});
    ASSERT_TRUE(app().windows.open(entry::ImportarCarreras));

    script.choose(file("realizado.ics"));
    ASSERT_TRUE(app().windows.open(entry::ExportarCalendarioRealizados));
    // value_or gives empty text when the file is missing, so the checks fail instead of the test
    // crashing.
    const QString ics = QString::fromUtf8(readWholeFile(file("realizado.ics")).value_or(QByteArray()));
    EXPECT_TRUE(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
    // The run of 1 September is written as an all-day event on that date.
    EXPECT_TRUE(ics.contains(QStringLiteral("DTSTART;VALUE=DATE:20250901\r\n")));
    EXPECT_TRUE(ics.contains(QStringLiteral("Importado de lunes.gpx")));

    script.choose(file("programado.csv"));
    ASSERT_TRUE(app().windows.open(entry::ExportarHojaProgramados));
    // The programmed side holds nothing, so the sheet is only a UTF-8 byte order mark plus the
    // header line ending in CRLF.
    EXPECT_EQ(readWholeFile(file("programado.csv")).value_or(QByteArray()),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("Fecha,Sesión,Carga,Tipo,Texto,Km,TRIMPS,Nivel,Nota\r\n").toUtf8());
    EXPECT_EQ(script.calls()[script.calls().size() - 1].title, QStringLiteral("Exportar hoja de cálculo programado"));

    // The folder no-existe is never created, so writing fails and the message names the full path.
    script.choose(file("no-existe/plan.csv"));
    ASSERT_TRUE(app().windows.open(entry::ExportarHojaRealizados));
    EXPECT_EQ(lastMessage(), QStringLiteral("No se puede escribir el fichero ") + file("no-existe/plan.csv"));
}

TEST_F(ExchangeCommands, FirstMondayEntryAsksEvenWhenOneIsKept) {
    ASSERT_TRUE(storeStartMonday(dir.path(), QStringLiteral("Atleta 2025"), QDate(2025, 9, 1)));
    // 14 September 2025 is a Sunday. It is stored as Monday 8 September, the start of its week,
    // not the following Monday 15.
    script.pickDate(QDate(2025, 9, 14));  // a Sunday
    ASSERT_TRUE(app().windows.open(entry::FechaInicioCampana));
    EXPECT_EQ(storedStartMonday(dir.path(), QStringLiteral("Atleta 2025")), QDate(2025, 9, 8));
    // The question names the campaign between « and ».
    EXPECT_TRUE(script.calls().back().text.contains(QStringLiteral("«2025»")));
}

TEST_F(ExchangeCommands, MainWindowOffersTheEntriesWithTheirAccessKeys) {
    Principal window;
    window.timerTick();
    const std::pair<QString, const char*> entries[] = {
        {entry::ImportarCarreras, "Importar ca&rreras (GPX, TCX, FIT) ..."},
        {entry::ExportarCalendarioProgramados, "&Programados"},
        {entry::ExportarCalendarioRealizados, "&Realizados"},
        {entry::ExportarHojaProgramados, "&Programados"},
        {entry::ExportarHojaRealizados, "&Realizados"},
        {entry::FechaInicioCampana, "&Fecha de inicio de la campaña ..."},
    };
    // Each action is found by an object name equal to its entry name.
    for (const auto& [name, caption] : entries) {
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_EQ(a->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(a->isEnabled()) << name.toStdString();
    }
    // Access keys of the file menu's own entries stay distinct from the new ones.
    QStringList keys;
    // Collects the lower-case letter after the first & of each file menu action. r, l, h and f
    // must each appear exactly once, so the access keys do not collide.
    for (QAction* a : window.findChild<QMenu*>(QStringLiteral("MenúArchivo"))->actions()) {
        const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
        if (amp >= 0) keys << a->text().mid(amp + 1, 1).toLower();
    }
    for (const char* key : {"r", "l", "h", "f"}) EXPECT_EQ(keys.count(QString::fromLatin1(key)), 1) << key;
}

TEST(DateDialog, ShowsTheProposedDateAndGivesTheChosenOne) {
    DateDialog dialog(QStringLiteral("Inicio de la campaña"), QStringLiteral("Lunes:"), QDate(2025, 9, 1));
    // The dialog and its date field carry fixed object names, FrmFecha and TextFecha.
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FrmFecha"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Inicio de la campaña"));
    auto* edit = dialog.findChild<QDateEdit*>(QStringLiteral("TextFecha"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->date(), QDate(2025, 9, 1));
    EXPECT_TRUE(edit->calendarPopup());
    edit->setDate(QDate(2026, 2, 2));
    EXPECT_EQ(dialog.date(), QDate(2026, 2, 2));
}
