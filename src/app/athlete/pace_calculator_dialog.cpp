/*
 * A view over the PaceCalculator it owns (calc_). Each edit in the distance and time boxes is
 * handed to the calculator as raw text. Enter in either box asks the calculator for an Outcome.
 * run() then redraws every box and result label from the calculator through sync() before carryOut
 * handles that outcome. start_ is recomputed from the metres on each distance edit and pushed into
 * the time box. A click on the bare background rejects the dialog.
 */
#include "athlete/pace_calculator_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "units/unit_dialog.h"
#include "competitions/race_time_box.h"

namespace trondavel {

PaceCalculatorDialog::PaceCalculatorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmRitmos"));
    setWindowTitle(QStringLiteral("Cálculo de ritmos"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* info = namedLabel(QStringLiteral("LabelInformación"),
                            QStringLiteral("Entre a continuación la distancia y el tiempo empleado en la prueba, a "
                                           "continuación pulse la tecla \"Aceptar\"  para que el programa calcule el "
                                           "ritmo o velocidad."),
                            this);
    info->setWordWrap(true);
    outer->addWidget(info);

    auto* grid = new QGridLayout;
    distance_ = namedLineEdit(QStringLiteral("TextDistancia"), this);
    time_ = new RaceTimeBox(this);
    time_->setObjectName(QStringLiteral("TextTiempo"));
    time_->setToolTip(QStringLiteral("h:mm:ss.cc"));
    // start_ is still -1 here, before any distance exists. Each later distance edit replaces it.
    time_->setStart(start_);
    grid->addWidget(labelFor(distance_, QStringLiteral("Distancia de la prueba en (metros):")), 0, 0);
    grid->addWidget(distance_, 0, 1);
    grid->addWidget(labelFor(time_, QStringLiteral("Tiempo empleado (h:mm:ss,cs):")), 1, 0);
    grid->addWidget(time_, 1, 1);

    // Fills one result row: a bold, right-aligned value in column 0 and its unit label in column
    // 1. Both pointers are written back into the members passed by reference. For example, row 2
    // sets pace_ and paceUnit_.
    auto result = [this, grid](int row, const QString& name, const QString& unitName, QLabel*& value, QLabel*& unit) {
        value = namedLabel(name, QString(), this);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        unit = namedLabel(unitName, QString(), this);
        grid->addWidget(value, row, 0);
        grid->addWidget(unit, row, 1, Qt::AlignLeft);
    };
    result(2, QStringLiteral("LabelRitmo"), QStringLiteral("LabelMinKm"), pace_, paceUnit_);
    result(3, QStringLiteral("LabelRitmo400"), QStringLiteral("LabelMin400"), per400_, per400Unit_);
    result(4, QStringLiteral("LabelVelocidad"), QStringLiteral("LabelMSeg"), speed_, speedUnit_);
    grid->setColumnStretch(2, 1);  // the results keep their own width; the rest is background
    outer->addLayout(grid);
    outer->addStretch();

    connect(distance_, &QLineEdit::textEdited, this, [this](const QString& t) {
        calc_.setDistanceText(t);
        // The new start depends on both the parsed metres and the previous start. It is recomputed
        // on every keystroke, so the time box follows the distance as it is typed.
        start_ = paceCalculatorTimeStart(calc_.metres(), start_);
        time_->setStart(start_);
    });
    onEnterKey(distance_, [this] { run(calc_.enterInDistance()); });
    // Typing a time only updates the calculator's text. The results on screen change only after
    // Enter, through run().
    connect(time_, &RaceTimeBox::timeEdited, this, [this](const QString& t) { calc_.setTimeText(t); });
    connect(time_, &RaceTimeBox::enterPressed, this, [this] { run(calc_.enterInTime()); });

    // The first sync takes the initial texts and the empty results from calc_ rather than from the
    // widgets.
    sync();
    distance_->setFocus();
}

void PaceCalculatorDialog::sync() {
    setTextQuietly(distance_, calc_.distanceText());
    time_->setTime(calc_.timeText());
    const PaceResults& r = calc_.results();
    pace_->setText(r.pacePerKm);
    per400_->setText(r.per400);
    speed_->setText(r.speed);
    // The unit labels are emptied whenever the calculator hides units, so no unit stands beside a
    // blank result.
    const bool units = calc_.unitsShown();
    paceUnit_->setText(units ? QStringLiteral("Min/Km") : QString());
    per400Unit_->setText(units ? QStringLiteral("Min/400") : QString());
    speedUnit_->setText(units ? QStringLiteral("m/seg") : QString());
}

void PaceCalculatorDialog::run(const Outcome& outcome) {
    // The widgets show the calculator's new state before carryOut acts on the outcome.
    sync();
    carryOut(this, outcome);
}

void PaceCalculatorDialog::mousePressEvent(QMouseEvent* event) {
    // The background of the window, not one of its boxes.
    if (childAt(event->position().toPoint()) == nullptr) {
        event->accept();
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

}  // namespace trondavel
