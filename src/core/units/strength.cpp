/*
 * Edits a strength unit that repeats one circuit of the athlete's list, and manages that list. The
 * editor holds the chosen circuit's row and name, the level and the box texts, which
 * chooseCircuit, chooseLevel and the setters change. leaveMinutes and leaveRepetitions check a box
 * as the focus leaves it. accept runs those checks again with its own before writing the record
 * and handing it, with its slot text, to the session. The free functions check and insert new
 * circuits and keep the list sorted by the code-page bytes of capitalised names.
 */
#include "units/strength.h"

#include <algorithm>
#include <cmath>

#include "physiology/paces.h"
#include "physiology/progressive_test.h"
#include "storage/binary.h"
#include "storage/file_io.h"

namespace trondavel {

namespace {
const QString kHeader = QStringLiteral("(CIRCUITOS DE FUERZA)");
const QString kMinutes = QStringLiteral("TextTiempo");
const QString kReps = QStringLiteral("TextRepeticiones");
constexpr int kMixto = 4;
const QStringList kTypePrefixes{QStringLiteral("Cont"), QStringLiteral("Inte"), QStringLiteral("Fark"),
                                QStringLiteral("Prog"), QStringLiteral("Modu"), QStringLiteral("Cues")};
}  // namespace

QString strengthSlotText(const QString& name, int totalMinutes) {
    return name + QLatin1Char(' ') + QString::number(totalMinutes) + QStringLiteral(" Min.");
}

bool hasMinuteSeparators(const QString& text) {
    for (QChar c : text)
        if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(':') || c == QLatin1Char('/')) return true;
    return false;
}

// A list that already holds 255 entries, the largest count a byte can hold, has no room left.
bool roomForAnother(std::size_t count) { return count < 255; }

StrengthEditor::StrengthEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    StrengthCircuitUnit& u = session_.record();
    if (session_.isNew()) {
        repetitions_ = QStringLiteral("1");
        u.Repetitions = 1;
        return;
    }
    // The minutes box shows minutes per repetition: 36 total minutes over 3 repetitions shows
    // "12". With zero repetitions the box stays empty.
    if (u.Repetitions > 0) minutes_ = numberText(static_cast<double>(u.TotalMinutes) / u.Repetitions);
    repetitions_ = QString::number(u.Repetitions);
    circuitName_ = u.CircuitName;
    reloadCircuits();
    // Otherwise the level keeps its default of 4.
    if (u.Level >= 1 && u.Level <= kLevels) level_ = u.Level;
    note_ = u.Note;
}

QStringList StrengthEditor::circuitRows() const {
    QStringList rows;
    for (const StrengthCircuit& c : session_.stores().athlete.circuits) rows << c.Name;
    return rows;
}

void StrengthEditor::reloadCircuits() {
    const QStringList rows = circuitRows();
    const int i = static_cast<int>(rows.indexOf(circuitName_));
    // Rows are 1-based below the header, so the circuit at list index 2 is row 3. A missing or
    // empty name gives 0, the header row.
    circuit_ = i >= 0 && !circuitName_.isEmpty() ? i + 1 : 0;
}

Outcome StrengthEditor::chooseCircuit(int row) {
    const auto& circuits = session_.stores().athlete.circuits;
    // Row 0, the header, and any row past the list reset the choice to the header text.
    if (row < 1 || row > static_cast<int>(circuits.size())) {
        circuit_ = 0;
        circuitName_ = kHeader;
        return {};
    }
    circuit_ = row;
    const StrengthCircuit& c = circuits[static_cast<std::size_t>(row - 1)];
    circuitName_ = c.Name;
    // Picking a circuit sets level kMixto. The circuit's default minutes fill the box only when it
    // is empty.
    level_ = kMixto;
    if (minutes_.isEmpty()) minutes_ = c.MinutesText;
    return {};
}

Outcome StrengthEditor::chooseLevel(int level) {
    // A level out of range becomes 0, which accept refuses.
    level_ = level >= 1 && level <= kLevels ? level : 0;
    return {};
}

bool StrengthEditor::minutesValid(Outcome& out) {
    // The size check comes first and clears the box; a separator only gives an error and keeps the
    // text.
    if (readLeadingNumber(minutes_) > 300) {
        out.say(QStringLiteral("¡ojo! ") + QStringLiteral("  parece un tiempo muy alto, revise"));
        minutes_.clear();
        out.focus = kMinutes;
        return false;
    }
    if (hasMinuteSeparators(minutes_)) {
        out.error(QStringLiteral("Entrar el tiempo en formato de número entero"));
        out.focus = kMinutes;
        return false;
    }
    return true;
}

bool StrengthEditor::repetitionsValid(Outcome& out) {
    // The product limits the total time: 40 minutes with 8 repetitions is 320, which clears the
    // repetitions box.
    if (readLeadingNumber(minutes_) * readLeadingNumber(repetitions_) > 300) {
        out.say(QStringLiteral("¡ojo! ") + QStringLiteral("  parece unas repeticiones muy altas, revise"));
        repetitions_.clear();
        out.focus = kReps;
        return false;
    }
    return true;
}

Outcome StrengthEditor::leaveMinutes() {
    Outcome out;
    minutesValid(out);
    return out;
}

Outcome StrengthEditor::leaveRepetitions(bool enter) {
    Outcome out;
    // Enter moves the focus to the accept button only when the repetitions pass.
    if (repetitionsValid(out) && enter) out.focus = QStringLiteral("BotónAceptar");
    return out;
}

Outcome StrengthEditor::accept(PlanViews* views) {
    Outcome out;
    // Empty minutes and a missing level only move the focus, without a message.
    if (minutes_.trimmed().isEmpty()) {
        out.focus = kMinutes;
        return out;
    }
    if (level_ == 0) {
        out.focus = QStringLiteral("ComboTipo");
        return out;
    }
    if (circuit_ == 0) {
        out.error(QStringLiteral("Se ha olvidado entrar el circuito de entrenamiento de fuerza"));
        out.focus = QStringLiteral("ComboTipoCircuito");
        return out;
    }
    if (!minutesValid(out) || !repetitionsValid(out)) return out;
    // The week editor recognises a strength unit by a slot text that starts like
    // no other training type.
    for (const QString& prefix : kTypePrefixes) {
        if (circuitName_.startsWith(prefix)) {
            out.error(QStringLiteral("El nombre del circuito no puede empezar por \"") + prefix +
                      QStringLiteral("\", se confundiría con otro tipo de entrenamiento"));
            out.focus = QStringLiteral("ComboTipoCircuito");
            return out;
        }
    }
    Stores& stores = session_.stores();
    const Athlete& a = stores.athlete;
    // Both texts are cut to whole numbers, so "12abc" counts as 12.
    const int minutes = static_cast<int>(std::trunc(readLeadingNumber(minutes_)));
    const int reps = static_cast<int>(std::trunc(readLeadingNumber(repetitions_)));
    double trimps = 0;
    if (a.RestHeartRate < a.MaxHeartRate) {
        int h = tableHeartRate(stores.settings, level_);
        // A table rate of 0 counts as missing. The latest test's last-stage rate is used instead,
        // or the level-3 table rate when there is no test.
        if (h == 0) {
            const ProgressiveTest* test = latestTest(stores.campaign);
            h = test ? test->StageHeartRate[kTestStages] : tableHeartRate(stores.settings, 3);
        }
        trimps = trimpsOfHeartRate(a, static_cast<double>(minutes) * reps, h);
    }
    StrengthCircuitUnit& u = session_.record();
    u.Repetitions = static_cast<int16>(reps);
    // The total is clamped into the int16 field before it is stored and written into the slot
    // text.
    u.TotalMinutes = static_cast<int16>(std::clamp(minutes * reps, -32768, 32767));
    u.CircuitName = circuitName_;
    u.Level = static_cast<byte_t>(level_);
    u.Trimps = storedTrimps(trimps);
    u.Note = note_;
    session_.accept(strengthSlotText(circuitName_, u.TotalMinutes), views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome StrengthEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

Outcome checkNewCircuit(const QString& name, const QString& description, const QString& minutesText) {
    Outcome out;
    // Only the first failing check is reported, in the order name, characters, description,
    // minutes.
    if (name.isEmpty()) {
        out.error(QStringLiteral("Debe asignar un nombre para el circuito de ejercicios"));
        out.focus = QStringLiteral("TextNombre");
    } else if (const QString lost = charactersFilesCannotStore(name); !lost.isEmpty()) {
        // Stored as '?', the circuit would no longer match the units that name it.
        out.error(QStringLiteral("El nombre del circuito tiene caracteres que los ficheros del programa no pueden "
                                 "guardar: ") +
                  lost + QStringLiteral("\nUse solo letras, números y signos del alfabeto occidental."));
        out.focus = QStringLiteral("TextNombre");
    } else if (description.isEmpty()) {
        out.error(QStringLiteral("El programa no detecta una descripción del circuito"));
        out.focus = QStringLiteral("TextDescripción");
    } else if (const double m = readLeadingNumber(minutesText); m <= 0 || m > 100) {
        // Minutes must be above 0 and at most 100, so "0" and "120" fail and "100" passes.
        out.error(QStringLiteral("Tiempo asignado al circuito demasiado alto o bajo"));
        out.focus = QStringLiteral("TextTiempo");
    }
    return out;
}

namespace {
// Each character is mapped to its single code-page byte, so names sort by those codes and not by
// Unicode order.
QByteArray codePageKey(const QString& text) {
    QByteArray key;
    key.reserve(text.size());
    for (QChar c : text) key.append(static_cast<char>(toCp1252(c)));
    return key;
}
}  // namespace

int addCircuit(std::vector<StrengthCircuit>& circuits, StrengthCircuit circuit) {
    // Every name in the list gets its first letter capitalised below, not only the new one.
    circuits.push_back(circuit);
    for (StrengthCircuit& c : circuits)
        if (!c.Name.isEmpty()) c.Name[0] = c.Name[0].toUpper();
    // The bytes compare as unsigned, so code-page characters above 127 sort after every ASCII one.
    // The stable sort keeps equal names in insertion order.
    std::stable_sort(circuits.begin(), circuits.end(), [](const StrengthCircuit& x, const StrengthCircuit& y) {
        const QByteArray a = codePageKey(x.Name), b = codePageKey(y.Name);
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
    });
    QString name = circuit.Name;
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    // The new circuit is found by its capitalised name and its description. If an identical pair
    // was already listed, the earlier entry's position is returned.
    for (std::size_t i = 0; i < circuits.size(); ++i)
        if (circuits[i].Name == name && circuits[i].Description == circuit.Description) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace trondavel
