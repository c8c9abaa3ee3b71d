// The tips window from the main window, the week editor and the test window: the
// list of each, the arrows with wrap-around, an empty list, where it opens and how
// it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "plan/plan_windows.h"
#include "plan/week_editor.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/principal.h"
#include "shell/tips_window.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"

using namespace trondavel;

namespace {

// The fixture writes a tips file with three main-window tips, two week-editor tips and no
// test-window tips. It starts the program from that folder, enters it, registers the windows and
// shows the main window.
class TipsWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService dialogsScript;
    std::unique_ptr<Principal> window;
    Tips tips;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        tips.mainWindow = {QStringLiteral("Principal uno"), QStringLiteral("Principal dos"),
                           QStringLiteral("Principal tres")};
        tips.weekEditor = {QStringLiteral("Semana uno"), QStringLiteral("Semana dos")};
        // The file is saved before `startProgram`, which is given `dir.path()`, so startup reads
        // these tips into `app().tips`.
        ASSERT_TRUE(saveWholeFile(dir.filePath(QStringLiteral("Sugerencias.dat")), encodeTips(tips)));
        resetApp();
        setDialogs(&dialogsScript);
        // Startup is required to choose the cover as its first window; if it chooses any other,
        // the test stops here.
        ASSERT_EQ(startProgram(app(), app().tips, dir.path(), dialogsScript, QDate::currentDate()), FirstWindow::Cover);
        enterProgram(app(), dialogsScript, QDate::currentDate());
        registerAllWindows(app().windows);
        window = std::make_unique<Principal>();
        window->timerTick();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // Teardown order matters. It closes any tips window, lets the registry run its exit step,
        // and destroys the main window. Only then does it flush deferred deletes, so windows
        // released with `deleteLater` are gone before the checks. Last, it checks that every
        // scripted dialog answer was used and resets the shared state.
        if (QWidget* w = tipsWindow()) w->close();
        app().windows.beforeExit();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogsScript.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    // Returns only a visible tips window, so one that is closed but not yet deleted counts as
    // absent.
    TipsWindow* tipsWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TipsWindow*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    // Reads the plain text of the `TextSugerencia` box in the open tips window; callers use it
    // only while a tips window is visible.
    QString shownText() { return tipsWindow()->findChild<QTextEdit*>(QStringLiteral("TextSugerencia"))->toPlainText(); }
    QToolButton* button(const QString& name) { return tipsWindow()->findChild<QToolButton*>(name); }
    QRect screen() const { return window->screen()->availableGeometry(); }
};

}  // namespace

TEST_F(TipsWindowTest, MainWindowMenuAndToolbarOpenTheMainWindowTips) {
    // The menu item and the toolbar action are each opened and then closed within one pass, so the
    // second starts with no tips window open.
    for (const char* name : {"MenúSugerencias", "ToolSugerencia"}) {
        SCOPED_TRACE(name);
        QAction* a = window->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        ASSERT_NE(tipsWindow(), nullptr);
        EXPECT_EQ(openTipsContext(), TipsContext::MainWindow);
        // Which tip appears first is not fixed, so the test checks only that it belongs to the
        // main-window list and matches the browser's text.
        EXPECT_TRUE(tips.mainWindow.contains(shownText()));
        EXPECT_EQ(tipsWindow()->browser().text(), shownText());
        // Centred across the screen, below the title strip of the main window.
        const QWidget* surface = window->findChild<QWidget*>(QStringLiteral("Superficie"));
        // The expected top is the sum of the surface's global y, the y of `ImagenFondo` and the y
        // of `ImagenBarra`, plus the tips window's own height.
        const int expectedTop = surface->mapToGlobal(QPoint(0, 0)).y() +
                                window->findChild<QWidget*>(QStringLiteral("ImagenFondo"))->y() +
                                window->findChild<QWidget*>(QStringLiteral("ImagenBarra"))->y() +
                                tipsWindow()->height();
        // Horizontally the window is centred: on a screen 1920 wide starting at 0, a tips window
        // 400 wide goes to x = 760. `keepOnScreen` then pulls the point back inside the available
        // area.
        const QPoint expected =
            keepOnScreen(QPoint(screen().left() + (screen().width() - tipsWindow()->width()) / 2, expectedTop),
                         tipsWindow()->width(), tipsWindow()->height(), screen());
        EXPECT_EQ(tipsWindow()->pos(), expected);
        button(QStringLiteral("LabelSalir"))->click();
        // The close has to be processed before the tips window is seen as hidden and the context
        // reads Closed.
        QCoreApplication::processEvents();
        EXPECT_EQ(tipsWindow(), nullptr);
        EXPECT_EQ(openTipsContext(), TipsContext::Closed);
    }
}

TEST_F(TipsWindowTest, ArrowsWalkTheListAndWrapAround) {
    TipsWindow* w = openTipsWindow(TipsContext::MainWindow);
    // Tip numbers run from 1 to the list size, and the shown text is entry `number() - 1` of the
    // list.
    const int first = w->browser().number();
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        button(QStringLiteral("FlechaSiguiente"))->click();
        seen << shownText();
    }
    EXPECT_EQ(w->browser().number(), first);  // three steps round a list of three
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Principal dos"), QStringLiteral("Principal tres"),
                                 QStringLiteral("Principal uno")}));
    button(QStringLiteral("FlechaAnterior"))->click();
    // Going back from tip 1 wraps round to tip 3.
    EXPECT_EQ(w->browser().number(), first == 1 ? 3 : first - 1);
    EXPECT_EQ(shownText(), tips.mainWindow[w->browser().number() - 1]);
    // The keyboard's arrows do the same.
    const int before = w->browser().number();
    QTest::keyClick(w, Qt::Key_Right);
    // The Right key moves forward like the arrow button, wrapping from 3 to 1.
    EXPECT_EQ(w->browser().number(), before == 3 ? 1 : before + 1);
    // The caret stands after the first character.
    EXPECT_EQ(w->findChild<QTextEdit*>(QStringLiteral("TextSugerencia"))->textCursor().position(), 1);
}

TEST_F(TipsWindowTest, AnEmptyListOpensEmptyAndTheArrowsChangeNothing) {
    // With an empty list the window still opens, and number 0 stands for "no tip".
    TipsWindow* w = openTipsWindow(TipsContext::TestWindow);  // no test-window tips in this file
    ASSERT_NE(tipsWindow(), nullptr);
    EXPECT_TRUE(shownText().isEmpty());
    button(QStringLiteral("FlechaSiguiente"))->click();
    button(QStringLiteral("FlechaAnterior"))->click();
    EXPECT_TRUE(shownText().isEmpty());
    EXPECT_EQ(w->browser().number(), 0);
}

TEST_F(TipsWindowTest, WeekEditorButtonOpensTheEditorsTipsAtTheButton) {
    WeekEditor* editor = ensureWeekEditor();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    auto* tipsButton = editor->findChild<QToolButton*>(QStringLiteral("BotónSugerencia"));
    ASSERT_TRUE(tipsButton && tipsButton->isEnabled());
    tipsButton->click();
    ASSERT_NE(tipsWindow(), nullptr);
    EXPECT_EQ(openTipsContext(), TipsContext::WeekEditor);
    EXPECT_TRUE(tips.weekEditor.contains(shownText()));
    // The window opens at the global top-left of the editor's tips button, kept on the editor's
    // screen.
    EXPECT_EQ(tipsWindow()->pos(), keepOnScreen(tipsButton->mapToGlobal(QPoint(0, 0)), tipsWindow()->width(),
                                                tipsWindow()->height(), editor->screen()->availableGeometry()));
    EXPECT_EQ(tipsWindow()->parentWidget(), editor);
    // Opening the main window's tips replaces it.
    app().windows.open(entry::Sugerencias);
    EXPECT_EQ(openTipsContext(), TipsContext::MainWindow);
    // Deleted windows are flushed before counting, and each visible `TipsWindow` adds one to the
    // count, because a bool converts to 0 or 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) open += qobject_cast<TipsWindow*>(w) && w->isVisible();
    EXPECT_EQ(open, 1);
}

TEST_F(TipsWindowTest, TestWindowTipsOpenAtItsTipsButton) {
    tips.testWindow = {QStringLiteral("Test uno")};
    // The test-window list is written straight into `app().tips`, since the file read at startup
    // had none.
    app().tips = tips;
    // The test window as the rest of the program finds it: by its name.
    QWidget test;
    test.setObjectName(QStringLiteral("FrmTest"));
    test.resize(400, 300);
    // The button is a child of `test`, so it is destroyed with that stack object at the end of the
    // test.
    auto* tipsButton = new QToolButton(&test);
    tipsButton->setObjectName(QStringLiteral("BotónSugerencia"));
    // The button sits at (30, 40) inside the window, so the expected position is the window's
    // global origin moved by that offset, then kept on screen.
    tipsButton->setGeometry(30, 40, 24, 24);
    test.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&test));
    ASSERT_TRUE(app().windows.open(entry::SugerenciasTest));
    ASSERT_NE(tipsWindow(), nullptr);
    EXPECT_EQ(openTipsContext(), TipsContext::TestWindow);
    EXPECT_EQ(shownText(), QStringLiteral("Test uno"));
    EXPECT_EQ(tipsWindow()->pos(), keepOnScreen(tipsButton->mapToGlobal(QPoint(0, 0)), tipsWindow()->width(),
                                                tipsWindow()->height(), test.screen()->availableGeometry()));
    tipsWindow()->close();
}

TEST_F(TipsWindowTest, AClickOnTheWindowOrEscClosesIt) {
    TipsWindow* w = openTipsWindow(TipsContext::MainWindow);
    // The click lands 5 pixels inside the bottom-left corner, so it hits the window's own surface.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() - 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(openTipsContext(), TipsContext::Closed);
    // The window is opened a second time so that Esc is tested separately from the mouse click.
    w = openTipsWindow(TipsContext::MainWindow);
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(openTipsContext(), TipsContext::Closed);
}
