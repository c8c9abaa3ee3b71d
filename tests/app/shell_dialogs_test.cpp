// The scripted dialog service answers in order and records every call.
#include <gtest/gtest.h>

#include "shell/app_context.h"
#include "shell/dialog_service.h"

using namespace trondavel;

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
    ASSERT_EQ(d.calls().size(), 4u);
    EXPECT_EQ(d.calls()[2].kind, QStringLiteral("openFile"));
    EXPECT_EQ(d.messages().back().text, QStringLiteral("Hecho"));
    EXPECT_TRUE(d.allUsed());
    setDialogs(nullptr);
}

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
