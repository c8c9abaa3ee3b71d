// The route list and the circuit list windows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "shell/dialog_service.h"
#include "units/athlete_lists.h"
#include "widget_lookup.h"

using namespace trondavel;

namespace {

using trondavel::test_support::child;

// Fixture shared by both tests. Each test gets fresh Stores and a ScriptedDialogService that
// records the message boxes the windows raise and answers their questions with values queued
// through answer().
class AthleteLists : public ::testing::Test {
protected:
    // Installs this fixture's service before each window is built, so every box the windows raise
    // is recorded by it. TearDown clears the pointer so no later test reaches a service that no
    // longer exists.
    void SetUp() override { setDialogs(&service); }
    void TearDown() override { setDialogs(nullptr); }
    // Fills the name and description boxes both windows share, plus the number box whose object
    // name is passed: "TextDistancia" in the route window, "TextTiempo" in the circuit window.
    // child() fails the test if a box is missing.
    static void fill(QWidget* d, const char* lengthBox, const QString& name, const QString& description,
                     const QString& number) {
        child<QLineEdit>(d, "TextNombre")->setText(name);
        child<QTextEdit>(d, "TextDescripción")->setPlainText(description);
        child<QLineEdit>(d, lengthBox)->setText(number);
    }
    // click() emits the button's signal at once, so the window's reaction has already happened
    // when the call returns.
    static void click(QWidget* d, const char* button) { child<QPushButton>(d, button)->click(); }

    ScriptedDialogService service;
    Stores stores;
};

// Takes one route through rejection, adding, selecting, changing and a removal that is first
// cancelled and then confirmed.
TEST_F(AthleteLists, RoutesAreCheckedAddedChangedAndRemoved) {
    RouteListDialog d(stores);
    d.show();
    // The "Ver" button starts disabled while the list is empty. Unlike the circuit window, this
    // window has no "Ayuda" button.
    EXPECT_FALSE(child<QPushButton>(&d, "Ver")->isEnabled());
    EXPECT_EQ(child<QPushButton>(&d, "Ver")->text(), QStringLiteral("Ver recorridos"));
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("Ayuda")), nullptr);

    // A length that passes the range but does not fit the stored field.
    fill(&d, "TextDistancia", QStringLiteral("Monte"), QStringLiteral("Subida"), QStringLiteral("40000"));
    // Rejecting 40000 raises exactly one warning, stores nothing and leaves AthleteModified unset.
    click(&d, "Añadir");
    ASSERT_EQ(service.messages().size(), 1u);
    EXPECT_EQ(service.messages()[0].text, QStringLiteral("Distancia demasiado alta o baja"));
    EXPECT_EQ(service.messages()[0].title, QStringLiteral("¡Aviso de Trondavel!"));
    EXPECT_TRUE(stores.athlete.routes.empty());
    EXPECT_FALSE(stores.AthleteModified);

    // 3200 is accepted: it is stored as LengthMetres 3200, the athlete is marked modified, and the
    // boxes are emptied after the add.
    fill(&d, "TextDistancia", QStringLiteral("Parque"), QStringLiteral("Vuelta"), QStringLiteral("3200"));
    click(&d, "Añadir");
    ASSERT_EQ(stores.athlete.routes.size(), 1u);
    EXPECT_EQ(stores.athlete.routes[0].LengthMetres, 3200);
    EXPECT_TRUE(stores.AthleteModified);
    auto* list = child<QListWidget>(&d, "ListElige");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(child<QLineEdit>(&d, "TextNombre")->text().isEmpty());

    // The test selects the item and emits itemClicked by hand, as a real click would do both. The
    // click loads the route back into the boxes.
    list->item(0)->setSelected(true);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(child<QLineEdit>(&d, "TextDistancia")->text(), QStringLiteral("3200"));
    child<QLineEdit>(&d, "TextNombre")->setText(QStringLiteral("Parque grande"));
    click(&d, "Modificar");
    EXPECT_EQ(stores.athlete.routes[0].Name, QStringLiteral("Parque grande"));

    // The item is selected again before each delete. The first question gets Cancel, so the route
    // stays.
    list->item(0)->setSelected(true);
    service.answer(Answer::Cancel);
    click(&d, "Eliminar");
    EXPECT_EQ(stores.athlete.routes.size(), 1u);
    list->item(0)->setSelected(true);
    service.answer(Answer::Ok);
    click(&d, "Eliminar");
    EXPECT_TRUE(stores.athlete.routes.empty());
    EXPECT_EQ(service.script.questionTexts().back(), QStringLiteral("Confirmar la eliminación de este circuito  ¿Esta seguro?"));
    EXPECT_EQ(service.calls().back().defaultAnswer, std::optional<Answer>(Answer::Cancel));  // Enter keeps the route
    // Both queued answers, Cancel and Ok, must have been used up.
    EXPECT_TRUE(service.allUsed());
}

// Circuit names get a capital first letter and are kept in alphabetical order.
TEST_F(AthleteLists, CircuitsAreCapitalisedAndSortedWhenAdded) {
    CircuitListDialog d(stores);
    d.show();
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_NE(d.findChild<QPushButton*>(QStringLiteral("Ayuda")), nullptr);
    // Adds the names out of order. For example, "fuerza" is shown as "Fuerza" and ends up last.
    for (const char* name : {"fuerza", "abdominales", "Core"}) {
        fill(&d, "TextTiempo", QString::fromUtf8(name), QStringLiteral("ejercicios"), QStringLiteral("20"));
        click(&d, "Añadir");
    }
    auto* list = child<QListWidget>(&d, "ListElige");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Abdominales"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Core"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Fuerza"));

    // A time of 101 is refused with a warning while 20 was accepted. The time box is emptied and
    // the three circuits stay.
    fill(&d, "TextTiempo", QStringLiteral("Largo"), QStringLiteral("x"), QStringLiteral("101"));
    click(&d, "Añadir");
    EXPECT_EQ(service.messages().back().text, QStringLiteral("Tiempo asignado al circuito demasiado alto o bajo"));
    EXPECT_TRUE(child<QLineEdit>(&d, "TextTiempo")->text().isEmpty());
    EXPECT_EQ(stores.athlete.circuits.size(), 3u);
}

}  // namespace
