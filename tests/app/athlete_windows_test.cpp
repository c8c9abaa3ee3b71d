// The athlete's windows: the pace table, the progressive test, the pace
// calculator and the record card, driven through their controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "athlete/athlete_windows.h"
#include "athlete/pace_calculator_dialog.h"
#include "athlete/pace_table_dialog.h"
#include "athlete/record_card_window.h"
#include "athlete/stage_grid.h"
#include "athlete/test_chart.h"
#include "athlete/test_window.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "storage/files.h"
#include "competitions/race_time_box.h"
#include "widgets/time_entry.h"
#include "widget_lookup.h"

using namespace trondavel;

namespace {

using trondavel::test_support::child;
using trondavel::test_support::showActive;

// Fixed date handed to every TestWindow, so the stored test date can be compared with
// dateToTimeValue(kToday) whatever the clock reads.
const QDate kToday(2026, 3, 14);

// Fixture for the athlete windows: each test starts from a reset application whose program and
// data folders point at a fresh temporary directory, with a scripted dialog service that records
// messages and hands out prepared answers.
class AthleteWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first keeps stores and openers registered by an earlier test out of this one;
        // the dialog service is installed next, so a message raised while the settings are built
        // is recorded.
        resetApp();
        setDialogs(&service);
        ASSERT_TRUE(folder.isValid());
        // The program folder must be set before setFactorySettings, which receives it; the data
        // folder is assigned afterwards, so the temporary directory is the one in force for
        // settings files and snapshots.
        stores().ProgramFolder = folder.path() + QLatin1Char('/');
        setFactorySettings(stores().settings, stores().ProgramFolder);
        stores().settings.DataFolder = folder.path() + QLatin1Char('/');
    }
    void TearDown() override {
        // Windows waiting for deferred deletion are destroyed now, while the scripted service is
        // still installed, so their closing steps still find a service.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
    }
    static Stores& stores() { return app().stores; }
    // Gives the box the focus first, so the typed keys go through it as a user's would.
    static void typeInto(QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // Keeps only the texts of the recorded messages, so a test can compare them with a QStringList
    // in one assertion.
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : service.messages()) out << m.text;
        return out;
    }
    // Enters a 14-stage test: step 10, start 6:00, heart rates 120 to 185.
    void enterTest(TestWindow& w) {
        // NuevoTest creates the test and puts the focus in the step box with its default 10
        // already selected, so Return accepts the value unchanged.
        child<QPushButton>(&w, "NuevoTest")->click();
        auto* step = child<QLineEdit>(&w, "TextDescuento");
        EXPECT_TRUE(step->hasFocus());
        EXPECT_EQ(step->selectedText(), QStringLiteral("10"));
        QTest::keyClick(step, Qt::Key_Return);
        auto* start = child<TimeEntryBox>(&w, "TextRitmo");
        EXPECT_TRUE(start->hasFocus());
        // Typing only the digits 600 lets the time box place the colon itself, giving 6:00.
        QTest::keyClicks(start, QStringLiteral("600"));
        EXPECT_EQ(start->text(), QStringLiteral("6:00"));
        QTest::keyClick(start, Qt::Key_Return);
        auto* date = child<QLineEdit>(&w, "TextFecha");
        EXPECT_TRUE(date->hasFocus());
        // Return on the date box accepts the date given to the window, kToday, and passes the
        // focus to the stage grid.
        QTest::keyClick(date, Qt::Key_Return);
        StageGrid* grid = w.stageGrid();
        EXPECT_TRUE(grid->hasFocus());
        // Stage s gets 115 + 5 × s beats, from 120 at stage 1 to 185 at stage 14. Return confirms
        // the cell and moves to the next stage, which the currentStage check verifies at the start
        // of each round.
        for (int s = 1; s <= 14; ++s) {
            EXPECT_EQ(grid->currentStage(), s);
            typeHeartRate(grid, QString::number(115 + 5 * s));
            QTest::keyClick(grid->editor(), Qt::Key_Return);
        }
    }
    // The first key opens the editor over the cell; the others go to the editor.
    static void typeHeartRate(StageGrid* grid, const QString& text) {
        // The first character is typed on the grid itself, which opens the editor. The ASSERTs end
        // the helper if the editor did not open or did not take the focus, because the rest of the
        // text would otherwise land elsewhere.
        QTest::keyClicks(grid, text.left(1));
        ASSERT_TRUE(grid->editing());
        ASSERT_TRUE(grid->editor()->hasFocus());
        QTest::keyClicks(grid->editor(), text.mid(1));
    }

    // Removed together with the fixture; SetUp points both folders at it.
    QTemporaryDir folder;
    // Records every message and file request, and returns the answers and file choices queued with
    // answer() and choose().
    ScriptedDialogService service;
};

// ------------------------------------------------------------ registration

TEST_F(AthleteWindows, TheFourWindowsOfferThemselvesToTheMainWindow) {
    // A fresh registry shows that registerAllWindows covers the four athlete entry names without
    // opening any window.
    WindowRegistry registry;
    registerAllWindows(registry);
    for (const QString& name : {entry::Ritmos, entry::TestProgresivo, entry::CalculoRitmos, entry::DatosAtleta})
        EXPECT_TRUE(registry.has(name)) << name.toStdString();
}

// ------------------------------------------------------------ pace table

TEST_F(AthleteWindows, PaceTableEditsALevelOnTheWorkingCopyUntilAceptar) {
    // Copied before the dialog opens, so the cancelled edit can be checked against the whole
    // settings value.
    const Settings before = stores().settings;
    {
        PaceTableDialog d(stores());
        showActive(&d);
        auto* list = child<QListWidget>(&d, "ListaCategoría");
        auto* pace = child<TimeEntryBox>(&d, "TextRitmo");
        auto* hr = child<QLineEdit>(&d, "TextPulsaciones");
        // Seven levels are listed, and the pace box stays disabled until one of them is chosen.
        ASSERT_EQ(list->count(), 7);
        EXPECT_FALSE(pace->isEnabled());
        // Clicking the second row enables the pace box, focuses it and places the cursor at
        // position 0, so typing overwrites the stored 05:00.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_TRUE(pace->isEnabled());
        EXPECT_TRUE(pace->hasFocus());
        EXPECT_EQ(pace->text(), QStringLiteral("05:00"));
        EXPECT_EQ(pace->selectionStart(), 0);
        QTest::keyClicks(pace, QStringLiteral("047"));  // 7 in the tens of seconds is refused
        EXPECT_EQ(pace->text(), QStringLiteral("04:00"));
        QTest::keyClick(pace, Qt::Key_Left);
        QTest::keyClicks(pace, QStringLiteral("40"));
        EXPECT_EQ(pace->text(), QStringLiteral("04:40"));
        // Return on the pace box moves the focus to BotónAñadir rather than adding at once, which
        // leaves room to type the heart rate first.
        QTest::keyClick(pace, Qt::Key_Return);
        EXPECT_TRUE(child<QPushButton>(&d, "BotónAñadir")->hasFocus());
        hr->setFocus();
        hr->selectAll();
        QTest::keyClicks(hr, QStringLiteral("165"));
        QTest::keyClick(hr, Qt::Key_Return);
        // Añadir writes the pace and heart rate into the list line of the working copy and
        // disables the pace box again. No message appears, because 04:40 and 165 are both
        // accepted.
        QTest::keyClick(child<QPushButton>(&d, "BotónAñadir"), Qt::Key_Return);
        EXPECT_TRUE(service.messages().empty());
        EXPECT_TRUE(list->item(1)->text().endsWith(QStringLiteral("04:40   RC- 165")));
        EXPECT_FALSE(pace->isEnabled());
        // Cancelar rejects the dialog; the enclosing scope ends, so the dialog is destroyed before
        // the settings are compared.
        child<QPushButton>(&d, "BotónCancelar")->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(stores().settings, before);  // cancelled: the table is untouched

    // A second dialog starts again from the untouched settings.
    PaceTableDialog d(stores());
    showActive(&d);
    auto* vo2 = child<QLineEdit>(&d, "TextVo2max");
    // Return on the VO2max box sends the focus on to CommandAjustar.
    typeInto(vo2, QStringLiteral("50"));
    QTest::keyClick(vo2, Qt::Key_Return);
    auto* adjust = child<QPushButton>(&d, "CommandAjustar");
    EXPECT_TRUE(adjust->hasFocus());
    // Ajustar rewrites the levels from the VO2max of 50; the first line then reads 05:45 and 156.
    adjust->click();
    EXPECT_TRUE(child<QListWidget>(&d, "ListaCategoría")->item(0)->text().endsWith(QStringLiteral("05:45   RC- 156")));
    child<QPushButton>(&d, "BotónAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Only Aceptar moves the working copy into the settings. List row 0 is stored at index 1, and
    // 05:45 is 345 seconds; the settings file is written as well.
    EXPECT_EQ(timeValueToSeconds(stores().settings.LevelPace[1]), 345);
    EXPECT_EQ(stores().settings.LevelHeartRate[1], 156);
    EXPECT_TRUE(QFile::exists(settingsFilePath(stores())));
}

// Keyboard route: from row 0, two Down presses reach row 2, and Return opens that line for editing
// as a click does.
TEST_F(AthleteWindows, PaceTableLineChosenByKeyboard) {
    PaceTableDialog d(stores());
    showActive(&d);
    auto* list = child<QListWidget>(&d, "ListaCategoría");
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    auto* pace = child<TimeEntryBox>(&d, "TextRitmo");
    EXPECT_TRUE(pace->hasFocus());
    EXPECT_EQ(pace->text(), QStringLiteral("04:30"));  // Aeróbico 3, nothing stored yet
    // Opening a line for editing does not by itself mark the settings as modified.
    EXPECT_FALSE(stores().SettingsModified);
}

TEST_F(AthleteWindows, PaceTableRefusesACooperDistanceOfNothing) {
    PaceTableDialog d(stores());
    showActive(&d);
    auto* dist = child<QLineEdit>(&d, "TextDist");
    // A distance of 0 is outside the range the dialog accepts for the Cooper distance.
    typeInto(dist, QStringLiteral("0"));
    // CommandValores checks the distance before computing; on refusal it shows a single message
    // and gives the focus back to the distance box.
    child<QPushButton>(&d, "CommandValores")->click();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Distancia muy baja o elevada de lo normal")});
    EXPECT_TRUE(dist->hasFocus());
    dist->selectAll();
    // 3000 is accepted, and the computed VO2max appears in the VO2max box with two decimals.
    QTest::keyClicks(dist, QStringLiteral("3000"));
    child<QPushButton>(&d, "CommandValores")->click();
    EXPECT_EQ(child<QLineEdit>(&d, "TextVo2max")->text(), QStringLiteral("55.77"));
}

// ------------------------------------------------------------ progressive test

TEST_F(AthleteWindows, EnteringATestFillsTheTablesAndTheChart) {
    // The window has no parent and gets the fixed date. Before any test exists, the stage grid is
    // disabled and the VO2 label is hidden.
    TestWindow w(stores(), nullptr, kToday);
    showActive(&w);
    EXPECT_FALSE(w.stageGrid()->isEnabled());
    EXPECT_FALSE(child<QLabel>(&w, "LabelVo2")->isVisibleTo(&w));
    enterTest(w);
    EXPECT_TRUE(service.messages().empty()) << messageTexts().join(QLatin1Char('|')).toStdString();
    // campaign.tests is indexed from 1, so the first test entered is tests[1] and TestCount
    // becomes 1.
    const ProgressiveTest& t = stores().campaign.tests[1];
    EXPECT_EQ(stores().campaign.TestCount, 1);
    EXPECT_EQ(t.StepSeconds, 10);
    EXPECT_EQ(t.StartPaceText, QStringLiteral("6:00"));
    EXPECT_EQ(t.TestDate, dateToTimeValue(kToday));
    EXPECT_EQ(t.StageHeartRate[14], 185);
    // Stage 12 (row 11) shows 6:00 less eleven steps of 10 s: 360 − 110 = 250 s, that is 04:10.
    EXPECT_EQ(w.stageGrid()->item(0, 0)->text(), QStringLiteral("01:12"));
    EXPECT_EQ(w.stageGrid()->item(11, 2)->text(), QStringLiteral("04:10"));
    // Row 3 of the level grid holds 03:50 and 185, the pace and heart rate of stage 14 (360 − 13 ×
    // 10 = 230 s).
    EXPECT_EQ(w.levelGrid()->item(3, 1)->text(), QStringLiteral("03:50"));
    EXPECT_EQ(w.levelGrid()->item(3, 2)->text(), QStringLiteral("185"));
    EXPECT_EQ(child<QLabel>(&w, "LabelVo2Max")->text(), QStringLiteral("44.32"));
    EXPECT_TRUE(child<QRadioButton>(&w, "Test1")->isChecked());
    // Series 1 holds the 14 points of test 1; series 2 is empty because there is no second test.
    EXPECT_EQ(w.chart()->series(1)->count(), 14);
    EXPECT_EQ(w.chart()->series(2)->count(), 0);
    EXPECT_TRUE(stores().CampaignModified);

    // The heart rate of any pace.
    auto* calc = child<TimeEntryBox>(&w, "TextRitmoEntrada");
    calc->setFocus();
    // 5:20 is 320 s, the pace of stage 5 (360 − 4 × 10), whose heart rate is 115 + 5 × 5 = 140.
    // After Return the focus moves on to Salir.
    QTest::keyClicks(calc, QStringLiteral("520"));
    QTest::keyClick(calc, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(&w, "LabelRC")->text(), QStringLiteral("140"));
    EXPECT_TRUE(child<QToolButton>(&w, "Salir")->hasFocus());

    // Salir keeps the completed test, and level 4's effective pace is 230 s, the 03:50 shown in
    // row 3 of the level grid.
    child<QToolButton>(&w, "Salir")->click();
    EXPECT_EQ(stores().campaign.TestCount, 1);
    EXPECT_NEAR(effectivePaceSeconds(stores(), 4), 230, 1e-6);
}

TEST_F(AthleteWindows, TheStageEditorRefusesAHeartRateAndEscDiscards) {
    TestWindow w(stores(), nullptr, kToday);
    showActive(&w);
    child<QPushButton>(&w, "NuevoTest")->click();
    StageGrid* grid = w.stageGrid();
    grid->setFocus();
    // The current stage is set directly to 3, so the editor opens over that stage.
    grid->setCurrentStage(3);
    typeHeartRate(grid, QStringLiteral("70"));
    // Return checks the value: 70 is refused with one message, the editor closes and stage 3 keeps
    // 0.
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Pulsaciones mas bajas o altas de lo normal")});
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(stores().campaign.tests[1].StageHeartRate[3], 0);

    typeHeartRate(grid, QStringLiteral("150"));
    // Escape closes the editor without storing the 150 that was typed.
    QTest::keyClick(grid->editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(stores().campaign.tests[1].StageHeartRate[3], 0);

    typeHeartRate(grid, QStringLiteral("150"));
    // An arrow key confirms the cell as Return does: 150 is stored for stage 3 and shown in row 2,
    // and the current stage moves up to 2.
    QTest::keyClick(grid->editor(), Qt::Key_Up);
    EXPECT_EQ(stores().campaign.tests[1].StageHeartRate[3], 150);
    EXPECT_EQ(grid->item(2, StageGrid::kHeartRateColumn)->text(), QStringLiteral("150"));
    EXPECT_EQ(grid->currentStage(), 2);
}

// A test created by NuevoTest and left without heart rates is removed when the window closes.
TEST_F(AthleteWindows, ClosingRightAfterNuevoTestRemovesTheTest) {
    TestWindow w(stores(), nullptr, kToday);
    showActive(&w);
    child<QPushButton>(&w, "NuevoTest")->click();
    EXPECT_EQ(stores().campaign.TestCount, 1);
    child<QToolButton>(&w, "Salir")->click();  // takes the focus from the step box first
    EXPECT_EQ(stores().campaign.TestCount, 0);
}

TEST_F(AthleteWindows, TheCloseBoxKeepsWhatIsBeingTyped) {
    {
        TestWindow w(stores(), nullptr, kToday);
        showActive(&w);
        enterTest(w);
        // Stage 15 typed into the cell editor, not yet confirmed.
        typeHeartRate(w.stageGrid(), QStringLiteral("190"));
        // close() commits the editor's 190 as stage 15 before the window goes.
        w.close();
    }
    EXPECT_EQ(stores().campaign.tests[1].StageHeartRate[15], 190);
    // With 15 stages the reference pace follows stage 15: 360 − 14 × 10 = 220 s, that is 03:40.
    EXPECT_EQ(TestReferencePace(stores().campaign), QStringLiteral("03:40"));
    {
        // The reopened window shows the stored test. The step is retyped without Return, and the
        // window is closed while the focus is still in the step box.
        TestWindow w(stores(), nullptr, kToday);
        showActive(&w);
        auto* step = child<QLineEdit>(&w, "TextDescuento");
        step->setFocus();
        step->selectAll();
        QTest::keyClicks(step, QStringLiteral("12"));
        w.close();
    }
    // Closing stores the step that was typed but never confirmed, and raises no message for it.
    EXPECT_EQ(stores().campaign.tests[1].StepSeconds, 12);
    EXPECT_TRUE(service.messages().empty()) << messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(AthleteWindows, DeletingATestAsksFirst) {
    {
        TestWindow w(stores(), nullptr, kToday);
        showActive(&w);
        enterTest(w);
        w.close();
    }
    TestWindow w(stores(), nullptr, kToday);
    showActive(&w);
    auto* erase = child<QPushButton>(&w, "BorrarTest");
    EXPECT_TRUE(erase->isEnabled());
    // The first delete is answered Cancel, so the test stays; the second is answered Ok and
    // removes it.
    service.answer(Answer::Cancel);
    erase->click();
    EXPECT_EQ(stores().campaign.TestCount, 1);
    service.answer(Answer::Ok);
    erase->click();
    EXPECT_EQ(stores().campaign.TestCount, 0);
    // With no test left, the grid and the delete button are disabled, NuevoTest is enabled, the
    // heart rate cells are blank and the chart series is empty.
    EXPECT_FALSE(w.stageGrid()->isEnabled());
    EXPECT_FALSE(erase->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&w, "NuevoTest")->isEnabled());
    EXPECT_EQ(w.stageGrid()->item(0, StageGrid::kHeartRateColumn)->text(), QString());
    EXPECT_EQ(w.chart()->series(1)->count(), 0);
    // Both queued answers were used, so each click asked exactly once.
    EXPECT_TRUE(service.allUsed());
}

TEST_F(AthleteWindows, TheTestWindowSavesASnapshotNamedTest) {
    TestWindow w(stores(), nullptr, kToday);
    showActive(&w);
    child<QToolButton>(&w, "Imprimir")->click();
    // Built from the test stem and the current date rather than kToday, to match the file the
    // window is expected to write into the data folder.
    const QString jpeg = snapshotJpegName(snapshot_stem::test(), QDate::currentDate());
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(jpeg))) << jpeg.toStdString();
    ASSERT_EQ(service.messages().size(), 1u);
    // The single message ends with the name of the file written.
    EXPECT_TRUE(service.messages()[0].text.endsWith(jpeg));
}

TEST_F(AthleteWindows, TheTipsButtonWaitsForTheTipsWindow) {
    {
        TestWindow w(stores(), nullptr, kToday);
        // With no openers registered for the tips and help entries, both buttons start disabled.
        EXPECT_FALSE(child<QToolButton>(&w, "BotónSugerencia")->isEnabled());
        EXPECT_FALSE(child<QToolButton>(&w, "Ayuda")->isEnabled());
    }
    int opened = 0;
    // Tips counts 1 and help counts 10, so a total of 11 shows that each opener ran exactly once.
    app().windows.registerOpener(entry::SugerenciasTest, [&] { ++opened; });
    app().windows.registerOpener(entry::helpTopic(1), [&] { opened += 10; });
    TestWindow w(stores(), nullptr, kToday);
    child<QToolButton>(&w, "BotónSugerencia")->click();
    child<QToolButton>(&w, "Ayuda")->click();
    EXPECT_EQ(opened, 11);
}

// ------------------------------------------------------------ pace calculator

TEST_F(AthleteWindows, PaceCalculatorTypesTheTimeWhereTheDistanceSays) {
    // The dialog opens with an empty distance, a zero time and no unit label.
    PaceCalculatorDialog d;
    showActive(&d);
    auto* distance = child<QLineEdit>(&d, "TextDistancia");
    auto* time = child<RaceTimeBox>(&d, "TextTiempo");
    EXPECT_EQ(time->text(), QStringLiteral("0:00:00.00"));
    EXPECT_TRUE(child<QLabel>(&d, "LabelMinKm")->text().isEmpty());
    typeInto(distance, QStringLiteral("10000"));
    QTest::keyClick(distance, Qt::Key_Return);  // no time yet: on to the time box
    ASSERT_TRUE(time->hasFocus());
    // For 10000 m the cursor lands at position 2 of 0:00:00.00, the tens of minutes, so typing
    // 4000 fills in 40:00.
    EXPECT_EQ(time->selectionStart(), 2);  // tens of minutes for a 10 km
    QTest::keyClicks(time, QStringLiteral("4000"));
    EXPECT_EQ(time->text(), QStringLiteral("0:40:00.00"));
    QTest::keyClick(time, Qt::Key_Return);
    // 10000 m in 2400 s gives 4:00 per km, 96 s (1:36) per 400 m, and 10000 / 2400 = 4.166 m/s,
    // shown as " 4.16".
    EXPECT_EQ(child<QLabel>(&d, "LabelRitmo")->text(), QStringLiteral("4:00"));
    EXPECT_EQ(child<QLabel>(&d, "LabelRitmo400")->text(), QStringLiteral("1:36"));
    EXPECT_EQ(child<QLabel>(&d, "LabelVelocidad")->text(), QStringLiteral(" 4.16"));
    EXPECT_EQ(child<QLabel>(&d, "LabelMinKm")->text(), QStringLiteral("Min/Km"));
    // After the result is shown, both boxes are cleared and the focus returns to the distance for
    // the next entry.
    EXPECT_TRUE(distance->hasFocus());
    EXPECT_TRUE(distance->text().isEmpty());
    EXPECT_EQ(time->text(), QStringLiteral("0:00:00.00"));
}

TEST_F(AthleteWindows, PaceCalculatorClosesOnAClickOnItsBackground) {
    PaceCalculatorDialog d;
    showActive(&d);
    // A click at (2, 2) lands on the dialog's background rather than on a control, and it hides
    // the dialog with a Rejected result.
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// ------------------------------------------------------------ record card

TEST_F(AthleteWindows, RecordCardWritesThroughChecksAndAppliesTheSexOnClosing) {
    // A weight of 0 makes the card fill in 70 when it opens and mark the athlete modified; the Sex
    // of 1 is later cleared by closing.
    stores().athlete.Weight = 0;
    stores().athlete.Sex = 1;
    stores().settings.AthleteFileName = QStringLiteral("Atleta.Prg");
    // openRecordCard shows the card and returns it; a second call while it is open returns the
    // same card.
    RecordCardWindow* card = openRecordCard();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    EXPECT_EQ(child<QLineEdit>(card, "TextPeso")->text(), QStringLiteral("70"));
    EXPECT_EQ(stores().athlete.Weight, 70.0f);
    EXPECT_TRUE(stores().AthleteModified);
    EXPECT_EQ(openRecordCard(), card);  // one card at a time

    auto* name = child<QLineEdit>(card, "TextNombre");
    // Each keystroke writes through to the athlete, so FirstName is already Ana before Return,
    // which then moves the focus to the surname box.
    typeInto(name, QStringLiteral("Ana"));
    EXPECT_EQ(stores().athlete.FirstName, QStringLiteral("Ana"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(child<QLineEdit>(card, "TextApellidos")->hasFocus());

    auto* max = child<QLineEdit>(card, "TextRcMáximas");
    max->setFocus();
    max->selectAll();
    // 240 is refused when the focus leaves the box: the message appears, the box and the athlete
    // go back to 190, and the focus stays in the box.
    QTest::keyClicks(max, QStringLiteral("240"));
    child<QLineEdit>(card, "TextRcMínimas")->setFocus();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Pulsaciones máximas muy altas o bajas")});
    EXPECT_EQ(max->text(), QStringLiteral("190"));
    EXPECT_TRUE(max->hasFocus());
    EXPECT_EQ(stores().athlete.MaxHeartRate, 190);

    // Choosing Excelente sets the condition factor to 0.8.
    child<QRadioButton>(card, "OptionExcelente")->click();
    EXPECT_EQ(stores().athlete.ConditionFactor, 0.8f);

    // Focusing "Mujer" unticks "Hombre"; ticking neither gives 0 on closing.
    child<QCheckBox>(card, "CheckMujer")->setFocus();
    EXPECT_FALSE(child<QCheckBox>(card, "CheckHombre")->isChecked());
    // The sex is not applied when the boxes change, only when the card closes.
    EXPECT_EQ(stores().athlete.Sex, 1);
    card->close();  // the close box closes as "Salir" does
    EXPECT_EQ(stores().athlete.Sex, 0);
    // The card is deleted later; once the deferred deletions run, recordCard() no longer finds
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(recordCard(), nullptr);
}

TEST_F(AthleteWindows, ClosingTheCardFromAMeasureBoxChecksItAsLeavingDoes) {
    // (box, typed text, message, value kept) with the focus still in the box
    // when the close box is used.
    struct Case {
        const char* box;
        const char* typed;
        const char* message;
        double kept;
        double (*field)(const Athlete&);
    } cases[] = {
        {"TextRcMáximas", "5", "Pulsaciones máximas muy altas o bajas", 190,
         [](const Athlete& a) -> double { return a.MaxHeartRate; }},
        {"TextPeso", "500", "Peso muy alto o bajo", 70, [](const Athlete& a) -> double { return a.Weight; }},
        {"TextRcMínimas", "60", nullptr, 60, [](const Athlete& a) -> double { return a.RestHeartRate; }},
    };
    for (const Case& c : cases) {
        // The athlete is reset so each case starts from the defaults, and only the messages added
        // during the case are compared.
        stores().athlete = Athlete{};
        const QStringList before = messageTexts();
        RecordCardWindow* card = openRecordCard();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        auto* box = child<QLineEdit>(card, c.box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        // close() runs the same check as leaving the box: 5 beats and 500 kg are refused with
        // their messages and the defaults 190 and 70 are kept, while 60 is accepted without a
        // message.
        card->close();
        EXPECT_EQ(messageTexts().mid(before.size()),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.box;
        EXPECT_EQ(c.field(stores().athlete), c.kept) << c.box;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(recordCard(), nullptr);
    }
}

TEST_F(AthleteWindows, FromAModalWindowTheCardIsModalOverIt) {
    // A modal dialog is active, so openRecordCard must make the card modal over it.
    QDialog assistant;
    assistant.setModal(true);
    assistant.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &assistant);
    QWidget* parentSeen = nullptr;
    // The zero-delay timer fires inside the card's modal loop, checks the parent and modality, and
    // closes the card from there.
    QTimer::singleShot(0, [&] {
        RecordCardWindow* card = recordCard();
        ASSERT_NE(card, nullptr);
        parentSeen = card->parentWidget();
        EXPECT_TRUE(card->isModal());
        child<QCheckBox>(card, "CheckHombre")->setChecked(false);
        card->close();
    });
    stores().athlete.Sex = 1;
    // openRecordCard returns only after the card has closed, and then gives nullptr; Sex is 0
    // because the closing steps ran.
    EXPECT_EQ(openRecordCard(), nullptr);
    EXPECT_EQ(parentSeen, &assistant);
    EXPECT_EQ(stores().athlete.Sex, 0);  // the closing steps ran
    EXPECT_EQ(recordCard(), nullptr);
}

TEST_F(AthleteWindows, RecordCardPhotoIsInsertedRemovedAndRefusedWhenUnreadable) {
    // Three files are prepared: a 60 × 50 green PNG that loads, a short file named .jpg that is
    // not a readable image, and a bitmap header with no pixel data.
    const QString good = QDir(folder.path()).filePath(QStringLiteral("foto.png"));
    QImage picture(60, 50, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(good));
    const QString damaged = QDir(folder.path()).filePath(QStringLiteral("rota.jpg"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8\xFF\xE0 not a picture after all");
    }
    // A bitmap header that claims 100000 x 100000 pixels and brings none.
    const QString huge = QDir(folder.path()).filePath(QStringLiteral("enorme.bmp"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        auto u32 = [](quint32 v) {
            const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                                   static_cast<char>(v >> 24)};
            return QByteArray(bytes, 4);
        };
        // u32 writes each header field as four bytes, low byte first.
        QByteArray bmp = QByteArray("BM") + u32(54) + u32(0) + u32(54);
        bmp += u32(40) + u32(100000) + u32(100000) + QByteArray("\x01\x00\x18\x00", 4) + u32(0) + u32(0) + u32(2835) +
               u32(2835) + u32(0) + u32(0);
        f.write(bmp);
    }
    // readPhoto gives a null image for both unreadable files and a real image for the PNG.
    EXPECT_TRUE(readPhoto(huge).isNull());
    EXPECT_TRUE(readPhoto(damaged).isNull());
    EXPECT_FALSE(readPhoto(good).isNull());

    RecordCardWindow card(stores());
    showActive(&card);
    // choose(nullopt) answers the next file request as cancelled.
    service.choose(std::nullopt);  // cancelled: nothing changes
    card.insertPhoto();
    EXPECT_TRUE(stores().athlete.PhotoPath.isEmpty());

    // The good picture becomes the stored path and is shown in the photo label without any
    // message.
    service.choose(good);
    card.insertPhoto();
    EXPECT_EQ(stores().athlete.PhotoPath, good);
    ASSERT_NE(card.photo()->pixmap().isNull(), true);
    EXPECT_TRUE(service.messages().empty());

    service.choose(damaged);
    card.insertPhoto();
    // An unreadable picture still becomes the stored path, but the photo stays empty and one
    // message names the file.
    EXPECT_EQ(stores().athlete.PhotoPath, damaged);
    EXPECT_TRUE(card.photo()->pixmap().isNull());
    ASSERT_EQ(service.messages().size(), 1u);
    EXPECT_EQ(service.messages()[0].text, QStringLiteral("No se puede mostrar la imagen rota.jpg"));

    // Removing the photo clears both the path and the picture. The file dialog was opened on each
    // of the three insertPhoto calls, the cancelled one included.
    card.removePhoto();
    EXPECT_TRUE(stores().athlete.PhotoPath.isEmpty());
    EXPECT_TRUE(card.photo()->pixmap().isNull());
    EXPECT_EQ(service.count(QStringLiteral("openFile")), 3);
}

TEST_F(AthleteWindows, ACardOpenedWithAnUnreadablePhotoShowsAnEmptyFrame) {
    // The stored path points to a file that does not exist.
    stores().athlete.PhotoPath = QDir(folder.path()).filePath(QStringLiteral("no-existe.jpg"));
    RecordCardWindow card(stores());
    // The card opens with no picture and with some text in the frame, and shows no message.
    EXPECT_TRUE(card.photo()->pixmap().isNull());
    EXPECT_FALSE(card.photo()->text().isEmpty());
    EXPECT_TRUE(service.messages().empty());
}

}  // namespace
