// The assistant's steps, texts, focus rules and the naming of the athlete file
// and of the first campaign.
#include <gtest/gtest.h>

#include "shell/assistant.h"

using namespace trondavel;

namespace {

// Expected state of the navigator at one step: whether Back and Next are enabled, the caption of
// the action button and the panel heading.
struct Expected {
    int step;
    bool back, next;
    const char* caption;
    const char* heading;
};

// Checks every field of Expected against the navigator. SCOPED_TRACE tags each failure with the
// step it belongs to.
void expectState(const AssistantNavigator& nav, const Expected& e) {
    SCOPED_TRACE(e.step);
    EXPECT_EQ(nav.step(), e.step);
    EXPECT_EQ(nav.backEnabled(), e.back);
    EXPECT_EQ(nav.nextEnabled(), e.next);
    EXPECT_EQ(nav.actionCaption(), QString::fromUtf8(e.caption));
    EXPECT_EQ(nav.heading(), QString::fromUtf8(e.heading));
}

// Answers input boxes from a queue and keeps what each box proposed.
class ProposalPrompter : public ScriptedPrompter {
public:
    // Default texts the input boxes offered, one entry per call, in call order.
    std::vector<QString> proposals;
    // Records the proposed default text, then hands over to ScriptedPrompter so the queued answer
    // is still returned.
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override {
        proposals.push_back(defaultText);
        return ScriptedPrompter::input(title, prompt, defaultText);
    }
};

// Shell state as on the very first start: FirstStartDone is 0, the athlete file is "Atleta.Prg"
// and the default campaign is "2026". The naming functions only prompt in this state, as the last
// test shows.
ShellState firstStart() {
    ShellState s;
    s.stores.settings.FirstStartDone = 0;
    s.stores.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
    s.DefaultCampaignName = QStringLiteral("2026");
    return s;
}

}  // namespace

// The navigator starts at step 1 with Back disabled and walks forward one step per next().
TEST(AssistantNavigation, ForwardThroughAllStepsThenBackToTheFirst) {
    AssistantNavigator nav;
    expectState(nav, {1, false, true, "Crear arc&hivo", "CREAR ARCHIVO"});
    // Forward states for steps 2 to 7. Only step 7 disables Next.
    const Expected forward[] = {
        {2, true, true, "&Nombre campaña", "ASIGNAR NOMBRE DE CAMPAÑA"},
        {3, true, true, "&Crear macrociclo", "CONFIGURAR MACROCICLOS"},
        {4, true, true, "&Configurar atleta", "CONFIGURAR DATOS DEL ATLETA"},
        {5, true, true, "&Configurar ritmos", "CONFIGURAR RITMOS Y PULSACIONES"},
        {6, true, true, "&Circuitos ejercicios", "CONFIGURAR CIRCUITOS DE EJERCICIOS"},
        {7, true, false, "&Circuitos carrera", "CONFIGUAR CIRCUITOS CARRERA CONTINUA"},
    };
    for (const Expected& e : forward) {
        nav.next();
        expectState(nav, e);
    }
    // At step 7, where Next is disabled, a move gives focus to Back. At earlier steps
    // focusAfterMove gives Unchanged.
    EXPECT_EQ(nav.focusAfterMove(), AssistantFocus::Back);
    nav.next();  // "&Siguiente >" is disabled at step 7; a stray call changes nothing
    EXPECT_EQ(nav.step(), 7);

    // Five back() calls go from step 7 to step 2.
    for (int i = 0; i < 5; ++i) nav.back();
    expectState(nav, {2, true, true, "&Nombre campaña", "ASIGNAR NOMBRE DE CAMPAÑA"});
    nav.back();
    // Reaching step 1 by going back shows a second caption and heading, "&Nombre archivo" and
    // "ASIGNAR EL NOMBRE DE ARCHIVO", in place of the starting "Crear arc&hivo" and "CREAR
    // ARCHIVO".
    expectState(nav, {1, false, true, "&Nombre archivo", "ASIGNAR EL NOMBRE DE ARCHIVO"});
    // back() at step 1 stays there.
    nav.back();
    EXPECT_EQ(nav.step(), 1);
    // Step 1 keeps its second form once it was reached going back.
    nav.next();
    nav.back();
    EXPECT_EQ(nav.actionCaption(), QStringLiteral("&Nombre archivo"));
}

// Each step maps to one action. actions[i] belongs to step i + 1, from naming the athlete file up
// to the routes.
TEST(AssistantNavigation, ActionsFollowTheSteps) {
    AssistantNavigator nav;
    const AssistantAction actions[] = {AssistantAction::NameAthleteFile, AssistantAction::NameCampaign,
                                       AssistantAction::Macrocycles,     AssistantAction::AthleteCard,
                                       AssistantAction::Paces,           AssistantAction::StrengthCircuits,
                                       AssistantAction::Routes};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(nav.action(), actions[i]) << "step " << nav.step();
        nav.next();
    }
}

// After a panel click, focus goes to the action button at step 1, to Next at steps 2 to 6, and is
// left unchanged at step 7. After an action, focus goes to Next, or to Back at step 7.
TEST(AssistantNavigation, FocusAfterPanelClickAndAfterAction) {
    AssistantNavigator nav;
    const AssistantFocus panel[] = {AssistantFocus::Action, AssistantFocus::Next, AssistantFocus::Next,
                                    AssistantFocus::Next,   AssistantFocus::Next, AssistantFocus::Next,
                                    AssistantFocus::Unchanged};
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(nav.focusAfterPanelClick(), panel[step - 1]);
        EXPECT_EQ(nav.focusAfterAction(), step > 6 ? AssistantFocus::Back : AssistantFocus::Next);
        if (step < 7) EXPECT_EQ(nav.focusAfterMove(), AssistantFocus::Unchanged);
        nav.next();
    }
}

// panelText splits into paragraphs at '\n'. The counts per step are 2, 2, 4, 2, 2, 3 and 3.
TEST(AssistantTexts, ParagraphsStartWithFiveBlanksAndKeepTheirWording) {
    const int paragraphCount[] = {2, 2, 4, 2, 2, 3, 3};
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        const QStringList paragraphs = AssistantNavigator::panelText(step).split(QLatin1Char('\n'));
        EXPECT_EQ(paragraphs.size(), paragraphCount[step - 1]);
        for (const QString& p : paragraphs) {
            EXPECT_TRUE(p.startsWith(QStringLiteral("     "))) << p.toStdString();
            // Checking index 5 makes the indent exactly five blanks. A paragraph starting with six
            // blanks would fail here.
            EXPECT_NE(p.at(5), QLatin1Char(' ')) << p.toStdString();
        }
    }
    const QStringList first = AssistantNavigator::panelText(1).split(QLatin1Char('\n'));
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("     Bienvenido al programa TRONDAVEL. Seguramente")));
    EXPECT_EQ(first[1], QStringLiteral("     Si elige {Cancelar} el archivo por defecto será [Atleta.Prg]."));
    EXPECT_TRUE(AssistantNavigator::panelText(5).contains(
        QStringLiteral("como fuerza gastada durante el. ejercicio. Antes de definir")));
    EXPECT_TRUE(AssistantNavigator::panelText(7).endsWith(
        QStringLiteral("     En el menu [Editar - Recorridos c. continua] se podrá definir con posterioridad.")));
    // Step numbers outside 1 to 7 give an empty text.
    EXPECT_TRUE(AssistantNavigator::panelText(0).isEmpty());
    EXPECT_TRUE(AssistantNavigator::panelText(8).isEmpty());
}

// An empty name counts as Unchanged. Letters with accents, digits, spaces and hyphens are
// accepted. Parentheses, colon, comma, equals, both slashes and caret are special characters.
// Dot-only names, all-blank names and names holding a tab or newline cannot be file names.
TEST(AssistantNames, CheckRefusesSpecialCharactersAndNamesThatCannotBeFiles) {
    const struct {
        const char* name;
        AssistantName expected;
    } cases[] = {
        {"", AssistantName::Unchanged},
        {"Juan", AssistantName::Accepted},
        {"Pérez Núñez", AssistantName::Accepted},
        {"2009 - 2010", AssistantName::Accepted},
        {"Juan (2)", AssistantName::SpecialCharacters},
        {"a:b", AssistantName::SpecialCharacters},
        {"a,b", AssistantName::SpecialCharacters},
        {"a=b", AssistantName::SpecialCharacters},
        {"a/b", AssistantName::SpecialCharacters},
        {"a\\b", AssistantName::SpecialCharacters},
        {"a^b", AssistantName::SpecialCharacters},
        {"..", AssistantName::NotAFileName},
        {".", AssistantName::NotAFileName},
        {"   ", AssistantName::NotAFileName},
        {"a\tb", AssistantName::NotAFileName},
        {"a\nb", AssistantName::NotAFileName},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkAssistantName(QString::fromUtf8(c.name)), c.expected) << c.name;
}

// The five queued inputs are used one per call: special characters, "..", a cancelled box
// (nullopt), an empty string, and finally "Juan".
TEST(AssistantNames, AthleteFileNamedOnTheFirstStart) {
    ShellState s = firstStart();
    ProposalPrompter p;
    p.inputs = {QStringLiteral("Juan (2)"), QStringLiteral(".."), std::nullopt, QString(), QStringLiteral("Juan")};

    EXPECT_FALSE(assistantNameAthleteFile(s, p));  // special characters
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, QStringLiteral("No se admiten caracteres especiales"));
    EXPECT_EQ(p.messages[0].title, QStringLiteral("Aviso de trondavel"));
    EXPECT_EQ(p.messages[0].icon, MessageIcon::Information);

    // The message for a name that cannot be a file quotes the rejected name.
    EXPECT_FALSE(assistantNameAthleteFile(s, p));  // cannot be a file name
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_TRUE(p.messages[1].text.contains(QStringLiteral("\"..\"")));

    // A cancelled box and an empty answer both return false without a message. The file name and
    // SettingsModified stay as they were.
    EXPECT_FALSE(assistantNameAthleteFile(s, p));  // cancelled
    EXPECT_FALSE(assistantNameAthleteFile(s, p));  // empty
    EXPECT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(s.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    EXPECT_FALSE(s.stores.SettingsModified);

    // Only the accepted name changes the settings: "Juan" gets ".Prg" appended and the settings
    // are marked modified.
    EXPECT_TRUE(assistantNameAthleteFile(s, p));
    EXPECT_EQ(s.stores.settings.AthleteFileName, QStringLiteral("Juan.Prg"));
    EXPECT_TRUE(s.stores.SettingsModified);

    // The last call was an input box with this title and prompt.
    ASSERT_EQ(p.calls.back().kind, QStringLiteral("input"));
    EXPECT_EQ(p.calls.back().title, QStringLiteral("Nombre de archivo"));
    EXPECT_EQ(p.calls.back().text,
              QStringLiteral("Introduzca un nuevo nombre de archivo sin extensión, (el archivo por defecto es Atleta):"));
    // Every box proposed the base name of the file as it was then.
    EXPECT_EQ(p.proposals, std::vector<QString>(5, QStringLiteral("Atleta")));
}

// "2009,2010" is refused for its comma, and "2009 - 2010" is then accepted. Both boxes proposed
// "2026", because the refused call left the name unchanged. Naming the campaign does not mark the
// athlete modified.
TEST(AssistantNames, FirstCampaignNamed) {
    ShellState s = firstStart();
    ProposalPrompter p;
    p.inputs = {QStringLiteral("2009,2010"), QStringLiteral("2009 - 2010")};
    EXPECT_FALSE(assistantNameCampaign(s, p));
    EXPECT_EQ(s.DefaultCampaignName, QStringLiteral("2026"));
    EXPECT_TRUE(assistantNameCampaign(s, p));
    EXPECT_EQ(s.DefaultCampaignName, QStringLiteral("2009 - 2010"));
    EXPECT_EQ(p.proposals, (std::vector<QString>{QStringLiteral("2026"), QStringLiteral("2026")}));
    EXPECT_EQ(p.calls.back().title, QStringLiteral("Nombre de campaña"));
    EXPECT_EQ(p.calls.back().text, QStringLiteral("Introduzca un nombre de campaña sin extensión, (la campaña por "
                                                  "defecto es el año actual):"));
    EXPECT_FALSE(s.stores.AthleteModified);
}

// With FirstStartDone set to 1, neither function opens an input box. Each shows one information
// message naming the menu to use and returns false, and neither name changes.
TEST(AssistantNames, AfterTheFirstStartOnlyTellWhereToDoIt) {
    ShellState s = firstStart();
    s.stores.settings.FirstStartDone = 1;
    ScriptedPrompter p;
    EXPECT_FALSE(assistantNameAthleteFile(s, p));
    EXPECT_FALSE(assistantNameCampaign(s, p));
    EXPECT_EQ(p.count(QStringLiteral("input")), 0);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, QStringLiteral("Entre un nuevo nombre de fichero mediante el menú [Archivo - Nuevo]"));
    EXPECT_EQ(p.messages[1].text,
              QStringLiteral("Entre una nueva campaña mediante el menú [Archivo - Iniciar nueva campaña]"));
    for (const auto& m : p.messages) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
        EXPECT_EQ(m.title, QStringLiteral("Aviso de trondavel"));
    }
    EXPECT_EQ(s.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    EXPECT_EQ(s.DefaultCampaignName, QStringLiteral("2026"));
}
