/*
 * Builds the interval training editor window: a distance in metres with its level, a recovery
 * time, repetitions with an active-recovery tick box, series, recovery between series, a note and
 * three summary labels. Value edits go through act to the IntervalEditor, while the tick box and
 * the note call their setters directly. sync copies the values back, with signal blockers around
 * the combo and the tick box.
 */
#include "units/intervals_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

IntervalDialog::IntervalDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmIntervalo"), QStringLiteral("Carrera de Intervalos"),
                      QStringLiteral("CARRERA DE INTERVALOS"),
                      QStringLiteral("(ENTRENAMIENTO ESPECÍFICO DE SERIES CON RECUPERACIÓN)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<IntervalEditor>(stores, ctx)),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Intervalos));
    QGridLayout* g = grid();
    // Distance is the first row and also receives the initial focus after sync.
    distance_ = addTextRow(0, QStringLiteral("TextDist"), QStringLiteral("Introduzca la distancia (metros):"),
        [this](const QString& t) { act([=, this] { return editor_->setDistanceText(t); }); });

    level_ = namedCombo(QStringLiteral("ComboTipo"), this, QStringLiteral("Nivel de entrenamiento"));
    fillLevels(level_, stores.settings);
    g->addWidget(level_, 0, 2);
    connect(level_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseLevel(row + 1); }); });

    recovery_ = addMinutesSecondsRow(1, QStringLiteral("TextRecuperación"), QStringLiteral("Tiempo de recuperación:"),
        [this](const QString& t) { act([=, this] { return editor_->setRecoveryText(t); }); });

    repetitions_ = addTextRow(2, QStringLiteral("TextRepeticiones"), QStringLiteral("Nº repeticiones:"),
        [this](const QString& t) { act([=, this] { return editor_->setRepetitionsText(t); }); });

    // The tick box is placed in row 2, columns 2 and 3, beside the repetitions field.
    active_ = new QCheckBox(this);
    active_->setObjectName(QStringLiteral("CheckActiva"));
    g->addWidget(labelFor(active_, QStringLiteral("Rec. Activa:")), 2, 2);
    g->addWidget(active_, 2, 3);
    // clicked is emitted only on user action, never by setChecked in sync, so this setter runs
    // only when the user toggles the box.
    connect(active_, &QCheckBox::clicked, this, [this](bool on) { editor_->setActiveRecovery(on); });

    series_ = addTextRow(3, QStringLiteral("TextSeries"), QStringLiteral("Nº series:"),
        [this](const QString& t) { act([=, this] { return editor_->setSeriesText(t); }); });

    seriesRecovery_ = addMinutesSecondsRow(4, QStringLiteral("TextRecuperaciónSeries"),
        QStringLiteral("Tiempo de recuperación entre series:"),
        [this](const QString& t) { act([=, this] { return editor_->setSeriesRecoveryText(t); }); });

    note_ = addTextRow(5, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 3);

    // The three summary labels span all four columns and are written only in sync.
    effort_ = namedLabel(QStringLiteral("LabelEsfuerzo"), QString(), this);
    distanceTotal_ = namedLabel(QStringLiteral("LabelDistancia"), QString(), this);
    total_ = namedLabel(QStringLiteral("LabelTotal"), QString(), this);
    g->addWidget(effort_, 6, 0, 1, 4);
    g->addWidget(distanceTotal_, 7, 0, 1, 4);
    g->addWidget(total_, 8, 0, 1, 4);

    sync();
    distance_->setFocus();
}

void IntervalDialog::sync() {
    const IntervalEditor& e = *editor_;
    setTextQuietly(distance_, e.distanceText());
    {
        const QSignalBlocker block(level_);
        level_->setCurrentIndex(levelIndex(e.level()));
    }
    recovery_->setTime(e.recoveryText());
    setTextQuietly(repetitions_, e.repetitionsText());
    {
        const QSignalBlocker block(active_);
        active_->setChecked(e.activeRecovery());
    }
    setTextQuietly(series_, e.seriesText());
    seriesRecovery_->setTime(e.seriesRecoveryText());
    setTextQuietly(note_, e.note());
    // The effort, distance and total texts come from the editor as they are.
    effort_->setText(e.effortLabel());
    distanceTotal_->setText(e.distanceLabel());
    total_->setText(e.totalLabel());
}

// Accepting goes through act, while cancelling below calls the editor directly.
void IntervalDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void IntervalDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
