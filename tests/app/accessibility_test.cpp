// Every window a user reaches: each control that takes the keyboard focus carries a
// name a screen reader can speak (its own accessible name, its caption or its label).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "athlete/pace_calculator_dialog.h"
#include "athlete/pace_table_dialog.h"
#include "athlete/record_card_window.h"
#include "athlete/test_window.h"
#include "charts/charts_window.h"
#include "charts/daily_window.h"
#include "charts/loads_window.h"
#include "charts/summary_window.h"
#include "competitions/best_marks_window.h"
#include "competitions/competitions_window.h"
#include "competitions/detail_dialog.h"
#include "competitions/training_progress_window.h"
#include "online/updater_window.h"
#include "plan/list_view_window.h"
#include "plan/macrocycles_dialog.h"
#include "plan/note_dialog.h"
#include "plan/week_editor.h"
#include "printing/print_week_window.h"
#include "printing/printer_dialog.h"
#include "printing/text_viewer.h"
#include "shell/about_box.h"
#include "shell/app_context.h"
#include "shell/assistant_dialog.h"
#include "shell/config_panel.h"
#include "shell/cover_screen.h"
#include "shell/dialog_service.h"
#include "shell/principal.h"
#include "shell/tips_window.h"
#include "storage/files.h"
#include "units/athlete_lists.h"
#include "units/continuous_dialog.h"
#include "units/fartlek_dialog.h"
#include "units/hills_dialog.h"
#include "units/intervals_dialog.h"
#include "units/modular_dialog.h"
#include "units/progressive_dialog.h"
#include "units/strength_dialog.h"
#include "widgets/date_dialog.h"

using namespace trondavel;

namespace {

// Controls that take the focus and have nothing a screen reader could say.
QStringList namelessControls(QWidget* window) {
    // A control is reported when it can take the focus, is visible within the window, is not a
    // part speaking through its owner, and has no spoken name. Each report reads "objectName
    // (Class in ParentClass parentName)".
    QStringList nameless;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo checks visibility relative to the window, so controls on hidden pages or
        // collapsed panels are not audited.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
        // Parts of composite controls (the viewport of a grid, the line edit of a
        // combo box, a chart's scene) speak through their owner.
        if (QWidget* owner = w->parentWidget(); owner && owner != window && owner->focusProxy() == w) continue;
        // The viewport of a scroll area is skipped; its scroll area is audited in its place.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) continue;
        QString name = w->accessibleName();
        // What a drop-down says by itself is its current value: it needs a name of
        // its own.
        if (name.isEmpty() && !qobject_cast<QComboBox*>(w)) {
            // Without an accessible name of its own, the control falls back on what the
            // accessibility interface speaks. For a line edit in a form layout that is its buddy
            // label, as the first audit test shows.
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
                name = iface->text(QAccessible::Name);
        }
        // The name is trimmed, so a name made only of spaces counts as missing. With an unnamed
        // parent the report ends in a space, as the expected strings show.
        if (name.trimmed().isEmpty())
            nameless << QStringLiteral("%1 (%2 in %3)")
                            .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                 w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className()) +
                                                         QLatin1Char(' ') + w->parentWidget()->objectName()
                                                   : QString());
    }
    return nameless;
}

// Each test starts from a reset application with scripted dialogs, so no real message box can
// block. The program folder is a temporary one with factory settings, and the campaign is 2026.
// The programmed side's row 1, column 1 and position 1 are active, so the unit editors open on a
// real slot.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        setDialogs(&dialogs_);
        Stores& s = app().stores;
        ASSERT_TRUE(folder_.isValid());
        // The path gets a trailing separator, and the factory settings are written for that
        // folder.
        s.ProgramFolder = folder_.path() + QLatin1Char('/');
        setFactorySettings(s.settings, s.ProgramFolder);
        ensureCampaign(s, 2026);
        app().editor.ActiveSide = PlanSide::Programmed;
        app().editor.SelectedColumn[PlanSide::Programmed] = 1;
        app().editor.SelectedRow[PlanSide::Programmed] = 1;
        app().editor.ActivePosition = 1;
    }
    void TearDown() override {
        // Flushes deferred deletions while the scripted dialog service is still installed, so
        // windows deleted late still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
    }
    // The window is shown and events processed so layouts and visibility are settled before the
    // audit. All the offenders are joined into one string, so a failure lists every nameless
    // control at once, tagged with the window's object name.
    void expectNamed(QWidget* window) {
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(namelessControls(window).join(QStringLiteral(", ")).toStdString(), "")
            << window->objectName().toStdString();
        window->hide();
    }
    QTemporaryDir folder_;  // the windows may save settings into the program folder
    ScriptedDialogService dialogs_;
};

// Checks the audit itself: a line edit with no label is reported, and one given a form label is
// accepted.
TEST_F(Accessibility, TheAuditFindsAnUnnamedControlAndAcceptsALabelledOne) {
    QWidget window;
    auto* layout = new QFormLayout(&window);
    auto* unnamed = new QLineEdit(&window);
    unnamed->setObjectName(QStringLiteral("TextSinNombre"));
    layout->addRow(unnamed);
    auto* labelled = new QLineEdit(&window);
    layout->addRow(QStringLiteral("Nombre:"), labelled);  // the form's label is its buddy
    window.show();
    EXPECT_EQ(namelessControls(&window), QStringList{QStringLiteral("TextSinNombre (QLineEdit in QWidget )")});
}

// A combo box is reported even with a form label beside it, because the audit does not fall back
// on its interface's name. Only an explicit accessible name clears it.
TEST_F(Accessibility, TheAuditFindsADropDownThatOnlySpeaksItsValue) {
    QWidget window;
    auto* layout = new QFormLayout(&window);
    auto* level = new QComboBox(&window);
    level->setObjectName(QStringLiteral("ComboSinNombre"));
    level->addItems({QStringLiteral("Aeróbico 1"), QStringLiteral("Aeróbico 2")});
    layout->addRow(QStringLiteral("Nivel:"), level);  // a label beside it is not its name
    auto* named = new QComboBox(&window);
    named->addItem(QStringLiteral("Mixto"));
    named->setAccessibleName(QStringLiteral("Nivel de entrenamiento"));
    layout->addRow(named);
    window.show();
    EXPECT_EQ(namelessControls(&window), QStringList{QStringLiteral("ComboSinNombre (QComboBox in QWidget )")});
}

// The shell windows are built on the stack and audited one after another.
TEST_F(Accessibility, ShellWindows) {
    Principal main;
    expectNamed(&main);
    CoverScreen cover;
    expectNamed(&cover);
    AssistantDialog assistant;
    expectNamed(&assistant);
    ConfigPanel panel;
    expectNamed(&panel);
    AboutBox about;
    expectNamed(&about);
}

TEST_F(Accessibility, UpdaterAndTipsWindows) {
    UpdaterWindow updater(QStringLiteral("2.4"));
    expectNamed(&updater);
    TipsWindow tips(TipsContext::MainWindow, {QStringLiteral("Un consejo.")});
    expectNamed(&tips);
}

// The week editor is the parent of the three dialogs. Each dialog lives in its own block, so it is
// destroyed before the next opens and before the editor is deleted.
TEST_F(Accessibility, WeekEditorAndItsDialogs) {
    auto* editor = new WeekEditor(app());
    expectNamed(editor);
    {
        ListViewWindow list(app(), editor);
        expectNamed(&list);
    }
    {
        NoteDialog note(app(), editor);
        expectNamed(&note);
    }
    {
        MacrocyclesDialog macrocycles(app(), editor);
        expectNamed(&macrocycles);
    }
    delete editor;
}

// Each window is built, audited and destroyed through unique_ptr before the next is made.
TEST_F(Accessibility, ChartWindows) {
    const std::vector<std::function<QWidget*()>> makers = {
        [] { return new LoadsWindow(app()); },
        [] { return new ChartsWindow(app()); },
        [] { return new DailyWindow(app()); },
        [] { return new SummaryWindow(app()); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<QWidget> w(make());
        expectNamed(w.get());
    }
}

// The seven unit editors open on the active slot set in SetUp, followed by the route and circuit
// lists.
TEST_F(Accessibility, UnitEditorsAndAthleteLists) {
    Stores& s = app().stores;
    EditorContext& ctx = app().editor;
    const std::vector<std::function<QWidget*()>> makers = {
        [&] { return new ContinuousDialog(s, ctx, nullptr); },
        [&] { return new IntervalDialog(s, ctx, nullptr); },
        [&] { return new FartlekDialog(s, ctx, nullptr); },
        [&] { return new ProgressiveDialog(s, ctx, nullptr); },
        [&] { return new ModularDialog(s, ctx, nullptr); },
        [&] { return new HillDialog(s, ctx, nullptr); },
        [&] { return new StrengthDialog(s, ctx, nullptr); },
        [&] { return new RouteListDialog(s); },
        [&] { return new CircuitListDialog(s); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<QWidget> w(make());
        expectNamed(w.get());
    }
}

TEST_F(Accessibility, DateQuestion) {
    DateDialog date(QStringLiteral("Inicio de la campaña"), QStringLiteral("Lunes en que empieza la campaña:"),
                    QDate(2025, 9, 1));
    expectNamed(&date);
}

// One competition is added first and must produce no messages, so the detail dialog has a record
// to show. The dialog is rejected before it goes out of scope.
TEST_F(Accessibility, CompetitionWindows) {
    {
        CompetitionsWindow reg(app());
        expectNamed(&reg);
        RecordingMessageSink sink;
        ASSERT_TRUE(reg.reg().add(sink).messages.empty());
        DetailDialog detail(reg.reg(), QDate(2015, 3, 5));
        expectNamed(&detail);
        detail.reject();
    }
    {
        auto* progress = new TrainingProgressWindow(app());
        expectNamed(progress);
        delete progress;
    }
    {
        auto* marks = new BestMarksWindow(app());
        expectNamed(marks);
        delete marks;
    }
}

// The athlete windows are audited first with the campaign as SetUp leaves it, then the test window
// again with one test.
TEST_F(Accessibility, AthleteWindows) {
    Stores& s = app().stores;
    const std::vector<std::function<QWidget*()>> makers = {
        [&] { return new PaceTableDialog(s); },
        [&] { return new TestWindow(s); },
        [&] { return new PaceCalculatorDialog; },
        [&] { return new RecordCardWindow(s); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<QWidget> w(make());
        expectNamed(w.get());
    }
    // With a test the stage table's heart-rate editor is reachable too.
    s.campaign.TestCount = 1;
    TestWindow test(s);
    expectNamed(&test);
}

}  // namespace

// Both viewer reports are audited with the same second argument, 0.
TEST_F(Accessibility, PrintingWindowsAndTheTextViewer) {
    {
        PrinterDialog printer;
        expectNamed(&printer);
    }
    {
        PrintWeekWindow week;
        expectNamed(&week);
    }
    {
        TextViewer notes(ViewerReport::Notes, 0);
        expectNamed(&notes);
    }
    {
        TextViewer help(ViewerReport::Help, 0);
        expectNamed(&help);
    }
}
