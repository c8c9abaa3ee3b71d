#pragma once
// FrmRitmos ("Cálculo de ritmos"): pace per km, time per 400 m and speed of a race
// from its distance and time. A click on the window's background closes it.
#include <QDialog>

#include "athlete/pace_calculator.h"

class QLabel;
class QLineEdit;

namespace trondavel {

class RaceTimeBox;

class PaceCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaceCalculatorDialog(QWidget* parent = nullptr);

    PaceCalculator& calculator() { return calc_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void sync();
    void run(const Outcome& outcome);

    PaceCalculator calc_;
    int start_ = -1;  // where the time box starts walking
    QLineEdit* distance_ = nullptr;
    RaceTimeBox* time_ = nullptr;
    QLabel* pace_ = nullptr;
    QLabel* per400_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* paceUnit_ = nullptr;
    QLabel* per400Unit_ = nullptr;
    QLabel* speedUnit_ = nullptr;
};

}  // namespace trondavel
