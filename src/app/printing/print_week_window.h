#pragma once
// "Imprimir" (FrmImprime): prints one chosen week of one chosen side. It opens
// on the current week and mesocycle with the programmed side chosen and closes
// itself once "Aceptar" has run, printed or not.
#include <QDialog>

#include "model/model.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace trondavel {

class PrintWeekWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintWeekWindow(QWidget* parent = nullptr);

    int chosenWeek() const;
    int chosenMesocycle() const;
    PlanSide chosenSide() const;

private:
    void printChosenWeek();

    QComboBox* week_ = nullptr;
    QComboBox* mesocycle_ = nullptr;
    QRadioButton* programmed_ = nullptr;
    QRadioButton* realized_ = nullptr;
};

}  // namespace trondavel
