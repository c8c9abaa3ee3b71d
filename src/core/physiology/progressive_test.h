#pragma once
// Results of a progressive running test: the pace of every stage, the reference
// pace (the last stage with a heart rate), the heart-rate curve over pace and the
// pace and heart rate of every intensity level.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/model.h"

namespace trondavel {

// Default percentage of the reference pace per level 1..7.
constexpr std::array<int, 7> kDefaultLevelPercent{140, 130, 120, 100, 85, 75, 65};

// Seconds per km of the start pace text "m:ss" (the numbers before and after the colon).
int startPaceSeconds(const ProgressiveTest& test);
// Pace of stage 1..18 in seconds per km (never below 0).
int stagePaceSeconds(const ProgressiveTest& test, int stage);
// A pace written as "0" + minutes + ":" + two-digit seconds, e.g. 250 -> "04:10".
QString stagePaceText(int seconds);
// A test yields results once its start pace and step are set and stage 12 has a heart rate.
bool testHasResults(const ProgressiveTest& test);
// Highest stage with a heart rate above 0 (0 when none).
int testStageCount(const ProgressiveTest& test);

// The latest test of the campaign (test TestCount), or null when there is none.
const ProgressiveTest* latestTest(const Campaign& campaign);
// Pace text of the last stage with a heart rate of the latest test; empty when
// the campaign has no test with results.
QString TestReferencePace(const Campaign& campaign);

// Heart rate at a pace (seconds per km) on the curve of one test: the degree-4
// polynomial through stages 1, 5, 8, 11 and the last stage, rounded to the nearest
// integer. nullopt when the test has no results.
std::optional<int> heartRateAtPace(const ProgressiveTest& test, float paceSeconds);
// The same on the latest test of the campaign; nullopt when there is no test.
std::optional<int> CalculaPulsaciones(const Campaign& campaign, float paceSeconds);
// The curve (not rounded) at the pace of each stage 1..n, for the chart.
std::vector<float> Polinomio(const ProgressiveTest& test);

// Level table of one test.
struct TestLevelTable {
    int stageCount = 0;        // n
    int maxHeartRate = 0;      // heart rate of stage n
    QString referencePace;     // pace text of stage n
    std::array<int, 7> percent{};        // the test's percentages, defaults where 0
    std::array<double, 7> levelPace{};   // TimeValue per level
    std::array<QString, 7> paceText{};   // shown pace, seconds rounded half to even
    std::array<std::optional<int>, 7> heartRate{};  // blank (nullopt) when faster than the reference
};
// nullopt when the test has no results.
std::optional<TestLevelTable> levelTableOf(const ProgressiveTest& test);

// Writes the results of the latest test into the stores: missing percentages get
// their defaults, missing level paces are computed and the athlete's maximum heart
// rate becomes the test's (without marking the athlete changed). Does nothing
// when there is no test with results.
void applyLatestTestResults(Stores& stores);

}  // namespace trondavel
