// The strength editor, the circuit list and the route list.
#include <gtest/gtest.h>

#include "physiology/paces.h"
#include "units/route_list.h"
#include "units/strength.h"
#include "units_fixture.h"

using namespace trondavel;
using trondavel::testing::UnitsFixture;

namespace {

// Fixture that adds two circuits to the athlete's list, so that chooseCircuit(1) picks
// "Abdominales" with a 12-minute time.
class Strength : public UnitsFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first so that stores exists before the circuits are pushed into it.
        UnitsFixture::SetUp();
        stores.athlete.circuits.push_back({QStringLiteral("Abdominales"), QStringLiteral("Series"), QStringLiteral("12")});
        stores.athlete.circuits.push_back({QStringLiteral("Piernas"), QStringLiteral("Sentadillas"), QStringLiteral("20")});
    }
};

// Repetitions start at "1". Choosing a circuit copies its minutes and sets level 4. Three
// repetitions of 12 minutes give 36 minutes, scored at 180 bpm, and the slot shows the total
// minutes.
TEST_F(Strength, TwelveMinutesThreeTimes) {
    StrengthEditor ed(stores, ctx);
    EXPECT_EQ(ed.repetitionsText(), QStringLiteral("1"));
    ed.chooseCircuit(1);
    EXPECT_EQ(ed.minutesText(), QStringLiteral("12"));
    EXPECT_EQ(ed.level(), 4);
    ed.setRepetitionsText(QStringLiteral("3"));
    // Leaving the repetitions box with true moves focus to the accept button.
    EXPECT_TRUE(ed.leaveRepetitions(true).focus == QStringLiteral("BotónAceptar"));
    ASSERT_TRUE(ed.accept(&views).accepted());
    const StrengthCircuitUnit& u = stores.campaign.units.programmed.strength.at(1);
    EXPECT_EQ(u.TotalMinutes, 36);
    EXPECT_EQ(u.Repetitions, 3);
    EXPECT_EQ(u.CircuitName, QStringLiteral("Abdominales"));
    EXPECT_EQ(u.Trimps, storedTrimps(trimpsOfHeartRate(stores.athlete, 36, 180)));
    EXPECT_EQ(slot(), QStringLiteral("Abdominales 36 Min."));
    // The unit's trimps are also written as session 1's programmed trimps.
    EXPECT_EQ(stores.campaign.SessionTrimps.programmed[1], u.Trimps);

    // A reopened editor shows the minutes of one repetition, 12 and not 36, and row 1 of the
    // circuit list.
    StrengthEditor again(stores, ctx);
    EXPECT_EQ(again.minutesText(), QStringLiteral("12"));
    EXPECT_EQ(again.circuitRow(), 1);
    again.cancel(&views);
}

TEST_F(Strength, MinutesAndRepetitionsChecks) {
    StrengthEditor ed(stores, ctx);
    // 101 minutes passes here even though the circuit list refuses it, so the editor's upper limit
    // is higher than the list's.
    ed.setMinutesText(QStringLiteral("101"));  // above the list's limit, within the editor's
    EXPECT_TRUE(ed.leaveMinutes().messages.empty());
    // 301 minutes draws a warning and clears the box.
    ed.setMinutesText(QStringLiteral("301"));
    Outcome out = ed.leaveMinutes();
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo!   parece un tiempo muy alto, revise")});
    EXPECT_TRUE(ed.minutesText().isEmpty());
    // A fraction is reported as an error-icon message with the program's title rather than as a
    // warning.
    ed.setMinutesText(QStringLiteral("12.5"));
    out = ed.leaveMinutes();
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, QStringLiteral("Entrar el tiempo en formato de número entero"));
    EXPECT_EQ(out.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(out.messages[0].title, QStringLiteral("¡Aviso de Trondavel!"));
    // With 60 minutes per repetition, 6 repetitions draws a warning and clears the repetitions
    // box.
    ed.setMinutesText(QStringLiteral("60"));
    ed.setRepetitionsText(QStringLiteral("6"));
    out = ed.leaveRepetitions(false);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("¡ojo!   parece unas repeticiones muy altas, revise")});
    EXPECT_TRUE(ed.repetitionsText().isEmpty());
}

// A time without a chosen circuit is refused, and focus goes to the circuit combo.
TEST_F(Strength, ACircuitMustBeChosen) {
    StrengthEditor ed(stores, ctx);
    ed.setMinutesText(QStringLiteral("10"));
    const Outcome out = ed.accept(&views);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("Se ha olvidado entrar el circuito de entrenamiento de fuerza")});
    EXPECT_EQ(out.focus, QStringLiteral("ComboTipoCircuito"));
}

// The third circuit is named like another training type. Accepting it gives one message and writes
// nothing to the slot.
TEST_F(Strength, ACircuitNamedLikeAnotherTrainingTypeIsRefused) {
    stores.athlete.circuits.push_back({QStringLiteral("Cuestas con lastre"), QStringLiteral("x"), QStringLiteral("10")});
    StrengthEditor ed(stores, ctx);
    ed.chooseCircuit(3);
    const Outcome out = ed.accept(&views);
    EXPECT_FALSE(out.accepted());
    EXPECT_EQ(out.messages.size(), 1u);
    EXPECT_TRUE(slot().isEmpty());
}

// addCircuit capitalises the first letter and keeps the list sorted by name. It returns the new
// circuit's position counting from 1: "Core" lands second, so the result is 2.
TEST(CircuitList, NamesAreCapitalisedAndSorted) {
    std::vector<StrengthCircuit> list;
    addCircuit(list, {QStringLiteral("fuerza"), QStringLiteral("a"), QStringLiteral("10")});
    addCircuit(list, {QStringLiteral("abdominales"), QStringLiteral("b"), QStringLiteral("20")});
    const int at = addCircuit(list, {QStringLiteral("Core"), QStringLiteral("c"), QStringLiteral("30")});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Name, QStringLiteral("Abdominales"));
    EXPECT_EQ(list[0].MinutesText, QStringLiteral("20"));
    EXPECT_EQ(list[1].Name, QStringLiteral("Core"));
    EXPECT_EQ(list[2].Name, QStringLiteral("Fuerza"));
    EXPECT_EQ(list[2].Description, QStringLiteral("a"));
    EXPECT_EQ(at, 2);
}

// Each case fails on one field, with the message and focus for that field. Minutes must be from 1
// to 100. A name with characters the program's files cannot hold is refused, and its message lists
// them without spaces. Accented Latin letters and the euro sign pass.
TEST(CircuitList, NewCircuitChecks) {
    struct Case {
        QString name, description, minutes, message, focus;
    } cases[] = {
        {QString(), QStringLiteral("d"), QStringLiteral("10"), QStringLiteral("Debe asignar un nombre para el circuito de ejercicios"), QStringLiteral("TextNombre")},
        {QStringLiteral("n"), QString(), QStringLiteral("10"), QStringLiteral("El programa no detecta una descripción del circuito"), QStringLiteral("TextDescripción")},
        {QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("0"), QStringLiteral("Tiempo asignado al circuito demasiado alto o bajo"), QStringLiteral("TextTiempo")},
        {QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("101"), QStringLiteral("Tiempo asignado al circuito demasiado alto o bajo"), QStringLiteral("TextTiempo")},
        {QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("100"), QString(), QString()},
        // Stored as '?', such a name would no longer match the units that name it.
        {QString::fromUtf8("Жим лёжа"), QStringLiteral("d"), QStringLiteral("10"),
         QString::fromUtf8("El nombre del circuito tiene caracteres que los ficheros del programa no pueden guardar: "
                           "Жимлёжа\nUse solo letras, números y signos del alfabeto occidental."),
         QStringLiteral("TextNombre")},
        {QString::fromUtf8("Pesas y técnica €"), QStringLiteral("d"), QStringLiteral("10"), QString(), QString()},
    };
    for (const Case& c : cases) {
        const Outcome out = checkNewCircuit(c.name, c.description, c.minutes);
        EXPECT_EQ(out.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(out.focus, c.focus);
    }
    // Both ':' and '/' count as minute separators, while plain digits do not.
    EXPECT_TRUE(hasMinuteSeparators(QStringLiteral("1:30")));
    EXPECT_TRUE(hasMinuteSeparators(QStringLiteral("1/2")));
    EXPECT_FALSE(hasMinuteSeparators(QStringLiteral("90")));
}

// Description, name and length are checked in that order, and the length must lie from 50 to
// 50000. 40000 still fails, and 32767 passes.
TEST(RouteList, NewRouteChecks) {
    struct Case {
        QString description, name, length, message, focus;
    } cases[] = {
        {QString(), QStringLiteral("n"), QStringLiteral("3200"), QStringLiteral("El programa no detecta una descripción del recorrido"), QStringLiteral("TextDescripción")},
        {QStringLiteral("d"), QString(), QStringLiteral("3200"), QStringLiteral("Debe asignar un nombre al recorrido"), QStringLiteral("TextNombre")},
        {QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("49"), QStringLiteral("Distancia demasiado alta o baja"), QStringLiteral("TextDistancia")},
        {QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("50001"), QStringLiteral("Distancia demasiado alta o baja"), QStringLiteral("TextDistancia")},
        // Passes the range but does not fit the stored field.
        {QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("40000"), QStringLiteral("Distancia demasiado alta o baja"), QStringLiteral("TextDistancia")},
        {QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("32767"), QString(), QString()},
        {QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("50"), QString(), QString()},
    };
    for (const Case& c : cases) {
        const Outcome out = checkNewRoute(c.description, c.name, c.length);
        EXPECT_EQ(out.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.length.toStdString();
        EXPECT_EQ(out.focus, c.focus);
    }
    // A route change refuses 40000 but takes 10, so it does not apply the 50-metre lower limit.
    EXPECT_FALSE(checkRouteChange(QStringLiteral("40000")).messages.empty());
    EXPECT_TRUE(checkRouteChange(QStringLiteral("10")).messages.empty());
    // The length box refuses thousands separators and decimal points.
    EXPECT_EQ(checkRouteLengthBox(QStringLiteral("3.200")).texts(),
              QStringList{QStringLiteral("Entrar los metros sin puntos de millar ni comas de decimales")});
    // makeRoute drops the fraction: 3200.7 m is stored as 3200.
    EXPECT_EQ(makeRoute(QStringLiteral("Parque"), QStringLiteral("d"), QStringLiteral("3200.7")).LengthMetres, 3200);
    // A row shows the name followed by the length in metres in parentheses.
    EXPECT_EQ(routeRowText(Route{3200, QStringLiteral("Parque"), QString()}), QStringLiteral("Parque (3200 m.)"));
}

}  // namespace
