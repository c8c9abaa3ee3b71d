/*
 * Implements the setup assistant's navigation and its two naming steps. AssistantNavigator holds a
 * step from 1 to kAssistantSteps and a flag telling that step 1 was reached again by going back;
 * captions and headings come from kSteps and panel text from paragraphs(), both indexed by step -
 * 1. Both naming actions go through askName: after the first start they only show a message,
 * otherwise they prompt, classify the answer with checkAssistantName, then run a check supplied by
 * the caller. ShellState is changed only when a name passes every check and differs from the
 * current one.
 */
#include "shell/assistant.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "shell/commands.h"
#include "storage/file_io.h"

namespace trondavel {

namespace {

// The strings are UTF-8; an "&" in a caption marks the button's shortcut letter, as in Qt labels.
struct StepWords {
    const char* caption;
    const char* heading;
};

// Action caption and heading of each step; step 1 reached again with "< &Atrás"
// has its own pair (see actionCaption and heading).
const std::array<StepWords, kAssistantSteps> kSteps = {{
    {"Crear arc&hivo", "CREAR ARCHIVO"},
    {"&Nombre campaña", "ASIGNAR NOMBRE DE CAMPAÑA"},
    {"&Crear macrociclo", "CONFIGURAR MACROCICLOS"},
    {"&Configurar atleta", "CONFIGURAR DATOS DEL ATLETA"},
    {"&Configurar ritmos", "CONFIGURAR RITMOS Y PULSACIONES"},
    {"&Circuitos ejercicios", "CONFIGURAR CIRCUITOS DE EJERCICIOS"},
    {"&Circuitos carrera", "CONFIGUAR CIRCUITOS CARRERA CONTINUA"},
}};

// Built once, on the first call, as a function-local static; one list per step, holding two to
// four paragraphs each.
const std::array<QStringList, kAssistantSteps>& paragraphs() {
    static const std::array<QStringList, kAssistantSteps> texts = {{
        // Step 1.
        {
            QStringLiteral("Bienvenido al programa TRONDAVEL. Seguramente es la primera vez que usa el programa y por tanto lo primero que deberá realizar será asignar un nombre al archivo donde se guardarán sus datos de entrenamientos, competiciones, marcas, etc. Para ello en el cuadro de diálogo que aparece al pulsar el botón [Crear archivo] puede escribir un nombre representativo de archivo, por ejemplo puede poner su nombre personal como nombre de archivo."),
            QStringLiteral("Si elige {Cancelar} el archivo por defecto será [Atleta.Prg]."),
        },
        // Step 2.
        {
            QStringLiteral("El programa guarda los datos de entrenamientos, competiciones, etc. por campañas, creando un archivo nuevo por campaña, al que hay que asignar un nombre. Conviene que el nombre sea corto y a su vez representativo de la campaña. Puede poner por ejemplo como nombre representativo de campaña el año actual o dos años separados por un guión, por ejemplo: (2.009 - 2010). Pulsar el botón [Crear campaña ] para abrir el cuadro de diálogo al respecto."),
            QStringLiteral("Si elige {Cancelar} el nombre por defecto de campaña será el año actual."),
        },
        // Step 3.
        {
            QStringLiteral("Puede en este momento o con posterioridad dar nombre a macrociclos de entrenamiento con solo asignar un nombre representativo al mismo y los mesociclos que lo componen."),
            QStringLiteral("Al definir macrociclos se tiene la oportunidad de ver el gráfico específico en el menú [Gráficos - Trabajo y fuerza] y [Gráficos - Resumen campaña]."),
            QStringLiteral("Pulsar el botón [Crear macrociclo] y asignar un nombre adecuado como por ejemplo [Media Málaga], [Nacional aire libre], etc."),
            QStringLiteral("En el menú [Editar - Definir macrociclos] se podrán definir macrociclos con posterioridad."),
        },
        // Step 4.
        {
            QStringLiteral("En esta pantalla se introducen los datos del atleta. Los datos particulares solo se rellenan si se desea, pero otros datos como condición del atleta (principiante, mediano, bueno excelente) o pulsaciones mínimas y máximas son utilizados por el programa, por lo que se recomienda configurarlos para que se aproxime lo máximo posible a las características del usuario del programa."),
            QStringLiteral("En el menu [Ver - Datos atleta] se podrá definir con posterioridad."),
        },
        // Step 5.
        {
            QStringLiteral("Es recomendable personalizar para cada atleta sus propios ritmos de carrera de acuerdo al nivel de esfuerzo o consumo energético, para ello lo mejor es realizar un test progresivo como el que se incluye en el presente programa en el menu [Ver - Test progresivo]. A falta de un test adecuado se incluyen en el presente programa unos valores predeterminados que a su vez pueden ser modificados por el usuario personalizándolos. Igual ocurre con las pulsaciones o ritmo cardiaco que en el presente programa se utilizan para calcular los Trimps (Impulso de entrenamiento) como fuerza gastada durante el. ejercicio. Antes de definir los ritmos y pulsaciones según nivel o categoría de esfuerzo, conviene categorizar el tipo de atleta en la pantalla anterior (como principiante, mediano,bueno, excelente)."),
            QStringLiteral("En el menu [Editar - Ritmos de carrera] se podrá definir con posterioridad."),
        },
        // Step 6.
        {
            QStringLiteral("Aquí se engloban todos aquellos ejercicios tanto generales como específicos que suelen formar parte del entrenamiento del atleta. Por poner algunos ejemplos, puede ser un Plán Físico General compuesto de diversos ejercicios (lumbares, abdominales, flexiones, sentadillas, etc.), Ténicas de Carrera (skeeping, triple salto, desplazamientos, etc), Circuito de pesas (Biceps, triceps, pectorales, etc.)."),
            QStringLiteral("Un circuito de ejercicios se compone de la suma de los ejercicios individuales que lo compone. Para definir adecuadamente un grupo de ejercicios de fuerza solo se requiere asignar un nombre que sea representativo del circuito y desglosar los distintos ejercicios que lo compone con sus repeticiones. También se puede poner un tiempo aproximado de duración en minutos efectivo que dura el circuito en completarse."),
            QStringLiteral("En el menu [Editar - Añadir nuevo circuito] se podrá definir con posterioridad."),
        },
        // Step 7.
        {
            QStringLiteral("La mayoría de atletas en su zona de residencia disponen de circuitos mas o menos adecuados para su entrenamiento cotidiano y que utilizan para carrera continua de largas tiradas o entrenamiento de volumen. Este tipo de circuitos suelen estar marcados en su kilometraje y pueden ser conocidos por un nombre para su identificación."),
            QStringLiteral("Se pueden añadir circuitos conocidos al programa con solo asignar un nombre, una descripción y la distancia del mismo. Con posterioridad se podrán incluir en nuestros entrenamientos realizados e incluso tenerlos en cuenta como test para conocer nuestros progresos a lo largo de la temporada."),
            QStringLiteral("En el menu [Editar - Recorridos c. continua] se podrá definir con posterioridad."),
        },
    }};
    // Callers get a reference to the static, so no copy is made per call.
    return texts;
}

}  // namespace

// At the last step nothing happens; the flag for step 1 is never cleared here, so it lasts for the
// navigator's lifetime.
void AssistantNavigator::next() {
    if (step_ >= kAssistantSteps) return;
    ++step_;
}

// Going from step 2 to step 1 sets the flag that switches step 1 to its second caption and
// heading; at step 1 nothing happens.
void AssistantNavigator::back() {
    if (step_ <= 1) return;
    --step_;
    if (step_ == 1) reachedStepOneBack_ = true;
}

// step_ stays within 1..7 because it starts at 1 and next/back clamp it, so step_ - 1 is a valid
// index; step 3 gives kSteps[2], "&Crear macrociclo".
QString AssistantNavigator::actionCaption() const {
    if (step_ == 1 && reachedStepOneBack_) return QStringLiteral("&Nombre archivo");
    return QString::fromUtf8(kSteps[static_cast<std::size_t>(step_ - 1)].caption);
}

// Same lookup as actionCaption, with the same alternate text for step 1 once it is reached by
// going back.
QString AssistantNavigator::heading() const {
    if (step_ == 1 && reachedStepOneBack_) return QStringLiteral("ASIGNAR EL NOMBRE DE ARCHIVO");
    return QString::fromUtf8(kSteps[static_cast<std::size_t>(step_ - 1)].heading);
}

// Step 1 sends focus to the action button, steps 2 to 6 to "&Siguiente >", and step 7, where Next
// is disabled, leaves it where it is.
AssistantFocus AssistantNavigator::focusAfterPanelClick() const {
    if (step_ == 1) return AssistantFocus::Action;
    if (step_ <= 6) return AssistantFocus::Next;
    return AssistantFocus::Unchanged;
}

// Static, so it can be used without a navigator; a step outside 1..7 gives an empty string. Step 1
// yields two lines, each prefixed with five blanks and joined by a single '\n', with no trailing
// break.
QString AssistantNavigator::panelText(int step) {
    if (step < 1 || step > kAssistantSteps) return QString();
    QStringList lines;
    for (const QString& p : paragraphs()[static_cast<std::size_t>(step - 1)]) lines << QStringLiteral("     ") + p;
    return lines.join(QLatin1Char('\n'));
}

QString assistantMessageTitle() { return QStringLiteral("Aviso de trondavel"); }

bool hasAssistantSpecialCharacter(const QString& name) {
    static const QString special = QStringLiteral(":,()=/\\^");
    for (QChar c : name)
        if (special.contains(c)) return true;
    return false;
}

// The order matters: an empty answer counts as no change rather than a bad file name, and the
// special-character message comes before the general file-name one.
AssistantName checkAssistantName(const QString& answer) {
    if (answer.isEmpty()) return AssistantName::Unchanged;
    if (hasAssistantSpecialCharacter(answer)) return AssistantName::SpecialCharacters;
    if (!isSafeFileNamePart(answer)) return AssistantName::NotAFileName;
    return AssistantName::Accepted;
}

namespace {

// The common part of steps 1 and 2: returns the accepted name, or nothing.
std::optional<QString> askName(ShellState& state, Prompter& prompter, const QString& laterText, const QString& title,
                               const QString& prompt, const QString& proposal,
                               const std::function<std::optional<QString>(const QString&)>& problemOf) {
    // After the first start the step only says where to do it later; no prompt is shown.
    if (state.stores.settings.FirstStartDone == 1) {
        prompter.message(MessageIcon::Information, assistantMessageTitle(), laterText);
        return std::nullopt;
    }
    // An answer with no value ends the step without a message.
    const std::optional<QString> answer = prompter.input(title, prompt, proposal);
    if (!answer) return std::nullopt;
    // Each refusal shows its own message and returns nothing; only Accepted goes on to the
    // caller's check.
    switch (checkAssistantName(*answer)) {
        case AssistantName::Unchanged:
            return std::nullopt;
        case AssistantName::SpecialCharacters:
            prompter.message(MessageIcon::Information, assistantMessageTitle(),
                             QStringLiteral("No se admiten caracteres especiales"));
            return std::nullopt;
        case AssistantName::NotAFileName:
            prompter.message(MessageIcon::Information, assistantMessageTitle(), badNameText(*answer));
            return std::nullopt;
        case AssistantName::Accepted:
            break;
    }
    // A name the files cannot store, or too long for a file name, would be lost.
    if (const auto problem = problemOf(*answer)) {
        prompter.message(MessageIcon::Information, assistantMessageTitle(), *problem);
        return std::nullopt;
    }
    // Still the text exactly as typed; the caller adds any extension.
    return answer;
}

}  // namespace

// The proposal shown is athleteBaseName of the current file name. Typing "Juan" gives "Juan.Prg";
// if that already is AthleteFileName, the result is false and nothing is marked.
bool assistantNameAthleteFile(ShellState& state, Prompter& prompter) {
    Settings& settings = state.stores.settings;
    const auto name = askName(
        state, prompter, QStringLiteral("Entre un nuevo nombre de fichero mediante el menú [Archivo - Nuevo]"),
        QStringLiteral("Nombre de archivo"),
        QStringLiteral("Introduzca un nuevo nombre de archivo sin extensión, (el archivo por defecto es Atleta):"),
        athleteBaseName(settings.AthleteFileName), [&](const QString& answer) {
            // Checks the name with the extension the caller will add, against the default campaign
            // name, so the campaign file built from both also has to fit.
            return athleteFileNameProblem(answer + QStringLiteral(".Prg"), {state.DefaultCampaignName});
        });
    if (!name) return false;
    // The same extension the check used, so the stored name is the one that was validated.
    const QString fileName = *name + QStringLiteral(".Prg");
    // The comparison is case-sensitive: "juan" against "Juan.Prg" counts as a change.
    if (fileName == settings.AthleteFileName) return false;
    settings.AthleteFileName = fileName;
    // The name lives in the settings, so only the settings are marked for saving.
    state.stores.SettingsModified = true;
    return true;
}

// The proposal is the current default campaign name, and the check builds the campaign file name
// from the current athlete file.
bool assistantNameCampaign(ShellState& state, Prompter& prompter) {
    const auto name = askName(
        state, prompter,
        QStringLiteral("Entre una nueva campaña mediante el menú [Archivo - Iniciar nueva campaña]"),
        QStringLiteral("Nombre de campaña"),
        QStringLiteral("Introduzca un nombre de campaña sin extensión, (la campaña por defecto es el año actual):"),
        state.DefaultCampaignName, [&](const QString& answer) {
            // Passes the athlete file name as it is now, so a change made in step 1 is taken into
            // account.
            return campaignNameProblem(state.stores.settings.AthleteFileName, answer);
        });
    // Returning the proposal unchanged counts as no change.
    if (!name || *name == state.DefaultCampaignName) return false;
    state.DefaultCampaignName = *name;
    return true;
}

}  // namespace trondavel
