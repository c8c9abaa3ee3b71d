/*
 * Builds the modular intervals editor window: eight blocks of distance, level and recovery time,
 * then series, recovery between series, a note and three summary labels. Each block edit goes to
 * the ModularEditor with its 1-based block number through act. sync reads each block back by the
 * same number into array slot number minus one. The summary texts come from the editor and change
 * only when sync runs.
 */
#include "units/modular_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

ModularDialog::ModularDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmModulares"), QStringLiteral("Interválico progresivo"),
                      QStringLiteral("MODULARES"), QStringLiteral("(CARRERAS DE INTERVALOS PROGRESIVOS CON RECUPERACIÓN)"),
                      ctx.ActiveSide, parent),
      editor_(std::make_unique<ModularEditor>(stores, ctx)),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Modulares));
    QGridLayout* g = grid();
    // b is the block number the editor uses, from 1 to 8; r = b - 1 is the grid row and array
    // slot.
    for (int b = 1; b <= 8; ++b) {
        const int r = b - 1;
        // Object names use r while labels use b, so block 1 is the field "TextDist0" labelled "1º
        // Distancia (metros):".
        auto* distance = namedLineEdit(QStringLiteral("TextDist%1").arg(r), this);
        g->addWidget(labelFor(distance, QStringLiteral("%1º Distancia (metros):").arg(b)), r, 0);
        g->addWidget(distance, r, 1);
        connect(distance, &QLineEdit::textEdited, this,
                [this, b](const QString& t) { act([=, this] { return editor_->setDistanceText(b, t); }); });
        distance_[static_cast<std::size_t>(r)] = distance;

        auto* level = namedCombo(QStringLiteral("ComboTipo%1").arg(r), this,
                                 QStringLiteral("Nivel de la %1º distancia").arg(b));
        fillLevels(level, stores.settings);
        g->addWidget(level, r, 2);
        connect(level, &QComboBox::activated, this,
                [this, b](int row) { act([=, this] { return editor_->chooseLevel(b, row + 1); }); });
        level_[static_cast<std::size_t>(r)] = level;

        auto* recovery = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
        recovery->setObjectName(QStringLiteral("TextRecuperación%1").arg(r));
        auto* label = labelFor(recovery, QStringLiteral("Recuperación:"));
        // Every recovery label reads the same "Recuperación:", so the accessible name adds the
        // block number, for example "Recuperación de la 3º distancia" for b = 3.
        recovery->setAccessibleName(QStringLiteral("Recuperación de la %1º distancia").arg(b));
        g->addWidget(label, r, 3);
        g->addWidget(recovery, r, 4);
        connect(recovery, &TimeEntryBox::timeEdited, this,
                [this, b](const QString& t) { act([=, this] { return editor_->setRecoveryText(b, t); }); });
        recovery_[static_cast<std::size_t>(r)] = recovery;
    }
    // Row 8 follows the eight block rows 0 to 7.
    series_ = namedLineEdit(QStringLiteral("TextSeries"), this);
    g->addWidget(labelFor(series_, QStringLiteral("Nº series:")), 8, 0);
    g->addWidget(series_, 8, 1);
    connect(series_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setSeriesText(t); }); });
    seriesRecovery_ = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
    seriesRecovery_->setObjectName(QStringLiteral("TextRecuperaciónSeries"));
    // The label spans columns 2 and 3, so the box lines up with the block recovery boxes in column
    // 4.
    g->addWidget(labelFor(seriesRecovery_, QStringLiteral("Tiempo de recuperación entre series:")), 8, 2, 1, 2);
    g->addWidget(seriesRecovery_, 8, 4);
    connect(seriesRecovery_, &TimeEntryBox::timeEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setSeriesRecoveryText(t); }); });
    note_ = addTextRow(9, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 4);

    effort_ = namedLabel(QStringLiteral("LabelEsfuerzo"), QString(), this);
    distanceTotal_ = namedLabel(QStringLiteral("LabelDistancia"), QString(), this);
    total_ = namedLabel(QStringLiteral("LabelTotal"), QString(), this);
    // The summary labels span all five columns in rows 10 to 12.
    g->addWidget(effort_, 10, 0, 1, 5);
    g->addWidget(distanceTotal_, 11, 0, 1, 5);
    g->addWidget(total_, 12, 0, 1, 5);

    sync();
    // Focus starts in block 1's distance field.
    distance_[0]->setFocus();
}

void ModularDialog::sync() {
    const ModularEditor& e = *editor_;
    for (int b = 1; b <= 8; ++b) {
        const auto r = static_cast<std::size_t>(b - 1);
        setTextQuietly(distance_[r], e.distanceText(b));
        recovery_[r]->setTime(e.recoveryText(b));
        // The blocker lasts until the end of this pass and covers only this block's combo.
        const QSignalBlocker block(level_[r]);
        level_[r]->setCurrentIndex(levelIndex(e.level(b)));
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
void ModularDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void ModularDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
