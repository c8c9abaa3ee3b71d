// The unit editor windows: their own flows (modes, masked boxes, accept, cancel,
// closing), bound to the rules tested in core.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTest>

#include "plan/unit_editor_link.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "storage/files.h"
#include "units/continuous_dialog.h"
#include "units/fartlek_dialog.h"
#include "units/hills_dialog.h"
#include "units/intervals_dialog.h"
#include "units/modular_dialog.h"
#include "units/progressive_dialog.h"
#include "units/strength_dialog.h"
#include "widgets/time_entry.h"
#include "widget_lookup.h"

using namespace trondavel;

namespace {

using trondavel::test_support::child;
using trondavel::test_support::showActive;

// Counts refreshes of both the programmed grid and the realized grid in one counter, and counts
// tooltip clears separately; refreshes of the list view are ignored.
struct Views : PlanViews {
    int refreshed = 0, tooltips = 0;
    void RefreshProgrammedGrid() override { ++refreshed; }
    void RefreshRealizedGrid() override { ++refreshed; }
    void RefreshListView() override {}
    void ClearGridTooltips() override { ++tooltips; }
};

// No program startup happens here: the stores are built directly, with factory settings, one
// campaign and a programmed-side selection at column 2, row 3.
class UnitDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        setDialogs(&service);
        setFactorySettings(stores.settings, QStringLiteral("/tmp"));
        stores.athlete.campaigns.push_back(CampaignSummary{QStringLiteral("2026")});
        stores.CurrentCampaign = 1;
        select(PlanSide::Programmed, 2, 3);
    }
    void TearDown() override { setDialogs(nullptr); }
    // Sets the side, column and row first, and only then derives `ActivePosition`, because
    // `activePositionFor` reads them from `ctx`. Tests that change the selection call this before
    // creating the next dialog.
    void select(PlanSide side, int slot, int row) {
        ctx.ActiveSide = side;
        ctx.SelectedColumn[side] = slot;
        ctx.SelectedRow[side] = row;
        ctx.ActivePosition = activePositionFor(stores.campaign, ctx, side);
        ctx.OpenedFromWeekGrid = true;
    }
    // Types digits into a masked box from its start position.
    static void typeTime(TimeEntryBox* box, const char* digits) {
        // Focusing the box first puts its caret at its start position, so the digits fill the time
        // from there.
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(digits));
    }
    // Reads the campaign's text at the selected position, which is what an accepted dialog writes.
    QString slot(PlanSide side = PlanSide::Programmed) const { return stores.campaign.slotText(side, ctx.ActivePosition); }

    ScriptedDialogService service;
    Stores stores;
    EditorContext ctx;
    Views views;
};

TEST_F(UnitDialogs, TimeBoxWalksItsCaretAndRefusesOtherKeys) {
    QWidget host;
    auto* box = new TimeEntryBox(TimeMask::Kind::HoursMinutesSeconds, &host);
    auto* other = new QLineEdit(&host);
    showActive(&host);
    box->setFocus();
    // On focus in an H:MM:SS box, the caret selects the single digit at index 2, the tens of
    // minutes in "0:00:00".
    EXPECT_EQ(box->selectionStart(), 2);
    EXPECT_EQ(box->selectedText(), QStringLiteral("0"));
    QStringList edited;
    QObject::connect(box, &TimeEntryBox::timeEdited, [&](const QString& t) { edited << t; });
    int left = 0;
    QObject::connect(box, &TimeEntryBox::left, [&] { ++left; });
    // "4" and "5" fill the two minute digits, and the caret skips the colon to index 5, the tens
    // of seconds.
    QTest::keyClicks(box, QStringLiteral("45"));
    EXPECT_EQ(box->text(), QStringLiteral("0:45:00"));
    EXPECT_EQ(box->selectionStart(), 5);
    QTest::keyClick(box, Qt::Key_7);  // tens of seconds above 5: refused
    EXPECT_EQ(box->text(), QStringLiteral("0:45:00"));
    // A letter and Backspace change nothing, and Left does not move the caret back from index 5.
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("0:45:00"));
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(box->selectionStart(), 5);
    // "3" and "0" fill the seconds. The caret then wraps to the hours, where "1" gives 1:45:30,
    // and returns to index 2.
    QTest::keyClicks(box, QStringLiteral("301"));
    EXPECT_EQ(box->text(), QStringLiteral("1:45:30"));
    EXPECT_EQ(box->selectionStart(), 2);
    // `timeEdited` fires only when the text changes: five digits were accepted, but typing "0"
    // over the seconds' existing 0 emitted nothing, so there are four entries.
    EXPECT_EQ(edited, (QStringList{QStringLiteral("0:40:00"), QStringLiteral("0:45:00"), QStringLiteral("0:45:30"),
                                   QStringLiteral("1:45:30")}));
    // Moving the focus to another widget emits `left` exactly once.
    other->setFocus();
    EXPECT_EQ(left, 1);
}

TEST_F(UnitDialogs, ContinuousModesSwitchTheBoxesAndTypingGivesTheDistance) {
    ContinuousDialog d(stores, ctx, &views);
    showActive(&d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Carrera continua"));
    EXPECT_EQ(child<QLabel>(&d, "LabelTipo")->text(), QStringLiteral("(Entrenamiento programado)"));
    auto* km = child<QLineEdit>(&d, "TextKm");
    auto* time = child<TimeEntryBox>(&d, "TextTiempo");
    // In the default mode, Option1, the distance, heart-rate and route boxes are disabled.
    EXPECT_FALSE(km->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&d, "TextRc")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(&d, "ComboRecorrido")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&d, "Option1")->isChecked());

    typeTime(time, "45");
    auto* level = child<QComboBox>(&d, "ComboTipo");
    // Index 0 is a header, not a level, so there are four levels behind it.
    ASSERT_EQ(level->count(), 5);
    EXPECT_EQ(level->itemText(0), QStringLiteral(" NIVEL DE ENTRENAMIENTO"));
    // 45 minutes at Aeróbico 2, at 5:00 per km, gives 45 / 5 = 9 km.
    emit level->activated(2);  // Aeróbico 2
    EXPECT_EQ(km->text(), QStringLiteral("9"));

    // Option3 enables the distance and disables the level; Option2 disables the time and enables
    // the level again.
    child<QRadioButton>(&d, "Option3")->click();
    EXPECT_TRUE(km->isEnabled());
    EXPECT_FALSE(level->isEnabled());
    child<QRadioButton>(&d, "Option2")->click();
    EXPECT_FALSE(time->isEnabled());
    EXPECT_TRUE(level->isEnabled());
    km->selectAll();
    QTest::keyClicks(km, QStringLiteral("12"));
    emit level->activated(1);  // Aeróbico 1
    // 12 km at Aeróbico 1 gives 1:06:00, which is 66 minutes, or 5:30 per km.
    EXPECT_EQ(time->text(), QStringLiteral("1:06:00"));

    child<QPushButton>(&d, "BotónAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // With no note, the slot text ends in the space after the level. Accepting also refreshes the
    // grid exactly once.
    EXPECT_EQ(slot(), QStringLiteral("Continua 1:06:00 Aeróbico 1 "));
    EXPECT_EQ(views.refreshed, 1);
}

TEST_F(UnitDialogs, EnterInTheDistanceBoxChecksItAndMovesToAceptar) {
    ContinuousDialog d(stores, ctx, &views);
    showActive(&d);
    child<QRadioButton>(&d, "Option2")->click();
    auto* km = child<QLineEdit>(&d, "TextKm");
    km->setFocus();
    // 150 km brings up the warning and keeps the focus in the distance box.
    QTest::keyClicks(km, QStringLiteral("150"));
    QTest::keyClick(km, Qt::Key_Return);
    ASSERT_EQ(service.messages().size(), 1u);
    EXPECT_EQ(service.messages()[0].text,
              QStringLiteral("¡ojo! 150 Km  parece una distancia de carrera excesiva o corta, revise"));
    EXPECT_TRUE(km->hasFocus());
    km->selectAll();
    // A typed comma is turned into a decimal point.
    QTest::keyClicks(km, QStringLiteral("9,"));
    EXPECT_EQ(km->text(), QStringLiteral("9."));
    QTest::keyClick(km, Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(&d, "BotónAceptar")->hasFocus());
    EXPECT_EQ(d.result(), 0);  // Enter does not accept by itself
}

TEST_F(UnitDialogs, ARefusedHeartRateKeepsTheEditorOpenWithTheEntry) {
    // The realized side at column 1, row 1 is chosen, so the label and the stored unit belong to
    // the realized plan.
    select(PlanSide::Realized, 1, 1);
    ContinuousDialog d(stores, ctx, &views);
    showActive(&d);
    EXPECT_EQ(child<QLabel>(&d, "LabelTipo")->text(), QStringLiteral("(Entrenamiento realizado)"));
    typeTime(child<TimeEntryBox>(&d, "TextTiempo"), "30");
    emit child<QComboBox>(&d, "ComboTipo")->activated(1);
    QTest::keyClicks(child<QLineEdit>(&d, "TextNota"), QStringLiteral("Rodaje"));
    auto* hr = child<QLineEdit>(&d, "TextRc");
    // A heart rate of 90 is refused on Aceptar. The dialog stays open, nothing is written, the
    // campaign is not marked modified, and the other entries keep their values.
    QTest::keyClicks(hr, QStringLiteral("90"));
    child<QPushButton>(&d, "BotónAceptar")->click();
    ASSERT_EQ(service.messages().size(), 1u);
    EXPECT_EQ(service.messages()[0].text, QStringLiteral("Pulsaciones mas bajas o altas de lo normal"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(hr->hasFocus());
    EXPECT_TRUE(slot(PlanSide::Realized).isEmpty());
    EXPECT_FALSE(stores.CampaignModified);
    EXPECT_EQ(child<TimeEntryBox>(&d, "TextTiempo")->text(), QStringLiteral("0:30:00"));
    EXPECT_EQ(child<QLineEdit>(&d, "TextNota")->text(), QStringLiteral("Rodaje"));

    hr->selectAll();
    QTest::keyClicks(hr, QStringLiteral("145"));
    child<QPushButton>(&d, "BotónAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(slot(PlanSide::Realized), QStringLiteral("Continua 0:30:00 Aeróbico 1 Rodaje"));
    // The accepted heart rate is stored on the realized continuous unit at index 1.
    EXPECT_EQ(stores.campaign.units.realized.continuous.at(1).AverageHeartRate, 145);
}

TEST_F(UnitDialogs, TimesTypedAsTheyAreShownReachTheEditors) {
    {
        ContinuousDialog d(stores, ctx, &views);
        showActive(&d);
        auto* time = child<TimeEntryBox>(&d, "TextTiempo");
        // Typing the separators as shown leaves the digits in the same places as typing the digits
        // alone.
        typeTime(time, "0:45:00");
        EXPECT_EQ(time->text(), QStringLiteral("0:45:00"));
        emit child<QComboBox>(&d, "ComboTipo")->activated(2);  // Aeróbico 2, 5:00 per km
        EXPECT_EQ(child<QLineEdit>(&d, "TextKm")->text(), QStringLiteral("9"));
        // Typed again from the start, without the hours: the whole time is replaced.
        time->clearFocus();
        typeTime(time, "1:05:30");
        EXPECT_EQ(time->text(), QStringLiteral("1:05:30"));
        d.reject();
    }
    select(PlanSide::Programmed, 2, 4);
    IntervalDialog d(stores, ctx, &views);
    showActive(&d);
    QTest::keyClicks(child<QLineEdit>(&d, "TextDist"), QStringLiteral("400"));  // Láctico 1, 1:24 each
    auto* reps = child<QLineEdit>(&d, "TextRepeticiones");
    reps->selectAll();
    QTest::keyClicks(reps, QStringLiteral("2"));
    typeTime(child<TimeEntryBox>(&d, "TextRecuperación"), "1:30");
    // The recovery box uses MM:SS, so the time shows as "01:30".
    EXPECT_EQ(child<TimeEntryBox>(&d, "TextRecuperación")->text(), QStringLiteral("01:30"));
    // Recovery is counted between repetitions only: 2 × 1:24 + 1 × 1:30 = 4:18.
    EXPECT_EQ(child<QLabel>(&d, "LabelTotal")->text(), QStringLiteral("Total tiempo de las series .. = 0:04:18"));
    d.reject();
}

TEST_F(UnitDialogs, AceptarWithoutADistanceSaysWhy) {
    ContinuousDialog d(stores, ctx, &views);
    showActive(&d);
    typeTime(child<TimeEntryBox>(&d, "TextTiempo"), "45");
    child<QPushButton>(&d, "BotónAceptar")->click();
    ASSERT_EQ(service.messages().size(), 1u);
    EXPECT_EQ(service.messages()[0].text, QStringLiteral("¡ojo!   Debe elegir un nivel de entrenamiento, revise"));
    // After the warning, the focus goes to the level box that needs a choice.
    EXPECT_TRUE(child<QComboBox>(&d, "ComboTipo")->hasFocus());
    EXPECT_TRUE(d.isVisible());
    d.reject();
}

TEST_F(UnitDialogs, ClosingTheWindowRestoresAnEditedUnit) {
    {
        ContinuousDialog d(stores, ctx, &views);
        showActive(&d);
        typeTime(child<TimeEntryBox>(&d, "TextTiempo"), "45");
        emit child<QComboBox>(&d, "ComboTipo")->activated(2);
        child<QPushButton>(&d, "BotónAceptar")->click();
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    // The accepted unit and its slot text are copied, and the modified flag is cleared, so the
    // test can show that closing puts all three back.
    const ContinuousRunUnit before = stores.campaign.units.programmed.continuous.at(1);
    const QString text = slot();
    stores.CampaignModified = false;
    {
        ContinuousDialog d(stores, ctx, &views);
        showActive(&d);
        EXPECT_EQ(child<TimeEntryBox>(&d, "TextTiempo")->text(), QStringLiteral("0:45:00"));
        EXPECT_EQ(child<QComboBox>(&d, "ComboTipo")->currentText(), QStringLiteral("Aeróbico 2"));
        typeTime(child<TimeEntryBox>(&d, "TextTiempo"), "5");
        emit child<QComboBox>(&d, "ComboTipo")->activated(1);
        // Edits reach the store while the dialog is still open, so closing it has to undo them.
        EXPECT_NE(stores.campaign.units.programmed.continuous.at(1), before);
        d.close();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(stores.campaign.units.programmed.continuous.at(1), before);
    EXPECT_EQ(slot(), text);
    EXPECT_FALSE(stores.CampaignModified);
    // Closing clears the grid tooltips at least once.
    EXPECT_GE(views.tooltips, 1);
}

TEST_F(UnitDialogs, EscCancelsAndItsReleaseStaysAway) {
    QLineEdit below;
    int releases = 0;
    // Counts the key releases that reach the widget below; it never filters them out.
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyRelease) ++*n;
            return false;
        }
    } counter(&releases);
    below.installEventFilter(&counter);
    below.show();
    IntervalDialog d(stores, ctx, &views);
    showActive(&d);
    QTest::keyClicks(child<QLineEdit>(&d, "TextDist"), QStringLiteral("400"));
    // Only the press is sent: Esc alone closes the dialog and saves no interval unit.
    QTest::keyPress(child<QLineEdit>(&d, "TextDist"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(stores.campaign.units.programmed.intervals.count(), 0);
    // The window below has the focus when Esc is released: it never sees it.
    QTest::keyRelease(&below, Qt::Key_Escape);
    EXPECT_EQ(releases, 0);
    QTest::keyRelease(&below, Qt::Key_Escape);
    EXPECT_EQ(releases, 1);
}

TEST_F(UnitDialogs, IntervalsTypedDistanceChoosesTheLevelAndFillsTheLabels) {
    IntervalDialog d(stores, ctx, &views);
    showActive(&d);
    EXPECT_EQ(child<TimeEntryBox>(&d, "TextRecuperación")->text(), QStringLiteral("00:00"));
    QTest::keyClicks(child<QLineEdit>(&d, "TextDist"), QStringLiteral("400"));
    // Typing 400 m chooses Láctico 1 with no choice made in the combo.
    EXPECT_EQ(child<QComboBox>(&d, "ComboTipo")->currentText(), QStringLiteral("Láctico 1"));
    auto* reps = child<QLineEdit>(&d, "TextRepeticiones");
    reps->selectAll();
    QTest::keyClicks(reps, QStringLiteral("5"));
    auto* rec = child<TimeEntryBox>(&d, "TextRecuperación");
    typeTime(rec, "100");  // units of minutes, then seconds: 01:00
    EXPECT_EQ(rec->text(), QStringLiteral("01:00"));
    // 5 × 1:24 = 7:00 of work, plus 4 × 1:00 of recovery, gives 0:11:00.
    EXPECT_EQ(child<QLabel>(&d, "LabelTotal")->text(), QStringLiteral("Total tiempo de las series .. = 0:11:00"));
    reps->selectAll();
    QTest::keyClicks(reps, QStringLiteral("60"));
    // 60 repetitions brings up the warning, and the box goes back to "1".
    EXPECT_EQ(service.messages().back().text, QStringLiteral("¡ojo! 60  parecen unas repeticiones excesivas, revise"));
    EXPECT_EQ(reps->text(), QStringLiteral("1"));
    reps->selectAll();
    QTest::keyClicks(reps, QStringLiteral("5"));
    child<QPushButton>(&d, "BotónAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(slot(), QStringLiteral("Intervalos 5 ( 400 m. a 01:24 rec. 01:00 ) "));
}

TEST_F(UnitDialogs, FartlekProgressiveModularAndHillsAcceptTypedUnits) {
    {
        FartlekDialog d(stores, ctx, &views);
        showActive(&d);
        // In the MM:SS box, "1" gives 01:00, and that time picks Láctico 1 until Mixto is chosen.
        typeTime(child<TimeEntryBox>(&d, "TextTiempo1"), "1");
        EXPECT_EQ(child<QComboBox>(&d, "ComboTipo1")->currentText(), QStringLiteral("Láctico 1"));
        emit child<QComboBox>(&d, "ComboTipo1")->activated(3);  // Mixto
        typeTime(child<TimeEntryBox>(&d, "TextRecuperación1"), "2");
        auto* reps = child<QLineEdit>(&d, "TextRepeticiones");
        reps->selectAll();
        QTest::keyClicks(reps, QStringLiteral("3"));
        // Three fast stretches add up to 750 m, which is 250 m for each minute at Mixto.
        EXPECT_EQ(child<QLabel>(&d, "LabelDR")->text(), QStringLiteral("Distancia rápida = 750 m."));
        EXPECT_EQ(child<QLabel>(&d, "LabelDL")->text(), QStringLiteral("Distancia lenta  = 1.09 Km."));
        child<QPushButton>(&d, "BotónAceptar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(slot(), QStringLiteral("Farklet 3(01:00*02:00)"));
    }
    select(PlanSide::Programmed, 3, 3);
    {
        ProgressiveDialog d(stores, ctx, &views);
        showActive(&d);
        // 15 minutes picks Aeróbico 2. In the second box a single "1" lands on the tens of minutes
        // and makes 10:00, so the total is 25:00.
        typeTime(child<TimeEntryBox>(&d, "TextTiempo1"), "15");
        EXPECT_EQ(child<QComboBox>(&d, "ComboTipo1")->currentText(), QStringLiteral("Aeróbico 2"));
        typeTime(child<TimeEntryBox>(&d, "TextTiempo2"), "1");
        EXPECT_EQ(child<QLabel>(&d, "LabelTR")->text(), QStringLiteral("Total tiempo = 0:25:00"));
        child<QPushButton>(&d, "BotónAceptar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(slot(), QStringLiteral("Progresivos (15:00  + 10:00 )"));
    }
    select(PlanSide::Programmed, 4, 3);
    {
        ModularDialog d(stores, ctx, &views);
        showActive(&d);
        QTest::keyClicks(child<QLineEdit>(&d, "TextDist0"), QStringLiteral("400"));
        typeTime(child<TimeEntryBox>(&d, "TextRecuperación0"), "1");
        QTest::keyClicks(child<QLineEdit>(&d, "TextDist1"), QStringLiteral("600"));
        // The second 600 m stretch picks Mixto.
        EXPECT_EQ(child<QComboBox>(&d, "ComboTipo1")->currentText(), QStringLiteral("Mixto"));
        child<QPushButton>(&d, "BotónAceptar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(slot(), QStringLiteral("Modulares  ( 400 m. rec 01:00 + 600 m. rec 00:00"));
    }
    select(PlanSide::Programmed, 5, 3);
    {
        HillDialog d(stores, ctx, &views);
        showActive(&d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("-"));
        EXPECT_EQ(child<QComboBox>(&d, "ComboTipo")->currentText(), QStringLiteral("Mixto"));
        child<QPushButton>(&d, "BotónAceptar")->click();  // no effort yet
        EXPECT_EQ(d.result(), 0);
        // Aceptar without an effort time moves the focus to the effort box, so the next keys go
        // straight into it.
        EXPECT_TRUE(child<TimeEntryBox>(&d, "TextEsfuerzo")->hasFocus());
        QTest::keyClicks(child<TimeEntryBox>(&d, "TextEsfuerzo"), QStringLiteral("030"));  // 00:30
        typeTime(child<TimeEntryBox>(&d, "TextRecuperación"), "1");
        auto* reps = child<QLineEdit>(&d, "TextRepeticiones");
        reps->selectAll();
        QTest::keyClicks(reps, QStringLiteral("10"));
        // 10 × 0:30 of effort, plus 9 × 1:00 of recovery, gives 0:14:00.
        EXPECT_EQ(child<QLabel>(&d, "LabelTotal")->text(), QStringLiteral("Total tiempo de las series ... = 0:14:00"));
        child<QPushButton>(&d, "BotónAceptar")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(slot(), QStringLiteral("Cuestas 10 ( 00:30 rec. 01:00 ) "));
    }
    // Four kinds of distance in one session: 0.75 + 1.09 + progressive + 1.0 km.
    EXPECT_GT(stores.campaign.SessionKm.programmed[sessionIndex(1, 1, 3)], 4.5f);
}

TEST_F(UnitDialogs, StrengthEditorFillsMinutesFromTheChosenCircuit) {
    stores.athlete.circuits.push_back({QStringLiteral("Abdominales"), QStringLiteral("x"), QStringLiteral("12")});
    ctx.ActiveTypeCode = 8;
    StrengthDialog d(stores, ctx, &views);
    showActive(&d);
    auto* circuits = child<QComboBox>(&d, "ComboTipoCircuito");
    ASSERT_EQ(circuits->count(), 2);
    EXPECT_EQ(circuits->itemText(0), QStringLiteral("(CIRCUITOS DE FUERZA)"));
    // Aceptar is pressed before any circuit is chosen. The minutes are then cleared, so the value
    // checked next can come only from the chosen circuit.
    child<QPushButton>(&d, "BotónAceptar")->click();
    child<QLineEdit>(&d, "TextTiempo")->setText(QString());
    emit circuits->activated(1);
    // Choosing the circuit copies its third field, "12", into the minutes.
    EXPECT_EQ(child<QLineEdit>(&d, "TextTiempo")->text(), QStringLiteral("12"));
    auto* reps = child<QLineEdit>(&d, "TextRepeticiones");
    reps->selectAll();
    QTest::keyClicks(reps, QStringLiteral("3"));
    child<QPushButton>(&d, "BotónAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // 12 minutes × 3 repetitions gives 36 minutes.
    EXPECT_EQ(slot(), QStringLiteral("Abdominales 36 Min."));
}

// Registering all windows has to install the route and circuit list entries as well as the opener
// used for unit editors.
TEST(UnitEditorRegistration, InstallsTheEditorsAndTheTwoListEntries) {
    WindowRegistry registry;
    registerAllWindows(registry);
    EXPECT_TRUE(registry.has(entry::Recorridos));
    EXPECT_TRUE(registry.has(entry::Circuitos));
    EXPECT_TRUE(hasUnitEditorOpener());
}

}  // namespace
