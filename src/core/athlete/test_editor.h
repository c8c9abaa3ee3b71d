#pragma once
// The progressive test window's rules ("Test Progresivo de carrera"): up to four
// tests per campaign, each a start pace, a step and the heart rate reached at the
// end of every stage; from them the stage table, the level table, the VO2max
// estimate, the heart-rate curve for the chart and the heart rate of any pace.
// Everything is written straight into the campaign (the unit editors read the
// latest test from there); the window only shows what this class holds.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/model.h"
#include "shell/prompts.h"
#include "units/unit_editor.h"

namespace trondavel {

// ------------------------------------------------------------ stage and level texts

// The three time columns of one stage: per 200 m (minutes and seconds cut), per
// 400 m (seconds rounded half to even, 60 carried into the minutes) and per km.
struct StageTimes {
    QString min200;
    QString min400;
    QString minKm;
};
StageTimes stageTimes(int paceSeconds);

// VO2max of a test from the speeds and heart rates of stages 5 and 11, drawn out
// to the test's maximum heart rate, to two decimals. nullopt when stage 11's heart
// rate is not above stage 5's; `paceValid` false when a stage pace is 0.
struct Vo2Estimate {
    bool paceValid = true;
    std::optional<double> value;
};
Vo2Estimate CalculaVO2Max(const ProgressiveTest& test);

// Test dates as the date box shows and reads them ("dd/MM/yyyy"; "00/00/00" for none).
QString testDateText(double date);
// d/M/yyyy or d/M/yy (also with '-' or '.'); two-digit years below 30 are 20xx.
std::optional<QDate> readTestDate(const QString& text);

// ------------------------------------------------------------ chart

struct TestChartData {
    // One label per stage 1..18: the displayed test's stage paces (a repeated
    // label gets trailing blanks so that every category stays its own).
    QStringList categories;
    // Per test 1..4: (stage 1..18, smoothed heart rate) of the stages with a value above 0.
    std::array<std::vector<std::pair<int, double>>, kMaxTests> series;
    // Heart-rate axis: its ends and as many ticks as give gridlines at every 10
    // (every 20 on a wide range), so that each label is a round number.
    double axisMin = 100;
    double axisMax = 200;
    int tickCount = 11;
};

// ------------------------------------------------------------ the window's rules

namespace test_controls {
inline QString stageGrid() { return QStringLiteral("Grid1"); }
inline QString stepBox() { return QStringLiteral("TextDescuento"); }
inline QString startPaceBox() { return QStringLiteral("TextRitmo"); }
inline QString dateBox() { return QStringLiteral("TextFecha"); }
inline QString calculatorBox() { return QStringLiteral("TextRitmoEntrada"); }
inline QString closeButton() { return QStringLiteral("Salir"); }
}  // namespace test_controls

class TestEditor {
public:
    struct StageRow {
        StageTimes times;
        QString heartRate;
    };
    struct LevelRow {
        QString percent;
        QString pace;
        QString heartRate;
    };

    TestEditor(Stores& stores, const QDate& today);

    // ---- what the window shows
    int testCount() const { return stores_.campaign.TestCount; }
    int displayed() const { return displayed_; }  // 0 = none
    bool gridsEnabled() const { return enabled_; }
    bool boxesEnabled() const { return enabled_; }
    bool overlayEnabled() const { return enabled_; }
    bool newEnabled() const { return newEnabled_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    bool vo2Visible() const { return vo2Visible_; }
    bool overlay() const { return overlay_; }
    QString stepText() const { return step_; }
    QString startPaceText() const { return startPace_; }
    QString dateText() const { return date_; }
    QString calculatorText() const { return calculator_; }
    QString calculatorResult() const { return calculatorResult_; }
    QString vo2Text() const { return vo2_; }
    const std::array<StageRow, kTestStages>& stages() const { return stages_; }
    const std::array<LevelRow, kLevels>& levels() const { return levels_; }
    // Stage (1..18) the stage table's cursor is on.
    int currentStage() const { return currentStage_; }
    TestChartData chart() const;
    // The step box text is selected after "&Nuevo Test", the date box text after a refused date.
    bool selectStepText() const { return selectStep_; }

    // ---- what the user does
    Outcome chooseTest(int test);
    Outcome setOverlay(bool on);
    // A key in the stage table's heart-rate editor.
    void heartRateKey();
    // Enter in (or leaving) the heart-rate editor of a stage.
    Outcome storeHeartRate(int stage, const QString& text);
    void setCurrentStage(int stage);
    void clickStageTable();
    // Edits typed into the boxes.
    void setStepText(const QString& text);
    void setStartPaceText(const QString& text);
    void setDateText(const QString& text);
    void setCalculatorText(const QString& text) { calculator_ = text; }
    // Enter in a box (byEnter) or leaving it.
    Outcome leaveStep(bool byEnter);
    Outcome leaveStartPace(bool byEnter);
    Outcome leaveDate(bool byEnter);
    Outcome calculatorEnter();
    Outcome newTest();
    // Asks before deleting the last test.
    Outcome deleteTest(Prompter& prompter);
    // "Salir" or the close box: a latest test without results that was only just
    // started (or never given a step) is dropped.
    Outcome close();

private:
    ProgressiveTest* test();
    Outcome display(int test);
    void showStagePaces();
    // Level table, VO2max and chart of the displayed test once stage 12 has a heart rate.
    Outcome computeResults();
    void clearResults();
    void disableAll();
    void clearTest(int test);
    void touched();

    Stores& stores_;
    QDate today_;
    int displayed_ = 0;
    bool enabled_ = false;
    bool newEnabled_ = true;
    bool deleteEnabled_ = false;
    bool vo2Visible_ = false;
    bool overlay_ = false;
    bool selectStep_ = false;
    // A test appended by "&Nuevo Test" that nothing has been typed into yet.
    bool untouchedNew_ = false;
    QString step_, startPace_, date_, calculator_, calculatorResult_, vo2_;
    std::array<StageRow, kTestStages> stages_{};
    std::array<LevelRow, kLevels> levels_{};
    int currentStage_ = 1;
};

}  // namespace trondavel
