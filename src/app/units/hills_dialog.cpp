/*
 * Builds the hill intervals editor window with rows for effort time, level, recovery time,
 * repetitions, series, recovery between series and a note, plus two summary labels. The row
 * helpers place each label and field. Every value edit goes to the HillEditor through act, except
 * the note, which is set directly. sync writes the editor's values and its effort and total texts
 * back into the widgets.
 */
#include "units/hills_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

HillDialog::HillDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmCuestas"), QStringLiteral("-"), QStringLiteral("INTERVALOS EN CUESTAS, CON LASTRE, ETC."),
                      QStringLiteral("(PARA ADQUIRIR FUERZA Y RESISTENCIA)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<HillEditor>(stores, ctx)),
      views_(views) {
    // No page of its own: the contents page describes hill repetitions.
    setHelpTopic(static_cast<int>(HelpTopic::Ayuda));
    QGridLayout* g = grid();
    effort_ = addMinutesSecondsRow(0, QStringLiteral("TextEsfuerzo"), QStringLiteral("Tiempo emplear en el esfuerzo:"),
        [this](const QString& t) { act([=, this] { return editor_->setEffortText(t); }); });
    // Pressing Enter in the effort box also runs enterEffort, separately from the per-edit setter.
    connect(effort_, &TimeEntryBox::entered, this, [this] { act([this] { return editor_->enterEffort(); }); });

    level_ = namedCombo(QStringLiteral("ComboTipo"), this, QStringLiteral("Nivel de entrenamiento"));
    fillLevels(level_, stores.settings);
    // The level combo sits beside the effort time in row 0, column 2.
    g->addWidget(level_, 0, 2);
    connect(level_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseLevel(row + 1); }); });

    recovery_ = addMinutesSecondsRow(1, QStringLiteral("TextRecuperación"), QStringLiteral("Tiempo de recuperación:"),
        [this](const QString& t) { act([=, this] { return editor_->setRecoveryText(t); }); });

    repetitions_ = addTextRow(2, QStringLiteral("TextRepeticiones"), QStringLiteral("Nº de repeticiones:"),
        [this](const QString& t) { act([=, this] { return editor_->setRepetitionsText(t); }); });

    series_ = addTextRow(3, QStringLiteral("TextSeries"), QStringLiteral("Nº Series:"),
        [this](const QString& t) { act([=, this] { return editor_->setSeriesText(t); }); });

    seriesRecovery_ = addMinutesSecondsRow(4, QStringLiteral("TextRecuperaciónSeries"),
        QStringLiteral("Tiempo de recuperación entre series:"),
        [this](const QString& t) { act([=, this] { return editor_->setSeriesRecoveryText(t); }); });

    note_ = addTextRow(5, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 2);

    // Both labels start empty and are filled only by sync.
    effortLabel_ = namedLabel(QStringLiteral("LabelEsfuerzo"), QString(), this);
    totalLabel_ = namedLabel(QStringLiteral("LabelTotal"), QString(), this);
    g->addWidget(effortLabel_, 6, 0, 1, 3);
    g->addWidget(totalLabel_, 7, 0, 1, 3);

    sync();
    effort_->setFocus();
}

void HillDialog::sync() {
    const HillEditor& e = *editor_;
    effort_->setTime(e.effortText());
    {
        const QSignalBlocker block(level_);
        // The blocker ends with this scope, so only the level update is silenced.
        level_->setCurrentIndex(levelIndex(e.level()));
    }
    recovery_->setTime(e.recoveryText());
    setTextQuietly(repetitions_, e.repetitionsText());
    setTextQuietly(series_, e.seriesText());
    seriesRecovery_->setTime(e.seriesRecoveryText());
    setTextQuietly(note_, e.note());
    // The effort and total texts are computed by the editor and shown unchanged.
    effortLabel_->setText(e.effortLabel());
    totalLabel_->setText(e.totalLabel());
}

// Accepting goes through act, while cancelling below calls the editor directly.
void HillDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void HillDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
