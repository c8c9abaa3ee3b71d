/*
 * Builds a small non-modal window with week and mesocycle combo boxes and a programmed/realized
 * choice, laid out in a grid and fixed to its size hint. Combo entries are read by position: item
 * index i stands for week or mesocycle i plus one, both when the campaign's current values are
 * preselected and when chosenWeek and chosenMesocycle read them back. Aceptar hands a single
 * PlanWeek to printWeeks, and Cancelar just closes the window.
 */
#include "printing/print_week_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "printing/plan_print.h"
#include "printing/print_jobs.h"
#include "shell/app_context.h"

namespace trondavel {

PrintWeekWindow::PrintWeekWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmImprime"));
    setWindowTitle(QStringLiteral("Imprimir"));
    setModal(false);

    auto* title = new QLabel(QStringLiteral("Imprimir semana elegida de entrenamiento"), this);
    title->setObjectName(QStringLiteral("LabelTítulo"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);

    week_ = new QComboBox(this);
    week_->setObjectName(QStringLiteral("ComboSemana"));
    week_->addItems(printWeekChoices());
    week_->setAccessibleName(QStringLiteral("Indica semana"));
    auto* weekLabel = new QLabel(QStringLiteral("Indica &semana"), this);
    weekLabel->setBuddy(week_);
    mesocycle_ = new QComboBox(this);
    mesocycle_->setObjectName(QStringLiteral("ComboMes"));
    mesocycle_->addItems(printMesocycleChoices());
    mesocycle_->setAccessibleName(QStringLiteral("Indica el mes"));
    auto* mesocycleLabel = new QLabel(QStringLiteral("Indica el &mes"), this);
    mesocycleLabel->setBuddy(mesocycle_);

    programmed_ = new QRadioButton(QStringLiteral("Entrenamiento &programado"), this);
    programmed_->setObjectName(QStringLiteral("Programado"));
    realized_ = new QRadioButton(QStringLiteral("Entrenamiento &realizado"), this);
    realized_->setObjectName(QStringLiteral("Realizado"));
    programmed_->setChecked(true);

    auto* accept = new QPushButton(QStringLiteral("Aceptar"), this);
    accept->setObjectName(QStringLiteral("BotónAceptar"));
    accept->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BotónCancelar"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(weekLabel, 1, 0);
    grid->addWidget(mesocycleLabel, 1, 1);
    grid->addWidget(week_, 2, 0);
    grid->addWidget(mesocycle_, 2, 1);
    grid->addWidget(programmed_, 3, 0, 1, 2);
    grid->addWidget(realized_, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);

    const Campaign& c = app().stores.campaign;
    // Out-of-range campaign values are clamped first, so for example a CurrentWeek of 0 selects
    // the first item rather than index -1.
    week_->setCurrentIndex(std::clamp<int>(c.CurrentWeek, 1, kWeeksPerMesocycle) - 1);
    mesocycle_->setCurrentIndex(std::clamp<int>(c.CurrentMesocycle, 1, kMesocycles) - 1);

    connect(accept, &QPushButton::clicked, this, [this] { printChosenWeek(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // The size is fixed once all widgets are laid out. The window is then centred on the primary
    // screen's available area, and stays where Qt puts it when there is no primary screen.
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

int PrintWeekWindow::chosenWeek() const { return week_->currentIndex() + 1; }
int PrintWeekWindow::chosenMesocycle() const { return mesocycle_->currentIndex() + 1; }
// Realized only when its button is checked; any other state counts as programmed.
PlanSide PrintWeekWindow::chosenSide() const { return realized_->isChecked() ? PlanSide::Realized : PlanSide::Programmed; }

void PrintWeekWindow::printChosenWeek() {
    // PlanWeek takes the mesocycle first, then the week.
    const std::vector<PlanWeek> weeks{PlanWeek{chosenMesocycle(), chosenWeek()}};
    printWeeks(this, chosenSide(), WeekTitleStyle::Chosen, weeks);
    // The window closes whether printWeeks printed, was cancelled or failed, and its return value
    // is not used.
    close();
}

}  // namespace trondavel
