/*
 * Builds the strength circuit editor window: a circuit combo with a level combo, minutes,
 * repetitions, a button that opens the circuit list, and a note. Keystrokes store text in the
 * StrengthEditor directly, while leaving a field, pressing Enter or choosing from a combo goes
 * through act. fillCircuits has to run before sync, because sync picks a row by index in the
 * filled list. The button handler repeats reload, fill and sync in that order after the list
 * dialog closes.
 */
#include "units/strength_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "units/athlete_lists.h"

namespace trondavel {

StrengthDialog::StrengthDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmFuerza"), QStringLiteral("Entrenamiento de fuerza"),
                      QStringLiteral("CIRCUITOS DE ENTRENAMIENTOS DE FUERZA"),
                      QStringLiteral("(FUERZA DE RESISTENCIA Y GENERAL)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<StrengthEditor>(stores, ctx)),
      stores_(stores),
      ctx_(ctx),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Fuerza));
    QGridLayout* g = grid();
    circuit_ = namedCombo(QStringLiteral("ComboTipoCircuito"), this, QStringLiteral("Circuito de fuerza"));
    g->addWidget(circuit_, 0, 0, 1, 2);
    connect(circuit_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseCircuit(row); }); });
    level_ = namedCombo(QStringLiteral("ComboTipo"), this, QStringLiteral("Nivel de entrenamiento"));
    fillLevels(level_, stores.settings);
    g->addWidget(level_, 0, 2);
    connect(level_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseLevel(row + 1); }); });

    minutes_ = namedLineEdit(QStringLiteral("TextTiempo"), this);
    g->addWidget(labelFor(minutes_, QStringLiteral("Introduzca el tiempo (Minutos):")), 1, 0);
    g->addWidget(minutes_, 1, 1);
    g->addWidget(namedLabel(QStringLiteral("LabelTiempoAprox"), QStringLiteral("(Tiempo aprox. efectivo del ejercicio)"), this),
                 1, 2);
    // Keystrokes only store the text; the checks run when the field is left or Enter is pressed.
    connect(minutes_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setMinutesText(t); });
    onLeave(minutes_, [this] { act([this] { return editor_->leaveMinutes(); }); });
    // Pressing Enter and leaving the field both run leaveMinutes.
    onEnterKey(minutes_, [this] { act([this] { return editor_->leaveMinutes(); }); });

    repetitions_ = namedLineEdit(QStringLiteral("TextRepeticiones"), this);
    g->addWidget(labelFor(repetitions_, QStringLiteral("Nº de repeticiones:")), 2, 0);
    g->addWidget(repetitions_, 2, 1);
    connect(repetitions_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setRepetitionsText(t); });
    onLeave(repetitions_, [this] { act([this] { return editor_->leaveRepetitions(false); }); });
    // Repetitions pass false when the field is left and true when Enter is pressed, so the editor
    // can tell the two apart.
    onEnterKey(repetitions_, [this] { act([this] { return editor_->leaveRepetitions(true); }); });

    auto* addCircuit = namedButton(QStringLiteral("BotónTipo"), QStringLiteral("..."), this);
    addCircuit->setAccessibleName(QStringLiteral("Añadir nuevo circuito"));
    addCircuit->setToolTip(QStringLiteral("Añadir nuevo circuito"));
    g->addWidget(labelFor(addCircuit, QStringLiteral("Añadir nuevo circuito:")), 3, 0);
    g->addWidget(addCircuit, 3, 1);
    connect(addCircuit, &QPushButton::clicked, this, [this] {
        CircuitListDialog list(stores_, this);
        // exec blocks until the list dialog closes, so the check below runs after any changes made
        // there.
        list.exec();
        // Opened from this editor: its circuit list is read again.
        if (ctx_.ActiveTypeCode == StrengthCircuitUnit::kTypeCode) {
            // The editor's list is reloaded first, then the combo is refilled from it, and then
            // sync selects the editor's row within the new list.
            editor_->reloadCircuits();
            fillCircuits();
            sync();
        }
    });

    note_ = addTextRow(4, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 2);

    fillCircuits();
    sync();
    circuit_->setFocus();
}

void StrengthDialog::fillCircuits() {
    // Blocked so that clearing and refilling are not reported as user choices.
    const QSignalBlocker block(circuit_);
    circuit_->clear();
    // Row 0 is a placeholder, so the editor's circuit rows begin at combo row 1.
    circuit_->addItem(QStringLiteral("(CIRCUITOS DE FUERZA)"));
    circuit_->addItems(editor_->circuitRows());
}

void StrengthDialog::sync() {
    const StrengthEditor& e = *editor_;
    {
        const QSignalBlocker block(circuit_);
        // A circuit row at or past the combo's count, such as 4 in a list of 3 rows, falls back to
        // the placeholder.
        circuit_->setCurrentIndex(e.circuitRow() < circuit_->count() ? e.circuitRow() : 0);
    }
    {
        const QSignalBlocker block(level_);
        level_->setCurrentIndex(levelIndex(e.level()));
    }
    setTextQuietly(minutes_, e.minutesText());
    setTextQuietly(repetitions_, e.repetitionsText());
    setTextQuietly(note_, e.note());
}

// Accepting goes through act, while cancelling below calls the editor directly.
void StrengthDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void StrengthDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
