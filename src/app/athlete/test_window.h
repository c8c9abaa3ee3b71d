#pragma once
// FrmTest ("Test Progresivo de carrera"): up to four progressive running tests of
// the campaign, their stage and level tables, the heart-rate curve and the heart
// rate of any pace. The rules are TestEditor's; this window binds them.
#include <QDialog>
#include <array>
#include <memory>

#include "athlete/test_editor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace trondavel {

class StageGrid;
class TestChart;
class TimeEntryBox;

class TestWindow : public QDialog {
    Q_OBJECT
public:
    TestWindow(Stores& stores, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    ~TestWindow() override;

    TestEditor& editor() { return *editor_; }
    StageGrid* stageGrid() const { return grid1_; }
    QTableWidget* levelGrid() const { return grid2_; }
    TestChart* chart() const { return chart_; }

    void done(int result) override;

private:
    void buildGrids();
    void sync();
    // Shows the outcome's messages and moves the focus.
    void run(const Outcome& outcome);
    void storeHeartRate(int stage, const QString& text, int move);

    std::unique_ptr<TestEditor> editor_;
    StageGrid* grid1_ = nullptr;
    QTableWidget* grid2_ = nullptr;
    QLineEdit* step_ = nullptr;
    TimeEntryBox* startPace_ = nullptr;
    QLineEdit* date_ = nullptr;
    std::array<QRadioButton*, kMaxTests> options_{};
    QCheckBox* overlay_ = nullptr;
    QPushButton* newTest_ = nullptr;
    QPushButton* deleteTest_ = nullptr;
    QLabel* vo2Caption_ = nullptr;
    QLabel* vo2Value_ = nullptr;
    TimeEntryBox* calculator_ = nullptr;
    QLabel* calculatorResult_ = nullptr;
    TestChart* chart_ = nullptr;
    bool closing_ = false;
};

}  // namespace trondavel
