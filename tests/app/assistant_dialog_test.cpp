// The assistant window: moving through the steps with its buttons, the focus
// rules, the naming actions through the dialog service, and the set-up windows of
// steps 3 to 7 opened through the menu entries (disabled while none is there).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "shell/app_context.h"
#include "shell/assistant_dialog.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"

using namespace trondavel;

namespace {

// The athlete file and campaign names are preset, so the naming tests can see whether a rejected
// answer left them unchanged. TearDown checks that every scripted answer was used.
class AssistantWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        app().stores.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        app().DefaultCampaignName = QStringLiteral("2026");
        setDialogs(&dialogs_);
    }
    void TearDown() override {
        EXPECT_TRUE(dialogs_.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    ScriptedDialogService dialogs_;
};

// Sends only a press event to the panel's viewport, then processes events so the resulting focus
// change has taken place before the test checks it.
void clickPanel(AssistantDialog& a) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(a.panel()->viewport(), &press);
    QCoreApplication::processEvents();
}

}  // namespace

// Six Next clicks take step 1 to 7; Next is then disabled and the focus moves to Back. Six Back
// clicks return to step 1, and step 1 now shows the "Nombre archivo" action and heading, not the
// "Crear archivo" ones it opened with.
TEST_F(AssistantWindow, OpensOnStepOneAndWalksToStepSevenAndBack) {
    AssistantDialog a;
    EXPECT_EQ(a.objectName(), QStringLiteral("FrmAsistente"));
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Inicio de Trondavel"));
    EXPECT_TRUE(a.isModal());
    EXPECT_EQ(a.headingField()->text(), QStringLiteral("CREAR ARCHIVO"));
    EXPECT_EQ(a.actionButton()->text(), QStringLiteral("Crear arc&hivo"));
    EXPECT_FALSE(a.backButton()->isEnabled());
    EXPECT_TRUE(a.nextButton()->isEnabled());
    EXPECT_EQ(a.panel()->toPlainText(), AssistantNavigator::panelText(1));
    EXPECT_TRUE(a.headingField()->isReadOnly());
    EXPECT_TRUE(a.panel()->isReadOnly());

    for (int i = 0; i < 6; ++i) QTest::mouseClick(a.nextButton(), Qt::LeftButton);
    EXPECT_EQ(a.navigator().step(), 7);
    EXPECT_EQ(a.headingField()->text(), QStringLiteral("CONFIGUAR CIRCUITOS CARRERA CONTINUA"));
    EXPECT_EQ(a.panel()->toPlainText(), AssistantNavigator::panelText(7));
    EXPECT_FALSE(a.nextButton()->isEnabled());
    EXPECT_EQ(a.focusWidget(), a.backButton());

    for (int i = 0; i < 6; ++i) QTest::mouseClick(a.backButton(), Qt::LeftButton);
    EXPECT_EQ(a.navigator().step(), 1);
    EXPECT_FALSE(a.backButton()->isEnabled());
    EXPECT_EQ(a.actionButton()->text(), QStringLiteral("&Nombre archivo"));
    EXPECT_EQ(a.actionButton()->accessibleName(), QStringLiteral("Nombre archivo"));
    EXPECT_EQ(a.headingField()->text(), QStringLiteral("ASIGNAR EL NOMBRE DE ARCHIVO"));
}

// A panel click focuses the action button on step 1 and Next on step 2.
TEST_F(AssistantWindow, ClickOnThePanelMovesTheFocus) {
    AssistantDialog a;
    clickPanel(a);
    EXPECT_EQ(a.focusWidget(), a.actionButton());
    a.goNext();
    clickPanel(a);
    EXPECT_EQ(a.focusWidget(), a.nextButton());
}

// Two answers are queued. "Juan (2)" is refused with one message and leaves the file name as it
// was. "Juan" is stored as "Juan.Prg", marks the settings modified and moves the focus to Next.
TEST_F(AssistantWindow, StepOneNamesTheAthleteFileWithItsChecks) {
    AssistantDialog a;
    dialogs_.type(QStringLiteral("Juan (2)"));
    dialogs_.type(QStringLiteral("Juan"));
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("No se admiten caracteres especiales"));
    EXPECT_EQ(app().stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    EXPECT_EQ(app().stores.settings.AthleteFileName, QStringLiteral("Juan.Prg"));
    EXPECT_TRUE(app().stores.SettingsModified);
    EXPECT_EQ(a.focusWidget(), a.nextButton());
}

// ".." is refused with one message and the default name stays "2026"; the second click stores
// "Temporada 2026".
TEST_F(AssistantWindow, StepTwoNamesTheFirstCampaign) {
    AssistantDialog a;
    a.goNext();
    EXPECT_EQ(a.actionButton()->text(), QStringLiteral("&Nombre campaña"));
    dialogs_.type(QStringLiteral(".."));
    dialogs_.type(QStringLiteral("Temporada 2026"));
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    EXPECT_EQ(app().DefaultCampaignName, QStringLiteral("2026"));
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    EXPECT_EQ(app().DefaultCampaignName, QStringLiteral("Temporada 2026"));
}

// With the first start done, the two naming steps ask for no input and each only shows an
// information message.
TEST_F(AssistantWindow, AfterTheFirstStartTheNamingStepsOnlyInform) {
    app().stores.settings.FirstStartDone = 1;
    AssistantDialog a;
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    a.goNext();
    QTest::mouseClick(a.actionButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs_.count(QStringLiteral("input")), 0);
    ASSERT_EQ(dialogs_.messages().size(), 2u);
    EXPECT_EQ(dialogs_.messages()[1].text,
              QStringLiteral("Entre una nueva campaña mediante el menú [Archivo - Iniciar nueva campaña]"));
}

// Without registered openers, steps 3 to 7 keep a caption but disable the action. With openers,
// each click opens its entry in step order. The focus then goes to Next, or to Back on step 7,
// where Next is disabled.
TEST_F(AssistantWindow, SetUpStepsOpenTheirWindowsOnlyWhenTheyExist) {
    const QString entries[] = {entry::Macrociclos, entry::DatosAtleta, entry::Ritmos, entry::Circuitos,
                               entry::Recorridos};
    {
        AssistantDialog a;
        for (int step = 3; step <= 7; ++step) {
            while (a.navigator().step() < step) a.goNext();
            EXPECT_FALSE(a.actionButton()->isEnabled()) << step;
            EXPECT_FALSE(a.actionButton()->text().isEmpty());
        }
    }
    QStringList opened;
    for (const QString& e : entries) app().windows.registerOpener(e, [&opened, e] { opened << e; });
    AssistantDialog a;
    for (int step = 3; step <= 7; ++step) {
        while (a.navigator().step() < step) a.goNext();
        ASSERT_TRUE(a.actionButton()->isEnabled()) << step;
        QTest::mouseClick(a.actionButton(), Qt::LeftButton);
        EXPECT_EQ(a.focusWidget(), step > 6 ? a.backButton() : a.nextButton()) << step;
    }
    EXPECT_EQ(opened, QStringList(std::begin(entries), std::end(entries)));
}

TEST_F(AssistantWindow, StepsOnTheCampaignWaitUntilItIsLoaded) {
    // Opened from the cover screen of a later start, before the main window has
    // read the campaign: macrocycles and paces would be set on a plan the load
    // then replaces.
    QStringList opened;
    for (const QString& e : {entry::Macrociclos, entry::DatosAtleta, entry::Ritmos, entry::Circuitos,
                             entry::Recorridos})
        app().windows.registerOpener(e, [&opened, e] { opened << e; });
    app().CampaignLoaded = false;
    AssistantDialog a;
    // The flags follow steps 3 to 7. Only macrocycles (step 3) and paces (step 5) wait for the
    // campaign; the other entries stay enabled.
    const bool waits[] = {true, false, true, false, false};  // steps 3 to 7
    for (int step = 3; step <= 7; ++step) {
        while (a.navigator().step() < step) a.goNext();
        EXPECT_EQ(a.actionButton()->isEnabled(), !waits[step - 3]) << step;
    }
}

// The dialog is shown so the buttons have real widths to compare with their size hints. Every
// button must take the Tab focus and carry an accessible name. Salir hides the dialog with the
// Rejected result.
TEST_F(AssistantWindow, SalirClosesAndEveryButtonIsReachable) {
    AssistantDialog a;
    a.show();
    for (QPushButton* b : {a.exitButton(), a.actionButton(), a.backButton(), a.nextButton()}) {
        EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << "clipped caption: " << b->text().toStdString();
    }
    QTest::mouseClick(a.exitButton(), Qt::LeftButton);
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.result(), QDialog::Rejected);
}
