#include "units/intervals_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "widgets/time_entry.h"

namespace trondavel {

IntervalDialog::IntervalDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmIntervalo"), QStringLiteral("Carrera de Intervalos"),
                      QStringLiteral("CARRERA DE INTERVALOS"),
                      QStringLiteral("(ENTRENAMIENTO ESPECÍFICO DE SERIES CON RECUPERACIÓN)"), ctx.ActiveSide, parent),
      editor_(std::make_unique<IntervalEditor>(stores, ctx)),
      views_(views) {
    QGridLayout* g = grid();
    distance_ = namedLineEdit(QStringLiteral("TextDist"), this);
    g->addWidget(labelFor(distance_, QStringLiteral("Introduzca la distancia (metros):")), 0, 0);
    g->addWidget(distance_, 0, 1);
    connect(distance_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setDistanceText(t); }); });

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
    g->addWidget(labelFor(repetitions_, QStringLiteral("Nº repeticiones:")), 2, 0);
    g->addWidget(repetitions_, 2, 1);
    connect(repetitions_, &QLineEdit::textEdited, this,
            [this](const QString& t) { act([=, this] { return editor_->setRepetitionsText(t); }); });

    active_ = new QCheckBox(this);
    active_->setObjectName(QStringLiteral("CheckActiva"));
    g->addWidget(labelFor(active_, QStringLiteral("Rec. Activa:")), 2, 2);
    g->addWidget(active_, 2, 3);
    connect(active_, &QCheckBox::clicked, this, [this](bool on) { editor_->setActiveRecovery(on); });

    series_ = namedLineEdit(QStringLiteral("TextSeries"), this);
    g->addWidget(labelFor(series_, QStringLiteral("Nº series:")), 3, 0);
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
    g->addWidget(note_, 5, 1, 1, 3);
    connect(note_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setNote(t); });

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
    effort_->setText(e.effortLabel());
    distanceTotal_->setText(e.distanceLabel());
    total_->setText(e.totalLabel());
}

void IntervalDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void IntervalDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
