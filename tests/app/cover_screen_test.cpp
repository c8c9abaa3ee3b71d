// The cover screen: link colours under the mouse, the skip switch, the four link
// actions and how the window reports leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "shell/app_context.h"
#include "shell/cover_screen.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"

using namespace trondavel;

namespace {

// The scripted dialog service is installed for the whole test. It is uninstalled before resetApp,
// while the member still exists.
class Cover : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        setDialogs(&dialogs_);
    }
    void TearDown() override {
        setDialogs(nullptr);
        resetApp();
    }
    ScriptedDialogService dialogs_;
};

// Sends a buttonless move at local point (3, 3) straight to the widget. sendEvent delivers it
// synchronously, so colours can be checked right after the call.
void moveMouseOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// findChild returns null if no child has the name ImagenPortada.
QWidget* backgroundOf(CoverScreen& c) { return c.findChild<QWidget*>(QStringLiteral("ImagenPortada")); }

}  // namespace

TEST_F(Cover, LinkKeepsItsHoverColourUntilTheMouseCrossesTheBackground) {
    // With an opener for Contenido, the help link is enabled and takes part in hovering like the
    // others.
    app().windows.registerOpener(entry::Contenido, [] {});  // the help link is live
    CoverScreen c;
    // The hover colour of Salir is the palette's active HighlightedText, not a fixed value, so it
    // is read from the cover itself.
    const QColor highlighted = c.palette().color(QPalette::Active, QPalette::HighlightedText);
    const struct {
        CoverLink link;
        QColor normal, hover;
    } cases[] = {
        {CoverLink::Ayuda, QColor(255, 0, 0), QColor(255, 128, 128)},
        {CoverLink::Asistente, QColor(255, 128, 0), QColor(255, 192, 128)},
        {CoverLink::Entrar, QColor(0, 0, 192), QColor(128, 128, 255)},
        {CoverLink::Salir, QColor(0, 0, 0), highlighted},
    };
    for (const auto& k : cases) EXPECT_EQ(c.linkButton(k.link)->colour(), k.normal);
    // From link to link without touching the background: both keep the hover colour.
    for (const auto& k : cases) moveMouseOver(c.linkButton(k.link));
    for (const auto& k : cases)
        EXPECT_EQ(c.linkButton(k.link)->colour(), k.hover) << c.linkButton(k.link)->text().toStdString();
    // Crossing the background returns every link to its normal colour.
    moveMouseOver(backgroundOf(c));
    for (const auto& k : cases) EXPECT_EQ(c.linkButton(k.link)->colour(), k.normal);
}

TEST_F(Cover, SkipSwitchShowsAndSetsSkipCover) {
    // SkipCover is stored as 1 or 0; the box is checked when it is 1.
    app().stores.settings.SkipCover = 1;
    {
        CoverScreen c;
        EXPECT_TRUE(c.skipCoverBox()->isChecked());
        EXPECT_EQ(c.skipCoverBox()->text(), QStringLiteral("No mostrar mas esta pantalla"));
        // Each click toggles SkipCover and marks the settings modified. The inner block destroys
        // this cover before the next one is built with SkipCover 0.
        c.skipCoverBox()->click();
        EXPECT_EQ(app().stores.settings.SkipCover, 0);
        EXPECT_TRUE(app().stores.SettingsModified);
        c.skipCoverBox()->click();
        EXPECT_EQ(app().stores.settings.SkipCover, 1);
    }
    app().stores.settings.SkipCover = 0;
    CoverScreen c;
    EXPECT_FALSE(c.skipCoverBox()->isChecked());
}

TEST_F(Cover, EnterAndExitAreReportedOnceAndCloseTheCover) {
    const struct {
        CoverLink link;
        int enters, exits;
    } cases[] = {{CoverLink::Entrar, 1, 0}, {CoverLink::Salir, 0, 1}};
    for (const auto& k : cases) {
        // A QPointer lets the test see deletion: the closed cover is deleted through a deferred
        // delete, after which the pointer reads null.
        QPointer<CoverScreen> c = new CoverScreen;
        c->show();
        QSignalSpy enter(c.data(), &CoverScreen::enterRequested);
        QSignalSpy exit(c.data(), &CoverScreen::exitRequested);
        QTest::mouseClick(c->linkButton(k.link), Qt::LeftButton);
        EXPECT_EQ(enter.count(), k.enters);
        EXPECT_EQ(exit.count(), k.exits);
        // Processes only pending deferred deletes, which is enough to destroy the closed cover
        // without running other queued work.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(c.isNull()) << "the cover is closed and unloaded";
    }
    // Closing the window by its frame ends the program like "Salir del programa".
    QPointer<CoverScreen> c = new CoverScreen;
    c->show();
    QSignalSpy enter(c.data(), &CoverScreen::enterRequested);
    QSignalSpy exit(c.data(), &CoverScreen::exitRequested);
    // close() acts like closing by the frame: exitRequested is emitted once and enterRequested
    // never is.
    c->close();
    EXPECT_EQ(enter.count(), 0);
    EXPECT_EQ(exit.count(), 1);
}

TEST_F(Cover, HelpLinkNeedsTheHelpViewer) {
    {
        // Without a Contenido opener, Ayuda is disabled.
        CoverScreen c;
        EXPECT_FALSE(c.linkButton(CoverLink::Ayuda)->isEnabled());
    }
    int opened = 0;
    app().windows.registerOpener(entry::Contenido, [&] { ++opened; });
    CoverScreen c;
    ASSERT_TRUE(c.linkButton(CoverLink::Ayuda)->isEnabled());
    QTest::mouseClick(c.linkButton(CoverLink::Ayuda), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

TEST_F(Cover, AssistantLinkOpensTheAssistantModally) {
    CoverScreen c;
    c.show();
    QString seen;
    bool modal = false;
    // The modal assistant blocks inside the click, so this zero-delay timer runs in its nested
    // event loop. It records the modal widget's name and modality, then closes it so the click
    // returns. If no modal widget is active, seen stays empty and the checks fail.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        seen = w->objectName();
        modal = w->isModal();
        w->close();
    });
    QTest::mouseClick(c.linkButton(CoverLink::Asistente), Qt::LeftButton);
    EXPECT_EQ(seen, QStringLiteral("FrmAsistente"));
    EXPECT_TRUE(modal);
}

TEST_F(Cover, LinksWorkFromTheKeyboardAndCarryTheirNames) {
    CoverScreen c;
    c.show();
    QSignalSpy enter(&c, &CoverScreen::enterRequested);
    // The links are reached by casting 0 to kCoverLinks - 1 to CoverLink, so the enum values run
    // contiguously from 0.
    for (int i = 0; i < kCoverLinks; ++i) {
        CoverLinkButton* b = c.linkButton(static_cast<CoverLink>(i));
        EXPECT_EQ(b->accessibleName(), coverLinkText(static_cast<CoverLink>(i)));
        // Testing with & accepts any policy that includes tab focus, such as StrongFocus.
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
        EXPECT_GE(b->width(), b->sizeHint().width());
        // Each link must lie wholly inside the cover and be no narrower than its size hint.
        EXPECT_TRUE(c.rect().contains(b->geometry())) << b->text().toStdString();
    }
    EXPECT_TRUE(c.rect().contains(c.skipCoverBox()->geometry()));
    // Return on the Entrar link emits enterRequested once, like a click.
    QTest::keyClick(c.linkButton(CoverLink::Entrar), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
}
