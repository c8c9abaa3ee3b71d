#pragma once
// The strength editor (one circuit of the athlete's list, repeated) and the rules
// of the athlete's circuit list.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

// "Abdominales 36 Min."
QString strengthSlotText(const QString& circuitName, int totalMinutes);

class StrengthEditor {
public:
    StrengthEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    // Rows of the circuit list after "(CIRCUITOS DE FUERZA)".
    QStringList circuitRows() const;
    int circuitRow() const { return circuit_; }  // 0 = the header row
    QString circuitName() const { return circuitName_; }
    int level() const { return level_; }  // 0 = none
    QString minutesText() const { return minutes_; }
    QString repetitionsText() const { return repetitions_; }
    QString note() const { return note_; }
    StrengthCircuitUnit& record() { return session_.record(); }

    Outcome chooseCircuit(int row);
    Outcome chooseLevel(int level);
    void setMinutesText(const QString& text) { minutes_ = text; }
    void setRepetitionsText(const QString& text) { repetitions_ = text; }
    void setNote(const QString& text) { note_ = text; }
    Outcome leaveMinutes();
    Outcome leaveRepetitions(bool enter);
    // The circuit list was changed: the rows are rebuilt and the chosen circuit
    // found again by name.
    void reloadCircuits();
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    bool minutesValid(Outcome& out);
    bool repetitionsValid(Outcome& out);

    UnitEditSession<StrengthCircuitUnit> session_;
    int circuit_ = 0;
    QString circuitName_;
    int level_ = 4;
    QString minutes_, repetitions_, note_;
};

// ---- the athlete's circuit list

// Checks a new circuit; the message (error icon) and the box to focus, or nullopt.
Outcome checkNewCircuit(const QString& name, const QString& description, const QString& minutesText);
// Appends the circuit, turns the first letter of every name to upper case and
// sorts the list by name (character codes). Returns the new index (1-based).
int addCircuit(std::vector<StrengthCircuit>& circuits, StrengthCircuit circuit);
// A minutes box may hold a whole number only.
bool hasMinuteSeparators(const QString& text);
// Less than the limit of a list counted in a byte.
bool roomForAnother(std::size_t count);

}  // namespace trondavel
