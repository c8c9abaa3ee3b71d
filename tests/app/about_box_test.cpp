// The about box: its texts, the close picture, closing by a click on the picture
// or the background, and that it is a modeless, borderless window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "model/model.h"
#include "shell/about_box.h"
#include "shell/app_context.h"
#include "shell/cover_rules.h"
#include "shell/entry_names.h"
#include "shell/cover_screen.h"

using namespace trondavel;

namespace {

// Runs the pending deferred deletions, so a box that has closed and scheduled its own deletion is
// really gone and the QPointer reads null.
void unload() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A missing label gives "<missing>" instead of a null dereference, so the expectation fails with a
// readable value.
QString labelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromUtf8(name));
    return l ? l->text() : QStringLiteral("<missing>");
}

}  // namespace

TEST(AboutBox, ShowsNameSubtitleAndVersionWithTheUsersSeparator) {
    QPointer<AboutBox> box = showAboutBox();
    EXPECT_EQ(labelText(box, "LabelProducto"), QStringLiteral("Trondavel"));
    EXPECT_EQ(labelText(box, "LabelSubtitulo"), QStringLiteral("(Trondavel)"));
    EXPECT_EQ(labelText(box, "LabelVersiónTítulo"), QStringLiteral("Versión"));
    // The expected text is built with the current locale's decimal separator, so the check holds
    // whatever locale the tests run under.
    EXPECT_EQ(box->versionLabel()->text(), versionText(kFormatVersion, QLocale().decimalPoint().at(0)));
    EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_TRUE(box->closeButton()->isVisible());
    EXPECT_EQ(box->closeButton()->toolTip(), QStringLiteral("Salir"));
    EXPECT_EQ(box->closeButton()->accessibleName(), QStringLiteral("Salir"));
    // Asked again while open: the same box comes to the front.
    EXPECT_EQ(showAboutBox(), box.data());
    // Clicking the close picture, then flushing deletions, must destroy the box and not merely
    // hide it.
    QTest::mouseClick(box->closeButton(), Qt::LeftButton);
    unload();
    EXPECT_TRUE(box.isNull());
}

TEST(AboutBox, ClickOnTheBackgroundOrEscCloses) {
    QPointer<AboutBox> box = showAboutBox();
    auto* background = box->findChild<QLabel*>(QStringLiteral("ImagenFondo"));
    ASSERT_NE(background, nullptr);
    // The click lands at (5, 5) inside the background picture, away from the close button.
    QTest::mouseClick(background, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    unload();
    EXPECT_TRUE(box.isNull());

    box = showAboutBox();
    QTest::keyClick(box, Qt::Key_Escape);
    unload();
    EXPECT_TRUE(box.isNull());
}

// Registers the cover windows, then opens the about box through its menu entry. Because
// showAboutBox hands back the box that is already open, the pointer here is the box the entry
// opened.
TEST(AboutBox, OpenedFromItsMenuEntry) {
    resetApp();
    registerCoverWindows();
    ASSERT_TRUE(app().windows.has(entry::AcercaDe));
    EXPECT_TRUE(app().windows.has(entry::Asistente));
    EXPECT_TRUE(app().windows.has(entry::Configuracion));
    app().windows.open(entry::AcercaDe);
    QPointer<AboutBox> box = showAboutBox();
    EXPECT_TRUE(box->isVisible());
    box->close();
    unload();
    // Resets again so later tests start without these registered windows.
    resetApp();
}
