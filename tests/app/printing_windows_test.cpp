// Printing as a user does it: the printer dialog with its checks, plans and the
// competition sheet printed into PDF files (read back with pdftotext), the
// chosen-week window, the text viewer's reports and help pages, and the help and
// report buttons of the other windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "model/plan_index.h"
#include "model/timevalue.h"
#include "plan/week_editor.h"
#include "printing/help_topics.h"
#include "printing/print_week_window.h"
#include "printing/printer_dialog.h"
#include "printing/rtf.h"
#include "printing/text_viewer.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "units/athlete_lists.h"
#include "units/continuous_dialog.h"
#include "units/fartlek_dialog.h"
#include "units/hills_dialog.h"
#include "units/intervals_dialog.h"
#include "units/modular_dialog.h"
#include "units/progressive_dialog.h"
#include "units/strength_dialog.h"

using namespace trondavel;

namespace {

// Short names for the two plan sides, used as the first index in slotText, WeekNote and units and
// as the editor's active side.
constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Text of a PDF file as pdftotext reads it.
QString pdfText(const QString& path, const QStringList& options = {}) {
    // pdftotext is looked up on the PATH; if it is missing, the test records a non-fatal failure
    // and goes on with an empty result. Options go before the file, and "-" as the output name
    // sends the text to standard output, which is read back as UTF-8 after waiting up to 30
    // seconds.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess p;
    p.start(tool, QStringList(options) << path << QStringLiteral("-"));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Pages:" and "Page size:" of pdfinfo.
QString pdfInfo(const QString& path) {
    // If pdfinfo is not on the PATH, the program name is empty, the process never starts and the
    // output is empty, so the callers' "Pages:" or "Page size:" matches fail instead of crashing.
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds a descendant by object name at any depth. A missing child records a failure naming it but
// still returns nullptr, so the caller's next use of the pointer will crash the test.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Each test starts from a reset application with a scripted dialog service and a fresh temporary
// folder. It sets a known athlete and a 2026 campaign whose current week is week 2 of mesocycle 5,
// which the printed headings such as "SEMANA 2- Mesociclo 5" and the chosen-week defaults rely on.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that nothing set below is wiped and no state from an earlier
        // test remains.
        resetApp();
        setDialogs(&dialogs_);
        // An ASSERT in SetUp stops the test before it runs if the temporary folder could not be
        // created.
        ASSERT_TRUE(folder_.isValid());
        Stores& s = app().stores;
        // The program folder takes a trailing slash and the data folder does not; both point into
        // the temporary folder, where the help tests write their pages.
        s.ProgramFolder = folder_.path() + QLatin1Char('/');
        s.settings.DataFolder = folder_.path();
        s.athlete.FirstName = QStringLiteral("Ana");
        s.athlete.Surnames = QStringLiteral("García López");
        ensureCampaign(s, 2026);
        s.campaign.CurrentMesocycle = 5;
        s.campaign.CurrentWeek = 2;
        // The chosen printer outlives a dialog (the cancel test sees "PDF" kept), so it is cleared
        // here to give each test the default printer.
        setCurrentPrinterName(QString());
    }
    void TearDown() override {
        // Windows closed with deleteLater are destroyed now, while the dialog service and stores
        // they may use still exist, before both are taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
        resetApp();
    }
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Runs `action`; the printer dialog it opens is handled by `onDialog`.
    void withPrinterDialog(const std::function<void(PrinterDialog*)>& onDialog, const std::function<void()>& action) {
        // The printer dialog runs modally, so action() blocks inside its event loop. The
        // zero-delay timer fires inside that loop, finds the dialog as the active modal widget and
        // hands it to onDialog. If no modal dialog ever shows, seen stays false and the final
        // check fails; the ASSERT inside the lambda only leaves the lambda.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PrinterDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the printer dialog is not showing";
            seen = true;
            onDialog(dialog);
        });
        action();
        EXPECT_TRUE(seen);
    }
    // The dialog's answer of a user who prints into a PDF file.
    std::function<void(PrinterDialog*)> printToPdf(const QString& file, bool landscape = false,
                                                   const QString& copies = QStringLiteral("1")) {
        // file, landscape and copies are captured by value, and this is captured so dialogs_ is
        // reachable when the timer runs. The save-file answer is scripted before OK is clicked,
        // because OK with the PDF entry asks for the file name at that moment.
        return [=, this](PrinterDialog* d) {
            QComboBox* printers = child<QComboBox>(d, "cbxPrinters");
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF")));
            if (landscape) child<QRadioButton>(d, "OptionHorizontal")->click();
            child<QLineEdit>(d, "txtCopies")->setText(copies);
            dialogs_.choose(file);
            child<QPushButton>(d, "CmdOk")->click();
        };
    }

    // Removed with all its files when the fixture is destroyed.
    QTemporaryDir folder_;
    // Supplies the scripted answers to file dialogs and records every message and call, which the
    // tests inspect afterwards.
    ScriptedDialogService dialogs_;
};

// ---------------------------------------------------------------- printer dialog

TEST_F(Printing, ThePrinterDialogStartsOnA4PortraitOneCopyWithThePdfEntry) {
    PrinterDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Diálogo impresión"));
    d.show();
    QComboBox* printers = child<QComboBox>(&d, "cbxPrinters");
    ASSERT_GE(printers->count(), 1);
    // The PDF entry is always appended after the system printers, so it is the last item.
    EXPECT_EQ(printers->itemText(printers->count() - 1), QStringLiteral("PDF"));
    EXPECT_EQ(child<QComboBox>(&d, "ComboTamaño")->currentText(), QStringLiteral("A4 (210 x 297)"));
    // The paper combo holds six sizes, and A4 is selected at start.
    EXPECT_EQ(child<QComboBox>(&d, "ComboTamaño")->count(), 6);
    EXPECT_TRUE(child<QRadioButton>(&d, "OptionVertical")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&d, "txtCopies")->text(), QStringLiteral("1"));
    // The printer shown is the one documents go to.
    EXPECT_EQ(currentPrinterName(), printers->currentText());
    EXPECT_EQ(child<QLabel>(&d, "lblStatus")->text(), QStringLiteral("Default printer; Ready"));
}

TEST_F(Printing, TheCopiesBoxTakesDigitsOnlyAndOneToNine) {
    PrinterDialog d;
    d.show();
    QLineEdit* copies = child<QLineEdit>(&d, "txtCopies");
    copies->setFocus();
    copies->selectAll();
    // With the text selected, a letter is typed and then Return is pressed. The test expects two
    // messages, both the digits-only error, and the box still reads "1" afterwards.
    QTest::keyClick(copies, Qt::Key_A);
    QTest::keyClick(copies, Qt::Key_Return);
    ASSERT_EQ(dialogs_.messages().size(), 2u);
    for (const auto& m : dialogs_.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Solo se aceptan números"));
        EXPECT_EQ(m.title, QStringLiteral(" ¡Error!"));
        EXPECT_EQ(m.icon, MessageIcon::Error);
    }
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.isVisible());

    // The arrows: up raises the number.
    QScrollBar* arrows = child<QScrollBar>(&d, "VScroll1");
    // The arrow bar runs opposite to the number: the "sub" step of the scroll bar raises the
    // count, here from 1 to 2.
    arrows->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(copies->text(), QStringLiteral("2"));

    // 0 and 10 are the values just outside the accepted range 1 to 9. Each gives the wrong-count
    // message, and the dialog stays open with a result of 0.
    for (const char* wrong : {"0", "10"}) {
        copies->setText(QString::fromUtf8(wrong));
        child<QPushButton>(&d, "CmdOk")->click();
        EXPECT_EQ(dialogs_.messages().back().text, QStringLiteral("Número de copias incorrecto")) << wrong;
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
    }
    // 9 is the upper bound and is accepted. A file name is scripted because the PDF entry asks for
    // one on OK.
    copies->setText(QStringLiteral("9"));
    child<QComboBox>(&d, "cbxPrinters")->setCurrentText(QStringLiteral("PDF"));
    dialogs_.choose(path(QStringLiteral("nueve.pdf")));
    child<QPushButton>(&d, "CmdOk")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.printer().copyCount(), 9);
    // Four messages in all: two from the typed letter and one each from 0 and 10. The accepted 9
    // adds none.
    EXPECT_EQ(dialogs_.messages().size(), 4u);
}

TEST_F(Printing, EnterOutsideTheCopiesBoxOpensNothingElse) {
    // Aceptar and Cancelar answer to Enter only through their access keys; no
    // other button may take Enter over, above all not the printer properties.
    PrinterDialog d;
    d.show();
    for (const char* name : {"cbxPrinters", "ComboTamaño", "OptionVertical"}) {
        QWidget* w = child<QWidget>(&d, name);
        w->setFocus();
        QString opened;
        // If Enter opens any modal window other than this dialog, the timer records its class and
        // closes it, so the test neither hangs nor passes silently.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &d) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        QTest::keyClick(w, Qt::Key_Return);
        // Lets the timer run even when Enter started no modal loop of its own.
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty()) << name << " opened " << opened.toStdString();
        EXPECT_TRUE(d.isVisible()) << name;
        EXPECT_EQ(d.result(), 0) << name;
    }
    // No save-file prompt means Enter never acted as OK while the PDF entry could have been
    // selected.
    EXPECT_EQ(dialogs_.count(QStringLiteral("saveFile")), 0);
}

TEST_F(Printing, CancellingPrintsNothingAndTheNextDialogStartsAfresh) {
    const QString file = path(QStringLiteral("nada.pdf"));
    // Every setting is changed before Cancel, so the second dialog below can show which settings
    // survive a cancel.
    withPrinterDialog(
        [&](PrinterDialog* d) {
            child<QComboBox>(d, "cbxPrinters")->setCurrentText(QStringLiteral("PDF"));
            child<QRadioButton>(d, "OptionHorizontal")->click();
            child<QComboBox>(d, "ComboTamaño")->setCurrentIndex(0);
            child<QLineEdit>(d, "txtCopies")->setText(QStringLiteral("3"));
            child<QPushButton>(d, "CmdCancel")->click();
        },
        [] {
            registerAllWindows(app().windows);
            app().windows.open(entry::ImprimirProgramadoSemana);
        });
    // Neither a file nor a file prompt appears after Cancel.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(dialogs_.count(QStringLiteral("saveFile")), 0);

    PrinterDialog again;
    again.show();
    // Only the printer choice carries over; paper, orientation and copies go back to their
    // defaults.
    EXPECT_EQ(child<QComboBox>(&again, "cbxPrinters")->currentText(), QStringLiteral("PDF"));  // kept
    EXPECT_EQ(child<QComboBox>(&again, "ComboTamaño")->currentText(), QStringLiteral("A4 (210 x 297)"));
    EXPECT_TRUE(child<QRadioButton>(&again, "OptionVertical")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&again, "txtCopies")->text(), QStringLiteral("1"));

    // Giving up the file name keeps the dialog open.
    dialogs_.choose(std::nullopt);
    child<QPushButton>(&again, "CmdOk")->click();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.result(), 0);
}

// ---------------------------------------------------------------- printed plans

TEST_F(Printing, TheCurrentWeekPrintsIntoAPdfFile) {
    Campaign& c = app().stores.campaign;
    c.slotText(P, planPosition(5, 2, 1, gridRow(1, 1))) = QStringLiteral("Continua 0:45:00 Aeróbico 2 suave");
    c.slotText(P, planPosition(5, 2, 2, gridRow(1, 1))) = QStringLiteral("Cuestas 10 x 00:45");
    c.slotText(P, planPosition(5, 2, 1, gridRow(3, 2))) = QStringLiteral("Intervalos 2 ( 5 ( 400 m. a 01:36 rec. 01:00 ) )");
    // Text on the realized side must not show up, because this entry prints the programmed side.
    c.slotText(R, planPosition(5, 2, 1, gridRow(2, 1))) = QStringLiteral("Solo realizado");
    c.WeekNote[P][weekIndex(5, 2)] = QStringLiteral("Semana de carga con dos sesiones de calidad");
    registerAllWindows(app().windows);

    const QString file = path(QStringLiteral("semana.pdf"));
    withPrinterDialog(printToPdf(file), [] { app().windows.open(entry::ImprimirProgramadoSemana); });
    ASSERT_TRUE(QFile::exists(file));
    // The last scripted call is the PDF save prompt, identified by its title.
    EXPECT_EQ(dialogs_.calls().back().title, QStringLiteral("Imprimir en archivo PDF"));
    const QString text = pdfText(file);
    for (const char* expected :
         {"Atleta : Ana García López", "PROGRAMADO SEMANA 2- Mesociclo 5", "LUNES", "MARTES", "MIÉRCOLES", "DOMINGO",
          "Sesión 1", "Sesión 2", "Continua 0:45:00 Aeróbico 2 suave", "Cuestas 10 x 00:45",
          "Intervalos 2 ( 5 ( 400 m. a 01:36 rec. 01:00 ) )", "Descanso",
          "Nota: Semana de carga con dos sesiones de calidad"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Solo realizado")));
    // One page; the words stand in the order of the page.
    EXPECT_TRUE(pdfInfo(file).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // Text order follows the page, so the first session's text lies between the LUNES and MARTES
    // headings.
    EXPECT_LT(text.indexOf(QStringLiteral("LUNES")), text.indexOf(QStringLiteral("Continua 0:45")));
    EXPECT_LT(text.indexOf(QStringLiteral("Continua 0:45")), text.indexOf(QStringLiteral("MARTES")));
    // Every scripted answer was consumed, so the print asked for exactly the files it was given.
    EXPECT_TRUE(dialogs_.allUsed());
}

// A mesocycle is four weekly pages; with two copies the PDF holds 4 × 2 = 8 pages, and each week
// heading appears twice.
TEST_F(Printing, TheMesocyclePrintGivesFourPagesAndCopiesRepeatThem) {
    registerAllWindows(app().windows);
    const QString file = path(QStringLiteral("mesociclo.pdf"));
    withPrinterDialog(printToPdf(file, false, QStringLiteral("2")),
                      [] { app().windows.open(entry::ImprimirRealizadoMesociclo); });
    const QString info = pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\n")))) << info.toStdString();
    const QString text = pdfText(file);
    for (int w = 1; w <= 4; ++w)
        EXPECT_EQ(text.count(QStringLiteral("REALIZADO SEMANA %1- Mesociclo 5").arg(w)), 2) << w;
}

TEST_F(Printing, TheCompetitionSheetPrintsOnLandscapePaper) {
    Competition race;
    race.CompetitionName = QStringLiteral("Media maratón de Sevilla");
    race.CompetitionDate = dateToTimeValue(QDate(2026, 2, 22));
    race.Place = QStringLiteral("Sevilla");
    race.DistanceMetres = 21097;
    race.TimeText = QStringLiteral("1:29:40,00");
    race.AverageHeartRate = 170;
    // 255 seconds is 4 min 15 s, which the sheet prints as "Velocidad: 0:04:15".
    race.PacePerKm = secondsToTimeValue(255);
    race.ProgressIndex = 75.56f;
    app().stores.campaign.competitions.push_back(race);
    // A second, default-built competition is added; the checks below only look for the first one's
    // text.
    app().stores.campaign.competitions.push_back(Competition{});
    registerAllWindows(app().windows);

    const QString file = path(QStringLiteral("competiciones.pdf"));
    withPrinterDialog(printToPdf(file, true), [] { app().windows.open(entry::ImprimirCompeticiones); });
    const QString info = pdfInfo(file);
    // A4 in landscape is about 841.89 by 595.28 points, width first. The pattern accepts 841 or
    // 842 with any decimals.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.[0-9]+)? x 595(\\.[0-9]+)? pts"))))
        << info.toStdString();
    const QString text = pdfText(file);
    for (const char* expected : {"Atleta : Ana García López", "Media maratón de Sevilla", "Lugar: Sevilla",
                                 "Distancia:", "21097", "Tiempo: 1:29:40,00", "RCMedio:", "170", "Velocidad: 0:04:15",
                                 "Competición nº", "ÍndiceProgreso:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // With no competition the command does nothing: no dialog, no file.
    app().stores.campaign.competitions.clear();
    // With the list emptied, opening the entry shows no modal dialog at all.
    app().windows.open(entry::ImprimirCompeticiones);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Printing, APdfFileThatCannotBeWrittenIsReported) {
    registerAllWindows(app().windows);
    // The subfolders do not exist, so the PDF cannot be created. A single warning message names
    // the file.
    const QString file = path(QStringLiteral("no/existe/semana.pdf"));
    withPrinterDialog(printToPdf(file), [] { app().windows.open(entry::ImprimirProgramadoSemana); });
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(file));
    EXPECT_EQ(dialogs_.messages()[0].title, QStringLiteral("¡Aviso de Trondavel!"));
}

TEST_F(Printing, TheChosenWeekWindowPrintsTheWeekAndSideChosen) {
    registerAllWindows(app().windows);
    app().stores.campaign.slotText(R, planPosition(7, 3, 1, gridRow(4, 1))) = QStringLiteral("Fartlek realizado");
    app().windows.open(entry::ImprimirCualquierSemana);
    PrintWeekWindow* window = nullptr;
    // The registrar opens the window without handing it back, so it is found among the visible
    // top-level widgets by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FrmImprime") && w->isVisible()) window = qobject_cast<PrintWeekWindow*>(w);
    ASSERT_NE(window, nullptr);
    // The window is not modal, so open() returns and the test can drive it directly.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Imprimir"));
    // It starts on the current week, mesocycle and programmed side.
    EXPECT_EQ(child<QComboBox>(window, "ComboSemana")->currentText(), QStringLiteral("Semana 2"));
    EXPECT_EQ(child<QComboBox>(window, "ComboMes")->currentText(), QStringLiteral("M 5"));
    EXPECT_TRUE(child<QRadioButton>(window, "Programado")->isChecked());

    // Index 2 is week 3 and index 6 is mesocycle 7, as the printed heading "REALIZADO SEMANA 3-
    // Mesociclo 7" confirms.
    child<QComboBox>(window, "ComboSemana")->setCurrentIndex(2);
    child<QComboBox>(window, "ComboMes")->setCurrentIndex(6);
    child<QRadioButton>(window, "Realizado")->click();
    // A QPointer becomes null if the window deletes itself after printing, so the check below
    // covers both hidden and destroyed.
    QPointer<PrintWeekWindow> alive(window);
    const QString file = path(QStringLiteral("elegida.pdf"));
    withPrinterDialog(printToPdf(file), [&] { child<QPushButton>(window, "BotónAceptar")->click(); });
    // Processes the pending deletion before the window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("REALIZADO SEMANA 3- Mesociclo 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fartlek realizado")));
    // The current week has not moved.
    EXPECT_EQ(app().stores.campaign.CurrentWeek, 2);

    // The programmed side of a chosen week says "PROGRAMACIÓN".
    PrintWeekWindow second;
    // A fresh window starts on the current week and the programmed side, and its heading reads
    // "PROGRAMACIÓN" rather than "PROGRAMADO".
    second.show();
    const QString file2 = path(QStringLiteral("programada.pdf"));
    withPrinterDialog(printToPdf(file2), [&] { child<QPushButton>(&second, "BotónAceptar")->click(); });
    EXPECT_TRUE(pdfText(file2).contains(QStringLiteral("PROGRAMACIÓN SEMANA 2- Mesociclo 5")));
    EXPECT_FALSE(second.isVisible());

    // A cancelled printer dialog closes the window too.
    PrintWeekWindow third;
    third.show();
    // Rejecting the printer dialog still closes the window.
    withPrinterDialog([](PrinterDialog* d) { d->reject(); },
                      [&] { child<QPushButton>(&third, "BotónAceptar")->click(); });
    EXPECT_FALSE(third.isVisible());
}

TEST_F(Printing, TheWeekEditorPrintsTheWeekOfItsActiveSide) {
    registerAllWindows(app().windows);
    app().stores.campaign.slotText(R, planPosition(5, 2, 1, 1)) = QStringLiteral("Continua hecha");
    WeekEditor editor(app());
    editor.show();
    // The toolbar buttons are checked after the editor is activated.
    editor.activateEditor();
    QToolButton* print = child<QToolButton>(&editor, "Imprimir");
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(child<QToolButton>(&editor, "Ayuda")->isEnabled());
    // The side is switched after activation; the print follows whichever side is active at the
    // moment of the click.
    app().editor.ActiveSide = R;
    const QString file = path(QStringLiteral("editor.pdf"));
    withPrinterDialog(printToPdf(file), [&] { print->click(); });
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("REALIZADO SEMANA 2- Mesociclo 5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Continua hecha")));
}

// ---------------------------------------------------------------- text viewer

TEST_F(Printing, TheNotesReportSwitchesSidesPrintsAndSaves) {
    ContinuousRunUnit run;
    run.Position = 70;
    run.Note = QStringLiteral("suave por el parque");
    app().stores.campaign.units[R].continuous.append(run);
    // The same unit is appended to the realized side and then, with a different note, to the
    // programmed side, so each side's report can be told apart.
    run.Note = QStringLiteral("plan");
    app().stores.campaign.units[P].continuous.append(run);

    TextViewer viewer(ViewerReport::Notes, 0);
    viewer.show();
    EXPECT_TRUE(viewer.isModal());
    QTextEdit* text = child<QTextEdit>(&viewer, "RichTextBox");
    EXPECT_TRUE(text->isReadOnly());
    // The notes report opens on the realized side, with both print and save available.
    EXPECT_TRUE(child<QRadioButton>(&viewer, "OptionRealizado")->isChecked());
    EXPECT_TRUE(child<QPushButton>(&viewer, "BotónImprimir")->isVisible());
    EXPECT_TRUE(child<QPushButton>(&viewer, "BotónSalvar")->isVisible());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("DESGLOSE DE NOTAS DE LOS ENTRENAMIENTOS REALIZADOS")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral(" Carrera continua Día 7.- suave por el parque")));

    // Switching sides rebuilds the text with only that side's notes.
    child<QRadioButton>(&viewer, "OptionProgramado")->click();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("ENTRENAMIENTOS PROGRAMADOS")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Día 7.- plan")));
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("suave por el parque")));

    // "Guardar": an RTF file that reads back as the report.
    const QString saved = path(QStringLiteral("notas.Rtf"));
    // The file name is scripted before the click; the prompt's title and filter are checked from
    // the recorded call.
    dialogs_.choose(saved);
    child<QPushButton>(&viewer, "BotónSalvar")->click();
    EXPECT_EQ(dialogs_.calls().back().title, QStringLiteral("Salvar archivo en formato Rtf"));
    EXPECT_EQ(dialogs_.calls().back().text, QStringLiteral("Archivos formato Rtf (*.Rtf)"));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved RTF is parsed back, and its plain text must equal the viewer's document.
    const RtfReadResult back = readRtf(f.readAll());
    ASSERT_TRUE(back.document);
    EXPECT_EQ(back.document->plainText(), viewer.document().plainText());

    // A file that cannot be written: a message, the report stays.
    dialogs_.choose(path(QStringLiteral("no/existe/notas.Rtf")));
    child<QPushButton>(&viewer, "BotónSalvar")->click();
    // Only one message so far: the unwritable save. The earlier save raised none, and the report
    // text is kept.
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Día 7.- plan")));

    // "Imprimir": the whole text, or only what is selected.
    const QString printed = path(QStringLiteral("notas.pdf"));
    dialogs_.choose(printed);
    child<QPushButton>(&viewer, "BotónImprimir")->click();
    EXPECT_EQ(dialogs_.calls().back().text, QStringLiteral("todo"));
    const QString all = pdfText(printed);
    EXPECT_TRUE(all.contains(QStringLiteral("ENTRENAMIENTOS PROGRAMADOS")));
    // The whole report goes on to MESOCICLO 13.
    EXPECT_TRUE(all.contains(QStringLiteral("MESOCICLO 13")));

    // find() returns a cursor that selects the match; setting it on the box makes that text the
    // selection to print.
    QTextCursor cursor = text->document()->find(QStringLiteral("Carrera continua Día 7"));
    text->setTextCursor(cursor);
    dialogs_.choose(printed);
    child<QPushButton>(&viewer, "BotónImprimir")->click();
    EXPECT_EQ(dialogs_.calls().back().text, QStringLiteral("selección"));
    const QString selection = pdfText(printed);
    EXPECT_TRUE(selection.contains(QStringLiteral("Carrera continua Día 7")));
    EXPECT_FALSE(selection.contains(QStringLiteral("MESOCICLO")));

    // Cancelling the print dialog prints nothing.
    QFile::remove(printed);
    dialogs_.choose(std::nullopt);
    child<QPushButton>(&viewer, "BotónImprimir")->click();
    EXPECT_FALSE(QFile::exists(printed));
    EXPECT_TRUE(dialogs_.allUsed());
}

TEST_F(Printing, RouteAndCircuitReportsOpenFromTheirLists) {
    app().stores.athlete.routes.push_back(Route{5000, QStringLiteral("Parque"), QStringLiteral("Vuelta al lago")});
    app().stores.athlete.circuits.push_back(
        StrengthCircuit{QStringLiteral("Básico"), QStringLiteral("20 flexiones"), QStringLiteral("15")});
    registerAllWindows(app().windows);
    // One case per list: routes show their distance, circuits their effective time.
    const struct {
        bool routes;
        const char* expected;
    } cases[] = {{true, "Distancia:  5000 metros"}, {false, "Tiempo efectivo:  15 minutos"}};
    for (const auto& c : cases) {
        // Owned as a QDialog so that either list type fits the same pointer.
        std::unique_ptr<QDialog> list;
        if (c.routes)
            list = std::make_unique<RouteListDialog>(app().stores);
        else
            list = std::make_unique<CircuitListDialog>(app().stores);
        list->show();
        QPushButton* view = child<QPushButton>(list.get(), "Ver");
        ASSERT_TRUE(view->isEnabled());
        QString shown;
        // optionsVisible starts true and printVisible false, so if the timer never ran, both
        // checks below fail.
        bool printVisible = false, optionsVisible = true;
        // The viewer runs modally from "Ver". The timer reads its state while it is open, then
        // closes it with Aceptar so the click returns.
        QTimer::singleShot(0, [&] {
            auto* viewer = qobject_cast<TextViewer*>(QApplication::activeModalWidget());
            ASSERT_NE(viewer, nullptr);
            shown = viewer->textBox()->toPlainText();
            printVisible = child<QPushButton>(viewer, "BotónImprimir")->isVisible();
            optionsVisible = child<QRadioButton>(viewer, "OptionRealizado")->isVisible();
            child<QPushButton>(viewer, "BotónAceptar")->click();
        });
        view->click();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.expected))) << shown.toStdString();
        EXPECT_TRUE(printVisible);
        EXPECT_FALSE(optionsVisible);
    }
}

TEST_F(Printing, HelpPagesShowTheirFileAndADamagedOneIsReported) {
    QDir(folder_.path()).mkdir(QStringLiteral("Ayuda"));
    RichTextWriter page;
    page.setBold(true);
    page.line(QStringLiteral("Ayuda de las competiciones"));
    page.setBold(false);
    page.line(QStringLiteral("Cómo se añade una carrera."));
    // helpTopicFile gives a path relative to the program folder, here joined onto the temporary
    // folder.
    QFile good(path(helpTopicFile(10)));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(writeRtf(page.document()));
    good.close();
    QFile bad(path(helpTopicFile(13)));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // An RTF whose groups are never closed, which the reader reports as cut off.
    bad.write("{\\rtf1\\ansi {\\b Mis marcas");  // cut off
    bad.close();

    {
        TextViewer viewer(ViewerReport::Help, 10);
        viewer.show();
        EXPECT_EQ(viewer.textBox()->toPlainText(), QStringLiteral("Ayuda de las competiciones\nCómo se añade una carrera.\n"));
        // Bold may sit on the block's character format or on its first fragment, so either one is
        // accepted.
        EXPECT_TRUE(viewer.textBox()->document()->firstBlock().charFormat().fontWeight() >= QFont::Bold ||
                    viewer.textBox()->document()->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
        for (const char* hidden : {"BotónImprimir", "BotónSalvar", "OptionProgramado", "OptionRealizado"})
            EXPECT_FALSE(child<QWidget>(&viewer, hidden)->isVisible()) << hidden;
        EXPECT_TRUE(child<QPushButton>(&viewer, "BotónAceptar")->isVisible());
        EXPECT_TRUE(dialogs_.messages().empty());
    }
    {
        TextViewer viewer(ViewerReport::Help, 13);
        // The page is only built, never shown, and the message is already raised at that point.
        EXPECT_TRUE(viewer.textBox()->toPlainText().isEmpty());
        ASSERT_EQ(dialogs_.messages().size(), 1u);
        // The message names the file behind topic 13 and the reader's reason for rejecting it.
        EXPECT_EQ(dialogs_.messages()[0].text,
                  QStringLiteral("La página de ayuda \"Ayuda/Marcas.rtf\" no se puede mostrar: el archivo está cortado: "
                                 "termina antes de cerrar sus grupos. Vuelva a instalar el programa para recuperar las "
                                 "páginas de ayuda."));
    }
    {
        // A page that is not there leaves the viewer empty, without a message.
        TextViewer viewer(ViewerReport::Help, 2);
        // Topic 2's file was never written. The viewer stays empty and the message count stays at
        // one.
        EXPECT_TRUE(viewer.textBox()->toPlainText().isEmpty());
        EXPECT_EQ(dialogs_.messages().size(), 1u);
    }
}

TEST_F(Printing, EveryHelpButtonOpensItsTopic) {
    registerAllWindows(app().windows);
    // Every help topic has an entry, along with the contents page and the training notes.
    for (int topic = 0; topic < kHelpTopicCount; ++topic) EXPECT_TRUE(app().windows.has(entry::helpTopic(topic)));
    EXPECT_TRUE(app().windows.has(entry::Contenido));
    EXPECT_TRUE(app().windows.has(entry::NotasEntrenamiento));
    std::vector<int> opened;
    // The real openers are replaced by recorders; topic is captured by value so each one records
    // its own number.
    for (int topic = 0; topic < kHelpTopicCount; ++topic)
        app().windows.registerOpener(entry::helpTopic(topic), [&opened, topic] { opened.push_back(topic); });

    Stores& s = app().stores;
    EditorContext& ctx = app().editor;
    // The unit dialogs are built against a programmed-side context with column 1, row 1 and
    // position 1 selected.
    ctx.ActiveSide = P;
    ctx.SelectedColumn[P] = 1;
    ctx.SelectedRow[P] = 1;
    ctx.ActivePosition = 1;
    const struct {
        std::function<QWidget*()> make;
        int topic;
    } cases[] = {
        {[&] { return new ContinuousDialog(s, ctx, nullptr); }, 3},
        {[&] { return new IntervalDialog(s, ctx, nullptr); }, 4},
        {[&] { return new FartlekDialog(s, ctx, nullptr); }, 5},
        {[&] { return new ModularDialog(s, ctx, nullptr); }, 6},
        {[&] { return new ProgressiveDialog(s, ctx, nullptr); }, 7},
        {[&] { return new CircuitListDialog(s); }, 8},
        {[&] { return new StrengthDialog(s, ctx, nullptr); }, 9},
        {[&] { return new HillDialog(s, ctx, nullptr); }, 0},
        {[&] { return new WeekEditor(app()); }, 14},
    };
    for (const auto& c : cases) {
        // Owned per case and deleted at the end of each iteration, before the next window is
        // built.
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        opened.clear();
        // Looked up as any button, since the week editor's help control is a QToolButton.
        QAbstractButton* help = w->findChild<QAbstractButton*>(QStringLiteral("Ayuda"));
        ASSERT_NE(help, nullptr) << w->objectName().toStdString();
        EXPECT_TRUE(help->isEnabled()) << w->objectName().toStdString();
        help->click();
        // Exactly one topic must open, and it must be the one listed for that window.
        EXPECT_EQ(opened, std::vector<int>{c.topic}) << w->objectName().toStdString();
    }
}

}  // namespace
