// The scripted dialog service answers in order and records every call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/app_context.h"
#include "shell/dialog_service.h"

using namespace trondavel;

// The three scripted answers are queued in the order the calls below ask for them. Each call takes
// the next matching answer and is recorded. Here question gets Yes, input gets "2016" and openFile
// gets a cancel.
TEST(ScriptedDialogs, AnswersInOrderAndRecordsCalls) {
    ScriptedDialogService d;
    setDialogs(&d);
    d.answer(Answer::Yes);
    d.type(QStringLiteral("2016"));
    d.choose(std::nullopt);
    EXPECT_EQ(dialogs().question(MessageIcon::Warning, kWarningTitle, QStringLiteral("¿Seguro?"), Buttons::YesNo),
              Answer::Yes);
    EXPECT_EQ(dialogs().input(QStringLiteral("Nombre de campaña"), QStringLiteral("Nombre:"), QString()),
              std::optional<QString>(QStringLiteral("2016")));
    EXPECT_FALSE(dialogs().openFile(QStringLiteral("Abrir"), QString(), QStringLiteral("x (*.Prg)")).has_value());
    dialogs().message(MessageIcon::Information, kWarningTitle, QStringLiteral("Hecho"));
    // message needs no queued answer but is still recorded, which makes four calls. Index 2 is the
    // third call, openFile.
    ASSERT_EQ(d.calls().size(), 4u);
    EXPECT_EQ(d.calls()[2].kind, QStringLiteral("openFile"));
    EXPECT_EQ(d.messages().back().text, QStringLiteral("Hecho"));
    // allUsed holds only because every queued answer was taken by a call.
    EXPECT_TRUE(d.allUsed());
    setDialogs(nullptr);
}

// Presses Enter in the message box once it shows and notes its default button.
static void pressEnterInTheBox(QString* defaultText, int tries = 200) {
    // question() does not return until its box is closed, so the Enter press has to come from a
    // timer that fires inside the box's own event loop. The timer fires 10 ms later and looks
    // among the top-level widgets for a visible QMessageBox.
    QTimer::singleShot(10, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            *defaultText = box->defaultButton() ? box->defaultButton()->text() : QStringLiteral("<ninguno>");
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        // When no box is visible yet, another timer is armed. With the default 200 tries at 10 ms,
        // it keeps looking for at least two seconds.
        if (tries > 0) pressEnterInTheBox(defaultText, tries - 1);
    });
}

// Each case gives the question an explicit default. Enter must return that default, and the box's
// default button must carry the matching Spanish caption, e.g. YesNo with No gives "&No".
TEST(QtDialogs, EnterGivesTheDefaultAnswerOfAQuestion) {
    struct Case {
        Buttons buttons;
        Answer byDefault;
        const char* button;
    } cases[] = {{Buttons::YesNo, Answer::No, "&No"},
                 {Buttons::YesNo, Answer::Yes, "&Sí"},
                 {Buttons::OkCancel, Answer::Cancel, "Cancelar"},
                 {Buttons::OkCancel, Answer::Ok, "Aceptar"}};
    QtDialogService qt;
    for (const Case& c : cases) {
        QString seen;
        // The press is armed before question() is called, because the call blocks until the box is
        // answered.
        pressEnterInTheBox(&seen);
        EXPECT_EQ(qt.question(MessageIcon::Warning, kWarningTitle, QStringLiteral("¿Reemplazar?"), c.buttons, c.byDefault),
                  c.byDefault);
        EXPECT_EQ(seen, QString::fromUtf8(c.button));
    }
    // Without a default of its own a question defaults to its first button.
    QString seen;
    pressEnterInTheBox(&seen);
    EXPECT_EQ(qt.question(MessageIcon::Warning, kWarningTitle, QStringLiteral("¿Guardar?"), Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(seen, QStringLiteral("&Sí"));
}

// open() on a name with no opener returns false. After registerOpener, has() and open() succeed
// and the opener runs once, and campaignLoaded() runs the hook given to onCampaignLoaded.
TEST(WindowRegistry, OpensOnlyRegisteredEntriesAndRunsHooks) {
    WindowRegistry r;
    int opened = 0, loaded = 0;
    EXPECT_FALSE(r.open(QStringLiteral("MenúEntrenamientos")));
    r.registerOpener(QStringLiteral("MenúEntrenamientos"), [&] { ++opened; });
    r.onCampaignLoaded([&] { ++loaded; });
    EXPECT_TRUE(r.has(QStringLiteral("MenúEntrenamientos")));
    EXPECT_TRUE(r.open(QStringLiteral("MenúEntrenamientos")));
    r.campaignLoaded();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(loaded, 1);
}
