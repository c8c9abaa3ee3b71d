/*
 * Builds the progressive-run editor window with five time entries in hours, minutes and seconds,
 * each with a level combo, then a note and labels for total time and total distance. Edits go to
 * the ProgressiveEditor with the 1-based row number through act, except for the note, which is set
 * directly. sync reads each row back into slot number minus one and refreshes both totals.
 */
#include "units/progressive_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

ProgressiveDialog::ProgressiveDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmProgresivos"), QStringLiteral("Progresivos"), QStringLiteral("PROGRESIVOS"),
                      QStringLiteral("(CARRERA CONTINUA CON CAMBIOS DE RITMO)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<ProgressiveEditor>(stores, ctx)),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Progresivos));
    QGridLayout* g = grid();
    for (int i = 1; i <= 5; ++i) {
        const int r = i - 1;
        // Each box uses the hours, minutes and seconds mask.
        auto* time = new TimeEntryBox(TimeMask::Kind::HoursMinutesSeconds, this);
        time->setObjectName(QStringLiteral("TextTiempo%1").arg(i));
        // Both placeholders take i, so the second row reads "2º Tiempo de ritmo 2:".
        g->addWidget(labelFor(time, QStringLiteral("%1º Tiempo de ritmo %1:").arg(i)), r, 0);
        g->addWidget(time, r, 1);
        connect(time, &TimeEntryBox::timeEdited, this,
                [this, i](const QString& t) { act([=, this] { return editor_->setTimeText(i, t); }); });
        time_[static_cast<std::size_t>(r)] = time;

        auto* level = namedCombo(QStringLiteral("ComboTipo%1").arg(i), this,
                                 QStringLiteral("Nivel del %1º tiempo de ritmo").arg(i));
        fillLevels(level, stores.settings);
        g->addWidget(level, r, 2);
        connect(level, &QComboBox::activated, this,
                [this, i](int row) { act([=, this] { return editor_->chooseLevel(i, row + 1); }); });
        level_[static_cast<std::size_t>(r)] = level;
    }
    note_ = addTextRow(5, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 2);
    labelTR_ = namedLabel(QStringLiteral("LabelTR"), QString(), this);
    labelDR_ = namedLabel(QStringLiteral("LabelDR"), QString(), this);
    // The totals span three columns in rows 6 and 7, below the note in row 5.
    g->addWidget(labelTR_, 6, 0, 1, 3);
    g->addWidget(labelDR_, 7, 0, 1, 3);

    sync();
    time_[0]->setFocus();
}

void ProgressiveDialog::sync() {
    const ProgressiveEditor& e = *editor_;
    for (int i = 1; i <= 5; ++i) {
        const auto r = static_cast<std::size_t>(i - 1);
        time_[r]->setTime(e.timeText(i));
        // The blocker lasts until the end of this pass and covers only this row's combo.
        const QSignalBlocker block(level_[r]);
        level_[r]->setCurrentIndex(levelIndex(e.level(i)));
    }
    setTextQuietly(note_, e.note());
    // The total texts come from the editor as they are.
    labelTR_->setText(e.totalTimeLabel());
    labelDR_->setText(e.totalDistanceLabel());
}

// Accepting goes through act, while cancelling below calls the editor directly.
void ProgressiveDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void ProgressiveDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
