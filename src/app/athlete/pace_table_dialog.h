#pragma once
// FormRitmos ("Ritmos de carrera"): the pace and heart rate of every intensity
// level, changed by hand, from a VO2max or from a Cooper test, on a working copy
// that "Aceptar" hands back to the settings.
#include <QDialog>
#include <memory>

#include "athlete/pace_table.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trondavel {

class TimeEntryBox;

class PaceTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaceTableDialog(Stores& stores, QWidget* parent = nullptr);
    ~PaceTableDialog() override;

    PaceTableEditor& editor() { return *editor_; }

private:
    void sync();
    void run(const Outcome& outcome);

    std::unique_ptr<PaceTableEditor> editor_;
    QListWidget* list_ = nullptr;
    TimeEntryBox* pace_ = nullptr;
    QLineEdit* heartRate_ = nullptr;
    QPushButton* modify_ = nullptr;
    QLabel* note_ = nullptr;
    QLineEdit* vo2_ = nullptr;
    QPushButton* adjustVo2_ = nullptr;
    QLineEdit* distance_ = nullptr;
    QPushButton* adjustCooper_ = nullptr;
};

}  // namespace trondavel
