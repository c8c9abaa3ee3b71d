// The configuration panel: texts and tips of the four groups, selection by click
// with the label colours and the highlight bar, opening by double click or Enter,
// and groups whose windows are not there yet shown disabled.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "shell/app_context.h"
#include "shell/config_panel.h"
#include "shell/cover_support.h"
#include "shell/entry_names.h"

using namespace trondavel;

namespace {

// Fixture that clears the global app state before and after each test, so the openers and flags
// one test sets cannot reach the next.
class Panel : public ::testing::Test {
protected:
    void SetUp() override { resetApp(); }
    void TearDown() override { resetApp(); }
    // Registers an opener for each of the four groups' entries. Once its entry has an opener, a
    // group is enabled, as the other tests show by comparison.
    void registerAll() {
        for (int n = 1; n <= 4; ++n) {
            const QString e = ConfigPanel::entryForGroup(n);
            // The lambda copies e, so each opener appends its own entry name to opened rather than
            // the loop's last value.
            app().windows.registerOpener(e, [this, e] { opened << e; });
        }
    }
    // Entry names in the order their openers ran; empty means no window was opened.
    QStringList opened;
};

// The palette's WindowText colour is the one the selection changes: black for the selected group,
// grey (100, 100, 100) for the others.
QColor textColour(QLabel* l) { return l->palette().color(QPalette::WindowText); }

}  // namespace

TEST_F(Panel, GroupsCarryTheirTextsAndTips) {
    // No opener is registered in this test, so every group below is expected disabled; the text,
    // font, tip and size checks hold even for disabled groups.
    ConfigPanel p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Configuración"));
    EXPECT_TRUE(p.isModal());
    // Each title and description starts with a space; the comparisons are exact, so that space is
    // part of the expected text.
    const char* titles[] = {" Definir macrociclos de entrenamiento", " Establecer ritmos de carrera y pulsaciones (RC)",
                            " Entrenamientos para desarrollo de fuerza", " Circuitos establecidos de carrera continua"};
    const char* descriptions[] = {" Programar varios meses con vistas a una competición",
                                  " Se puede establecer mediante el test progresivo de carrera",
                                  " Tipos de ejercicios generales y técnicas de carrera",
                                  " Recorridos de distancia conocida para carrera continua"};
    // Expected entry for group n at index n - 1: group 3 maps to Circuitos and group 4 to
    // Recorridos.
    const QString entries[] = {entry::Macrociclos, entry::Ritmos, entry::Circuitos, entry::Recorridos};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ConfigGroup* g = p.group(n);
        EXPECT_EQ(g->titleLabel()->text(), QString::fromUtf8(titles[n - 1]));
        EXPECT_EQ(g->descriptionLabel()->text(), QString::fromUtf8(descriptions[n - 1]));
        EXPECT_TRUE(g->titleLabel()->font().bold());
        EXPECT_FALSE(g->descriptionLabel()->font().bold());
        for (QLabel* l : {g->titleLabel(), g->descriptionLabel()})
            EXPECT_EQ(l->toolTip(), QStringLiteral("Hacer doble click para acceder"));
        EXPECT_EQ(ConfigPanel::entryForGroup(n), entries[n - 1]);
        // Each group must expose a non-empty accessible name for assistive tools.
        EXPECT_FALSE(g->accessibleName().isEmpty());
        // Without its window the group is present but disabled.
        EXPECT_FALSE(g->isEnabled());
        // Labels are not clipped.
        EXPECT_GE(g->titleLabel()->width(), g->titleLabel()->sizeHint().width());
        EXPECT_GE(g->descriptionLabel()->width(), g->descriptionLabel()->sizeHint().width());
    }
    // isVisibleTo(&p) judges visibility relative to the panel, so the check holds although the
    // panel is never shown; with nothing selected the bar is hidden.
    EXPECT_FALSE(p.highlightBar()->isVisibleTo(&p));
}

TEST_F(Panel, ClickSelectsAGroupAndMovesTheHighlight) {
    registerAll();
    ConfigPanel p;
    p.show();
    // previousTop holds the last pixel row of the previous group. Starting it at -1 lets group 1
    // sit at y 0. Requiring each y to exceed it proves the groups are stacked top to bottom
    // without overlap.
    int previousTop = -1;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ConfigGroup* g = p.group(n);
        EXPECT_TRUE(g->isEnabled());
        // twips converts the group's twip position to pixels; the group may sit at that row or
        // below it.
        EXPECT_GE(g->y(), twips(ConfigPanel::highlightTopTwips(n)));
        EXPECT_GT(g->y(), previousTop);
        previousTop = g->y() + g->height() - 1;
        // Odd groups are clicked on the title and even ones on the description, so both labels
        // select. For example, n = 3 gives 3 % 2 = 1, the title.
        QTest::mouseClick(n % 2 ? g->titleLabel() : g->descriptionLabel(), Qt::LeftButton);
        EXPECT_EQ(p.selectedGroup(), n);
        EXPECT_TRUE(p.highlightBar()->isVisibleTo(&p));
        EXPECT_EQ(p.highlightBar()->y(), g->y());
        EXPECT_GE(p.highlightBar()->width(), twips(4400));
        for (int m = 1; m <= 4; ++m) {
            // Only the current group is black; a group selected on an earlier pass goes back to
            // grey.
            const QColor expected = m == n ? QColor(Qt::black) : QColor(100, 100, 100);
            EXPECT_EQ(textColour(p.group(m)->titleLabel()), expected) << m;
            EXPECT_EQ(textColour(p.group(m)->descriptionLabel()), expected) << m;
        }
    }
    EXPECT_TRUE(opened.isEmpty()) << "a single click opens nothing";
}

TEST_F(Panel, DoubleClickOrEnterOpensTheGroupsWindow) {
    registerAll();
    ConfigPanel p;
    p.show();
    // The expected order of opened follows the gestures: 2 and 4 by double click, then 1 by Return
    // and 3 by Space.
    QTest::mouseDClick(p.group(2)->titleLabel(), Qt::LeftButton);
    QTest::mouseDClick(p.group(4)->descriptionLabel(), Qt::LeftButton);
    QTest::keyClick(p.group(1), Qt::Key_Return);
    QTest::keyClick(p.group(3), Qt::Key_Space);
    EXPECT_EQ(opened, (QStringList{entry::Ritmos, entry::Recorridos, entry::Macrociclos, entry::Circuitos}));
}

TEST_F(Panel, GroupsOnTheCampaignWaitUntilItIsLoaded) {
    for (const QString& e : {entry::Macrociclos, entry::Ritmos, entry::Circuitos, entry::Recorridos})
        app().windows.registerOpener(e, [this, e] { opened << e; });
    // Set before the panel is built, so construction already sees a pending load. Groups 1 and 2
    // stay disabled although their openers exist.
    app().PendingCampaignLoad = true;
    ConfigPanel p;
    p.show();
    EXPECT_FALSE(p.group(1)->isEnabled());  // macrocycles
    EXPECT_FALSE(p.group(2)->isEnabled());  // paces, with the campaign's last test
    EXPECT_TRUE(p.group(3)->isEnabled());
    EXPECT_TRUE(p.group(4)->isEnabled());
    // Calling openGroup directly on a disabled group still opens nothing, not only clicks on its
    // widgets.
    p.openGroup(1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Panel, DisabledGroupsOpenNothing) {
    // Only Ritmos has an opener, so group 2 is the only enabled one.
    app().windows.registerOpener(entry::Ritmos, [this] { opened << entry::Ritmos; });
    ConfigPanel p;
    p.show();
    EXPECT_TRUE(p.group(2)->isEnabled());
    for (int n : {1, 3, 4}) {
        EXPECT_FALSE(p.group(n)->isEnabled());
        QTest::mouseDClick(p.group(n)->titleLabel(), Qt::LeftButton);
        // For each disabled group, both the double click and the direct call are tried; neither
        // opens a window nor selects the group.
        p.openGroup(n);
    }
    EXPECT_TRUE(opened.isEmpty());
    // 0 means no group is selected.
    EXPECT_EQ(p.selectedGroup(), 0);
}

TEST_F(Panel, KeyboardMovesTheSelectionButOpeningSelectsNothing) {
    registerAll();
    ConfigPanel p;
    p.show();
    p.activateWindow();
    // Key events need an active window. The ASSERT stops the test here instead of reporting
    // misleading focus failures.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    EXPECT_EQ(p.selectedGroup(), 0);
    EXPECT_FALSE(p.highlightBar()->isVisibleTo(&p));
    // Tab from the panel lands on group 2, and focus alone makes it the selected group.
    QTest::keyClick(&p, Qt::Key_Tab);
    ASSERT_TRUE(p.group(2)->hasFocus());
    EXPECT_EQ(p.selectedGroup(), 2);
    // Up from group 2 selects group 1, and Down returns to 2, with the bar following.
    QTest::keyClick(p.group(2), Qt::Key_Up);
    EXPECT_EQ(p.selectedGroup(), 1);
    QTest::keyClick(p.group(1), Qt::Key_Down);
    EXPECT_EQ(p.selectedGroup(), 2);
    EXPECT_EQ(p.highlightBar()->y(), p.group(2)->y());
    QTest::keyClick(p.group(2), Qt::Key_Up);
    EXPECT_EQ(p.selectedGroup(), 1);
}
