#include "units/hills_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "widgets/time_entry.h"

namespace trondavel {

HillDialog::HillDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmCuestas"), QStringLiteral("-"), QStringLiteral("INTERVALOS EN CUESTAS, CON LASTRE, ETC."),
                      QStringLiteral("(PARA ADQUIRIR FUERZA Y RESISTENCIA)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<HillEditor>(stores, ctx)),
      views_(views) {
    QGridLayout* g = grid();
    effort_ = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
    effort_->setObjectName(QStringLiteral("TextEsfuerzo"));
    g->addWidget(labelFor(effort_, QStringLiteral("Tiempo emplear en el esfuerzo:")), 0, 0);
    g->addWidget(effort_, 0, 1);
    connect(effort_, &TimeEntryBox::timeEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setEffortText(t); }); });
    connect(effort_, &TimeEntryBox::entered, this, [this] { act([this] { return editor_->enterEffort(); }); });

    level_ = namedCombo(QStringLiteral("ComboTipo"), this, QStringLiteral("Nivel de entrenamiento"));
    fillLevels(level_, stores.settings);
    g->addWidget(level_, 0, 2);
    connect(level_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseLevel(row + 1); }); });

    recovery_ = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
    recovery_->setObjectName(QStringLiteral("TextRecuperación"));
    g->addWidget(labelFor(recovery_, QStringLiteral("Tiempo de recuperación:")), 1, 0);
    g->addWidget(recovery_, 1, 1);
    connect(recovery_, &TimeEntryBox::timeEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setRecoveryText(t); }); });

    repetitions_ = namedLineEdit(QStringLiteral("TextRepeticiones"), this);
    g->addWidget(labelFor(repetitions_, QStringLiteral("Nº de repeticiones:")), 2, 0);
    g->addWidget(repetitions_, 2, 1);
    connect(repetitions_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setRepetitionsText(t); }); });

    series_ = namedLineEdit(QStringLiteral("TextSeries"), this);
    g->addWidget(labelFor(series_, QStringLiteral("Nº Series:")), 3, 0);
    g->addWidget(series_, 3, 1);
    connect(series_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setSeriesText(t); }); });

    seriesRecovery_ = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
    seriesRecovery_->setObjectName(QStringLiteral("TextRecuperaciónSeries"));
    g->addWidget(labelFor(seriesRecovery_, QStringLiteral("Tiempo de recuperación entre series:")), 4, 0);
    g->addWidget(seriesRecovery_, 4, 1);
    connect(seriesRecovery_, &TimeEntryBox::timeEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setSeriesRecoveryText(t); }); });

    note_ = namedLineEdit(QStringLiteral("TextNota"), this);
    g->addWidget(labelFor(note_, QStringLiteral("Escribir nota:")), 5, 0);
    g->addWidget(note_, 5, 1, 1, 2);
    connect(note_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setNote(t); });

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
        level_->setCurrentIndex(levelIndex(e.level()));
    }
    recovery_->setTime(e.recoveryText());
    setTextQuietly(repetitions_, e.repetitionsText());
    setTextQuietly(series_, e.seriesText());
    seriesRecovery_->setTime(e.seriesRecoveryText());
    setTextQuietly(note_, e.note());
    effortLabel_->setText(e.effortLabel());
    totalLabel_->setText(e.totalLabel());
}

void HillDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void HillDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
