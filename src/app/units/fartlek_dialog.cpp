/*
 * Builds the fartlek editor window: five rows each pair a fast time and its training level with a
 * slow recovery time, followed by repetitions, a note and four summary labels. Every edit goes to
 * the FartlekEditor with the 1-based row number, through act except for the note. sync copies the
 * editor's texts, levels and summary texts back into the widgets. The summary labels are never
 * edited by the user and change only when sync runs.
 */
#include "units/fartlek_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

FartlekDialog::FartlekDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmFarklet"), QStringLiteral("Farklet"), QStringLiteral("FARKLET"),
                      QStringLiteral("(CARRERA MIXTA, RITMO RÁPIDO CON RECUPERACIÓN ACTIVA)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<FartlekEditor>(stores, ctx)),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Fartlek));
    QGridLayout* g = grid();
    // i runs from 1 to 5 and is the number the editor uses; r is i minus one and serves as both
    // the grid row and the array slot.
    for (int i = 1; i <= 5; ++i) {
        const int r = i - 1;
        auto* fast = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
        fast->setObjectName(QStringLiteral("TextTiempo%1").arg(i));
        // For i = 3 this reads "3º Tiempo de ritmo rápido:".
        g->addWidget(labelFor(fast, QStringLiteral("%1º Tiempo de ritmo rápido:").arg(i)), r, 0);
        g->addWidget(fast, r, 1);
        connect(fast, &TimeEntryBox::timeEdited, this,
                [this, i](const QString& t) { act([=, this] { return editor_->setFastText(i, t); }); });
        fast_[static_cast<std::size_t>(r)] = fast;

        auto* level = namedCombo(QStringLiteral("ComboTipo%1").arg(i), this,
                                 QStringLiteral("Nivel del %1º tiempo de ritmo rápido").arg(i));
        // Each row's combo is filled from the settings store before it is placed.
        fillLevels(level, stores.settings);
        g->addWidget(level, r, 2);
        connect(level, &QComboBox::activated, this,
                [this, i](int row) { act([=, this] { return editor_->chooseLevel(i, row + 1); }); });
        level_[static_cast<std::size_t>(r)] = level;

        auto* slow = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
        slow->setObjectName(QStringLiteral("TextRecuperación%1").arg(i));
        g->addWidget(labelFor(slow, QStringLiteral("%1º Tiempo de ritmo lento:").arg(i)), r, 3);
        g->addWidget(slow, r, 4);
        connect(slow, &TimeEntryBox::timeEdited, this,
                [this, i](const QString& t) { act([=, this] { return editor_->setSlowText(i, t); }); });
        slow_[static_cast<std::size_t>(r)] = slow;
    }
    repetitions_ = namedLineEdit(QStringLiteral("TextRepeticiones"), this);
    g->addWidget(labelFor(repetitions_, QStringLiteral("Nº repeticiones:")), 5, 0);
    g->addWidget(repetitions_, 5, 1);
    connect(repetitions_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setRepetitionsText(t); }); });
    // The note is stored through a direct setter, unlike the timed fields.
    note_ = addTextRow(6, QStringLiteral("TextNota"), QStringLiteral("Escribir nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 4);

    // These four labels start empty; sync fills TR and TL with the fast and slow totals and DR and
    // DL with the fast and slow distances.
    labelTR_ = namedLabel(QStringLiteral("LabelTR"), QString(), this);
    labelTL_ = namedLabel(QStringLiteral("LabelTL"), QString(), this);
    labelDR_ = namedLabel(QStringLiteral("LabelDR"), QString(), this);
    labelDL_ = namedLabel(QStringLiteral("LabelDL"), QString(), this);
    // Fast summaries sit under the fast columns 0 to 1, and slow summaries sit under the slow
    // columns 3 to 4.
    g->addWidget(labelTR_, 7, 0, 1, 2);
    g->addWidget(labelDR_, 7, 3, 1, 2);
    g->addWidget(labelTL_, 8, 0, 1, 2);
    g->addWidget(labelDL_, 8, 3, 1, 2);

    sync();
    fast_[0]->setFocus();
}

void FartlekDialog::sync() {
    const FartlekEditor& e = *editor_;
    for (int i = 1; i <= 5; ++i) {
        const auto r = static_cast<std::size_t>(i - 1);
        fast_[r]->setTime(e.fastText(i));
        slow_[r]->setTime(e.slowText(i));
        // The blocker lasts to the end of each loop pass and covers only this row's combo.
        const QSignalBlocker block(level_[r]);
        level_[r]->setCurrentIndex(levelIndex(e.level(i)));
    }
    setTextQuietly(repetitions_, e.repetitionsText());
    setTextQuietly(note_, e.note());
    labelTR_->setText(e.fastTotalLabel());
    labelTL_->setText(e.slowTotalLabel());
    labelDR_->setText(e.fastDistanceLabel());
    labelDL_->setText(e.slowDistanceLabel());
}

// Accepting goes through act, while cancelling below calls the editor directly.
void FartlekDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void FartlekDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
