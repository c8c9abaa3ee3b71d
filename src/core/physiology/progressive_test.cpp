/*
 * Derives the results of a progressive running test. Stage paces fall by StepSeconds from the
 * start pace, and the reference pace is that of the last stage with a heart rate. A degree-4
 * Lagrange polynomial through five stage nodes gives the heart rate at any pace. levelTableOf
 * combines both into a per-level table, and applyLatestTestResults writes that table's missing
 * values back into the latest test and the athlete.
 */
#include "physiology/progressive_test.h"

#include <QStringList>
#include <cmath>
#include <limits>

#include "model/timevalue.h"
#include "units/number_text.h"

namespace trondavel {

int startPaceSeconds(const ProgressiveTest& test) {
    const QStringList parts = test.StartPaceText.split(QLatin1Char(':'));
    const double minutes = readLeadingNumber(parts.value(0));
    const double seconds = parts.size() > 1 ? readLeadingNumber(parts.value(1)) : 0.0;
    // Minutes and seconds are truncated separately; e.g. "4:30" gives 270, and text without a
    // colon counts as whole minutes.
    const double total = std::trunc(minutes) * 60 + std::trunc(seconds);
    // Negative, non-finite or oversized totals give 0, which keeps the int cast in range.
    if (!std::isfinite(total) || total < 0 || total > 1.0e6) return 0;
    return static_cast<int>(total);
}

int stagePaceSeconds(const ProgressiveTest& test, int stage) {
    // e.g. start 270 and step 10 put stage 5 at 270 - 40 = 230.
    const int p = startPaceSeconds(test) - (stage - 1) * test.StepSeconds;
    return p < 0 ? 0 : p;
}

QString stagePaceText(int seconds) {
    if (seconds < 0) seconds = 0;
    // The literal "0" comes first, so 250 gives "04:10" but 600 gives "010:00".
    return QStringLiteral("0%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool testHasResults(const ProgressiveTest& test) {
    return !test.StartPaceText.isEmpty() && test.StepSeconds != 0 && test.StageHeartRate[12] > 0;
}

int testStageCount(const ProgressiveTest& test) {
    // Scans downwards, so stages without a heart rate below the highest one do not lower the
    // count.
    for (int s = kTestStages; s >= 1; --s)
        if (test.StageHeartRate[s] > 0) return s;
    return 0;
}

const ProgressiveTest* latestTest(const Campaign& campaign) {
    if (campaign.TestCount < 1) return nullptr;
    // Tests are indexed from 1, with TestCount as the latest; the index is capped at kMaxTests.
    const int t = std::min<int>(campaign.TestCount, kMaxTests);
    return &campaign.tests[t];
}

QString TestReferencePace(const Campaign& campaign) {
    const ProgressiveTest* test = latestTest(campaign);
    if (!test || !testHasResults(*test)) return {};
    return stagePaceText(stagePaceSeconds(*test, testStageCount(*test)));
}

namespace {

float curveAt(const ProgressiveTest& test, float x) {
    const int n = testStageCount(test);
    // Stage 12 has a heart rate whenever a test has results, so n is at least 12 and the five
    // nodes are distinct stages.
    const int nodes[5] = {1, 5, 8, 11, n};
    float sum = 0.0f;
    for (int j = 0; j < 5; ++j) {
        const float xj = static_cast<float>(stagePaceSeconds(test, nodes[j]));
        float term = static_cast<float>(test.StageHeartRate[nodes[j]]);
        for (int m = 0; m < 5; ++m) {
            if (m == j) continue;
            const float xm = static_cast<float>(stagePaceSeconds(test, nodes[m]));
            // Lagrange basis: the product is 1 at the node's own pace and 0 at the other four, so
            // the sum passes through all five measured points.
            term *= (x - xm) / (xj - xm);
        }
        sum += term;
    }
    return sum;
}

// Nodes that coincide (a step that drives the paces below zero) leave no curve.
bool curveDefined(const ProgressiveTest& test) {
    if (!testHasResults(test)) return false;
    const int n = testStageCount(test);
    const int nodes[5] = {1, 5, 8, 11, n};
    for (int j = 0; j < 5; ++j)
        for (int m = j + 1; m < 5; ++m)
            if (stagePaceSeconds(test, nodes[j]) == stagePaceSeconds(test, nodes[m])) return false;
    return true;
}

}  // namespace

std::optional<int> heartRateAtPace(const ProgressiveTest& test, float paceSeconds) {
    if (!curveDefined(test)) return std::nullopt;
    // floor(v + 0.5) rounds halves upwards, e.g. 152.5 gives 153.
    const double v = std::floor(static_cast<double>(curveAt(test, paceSeconds)) + 0.5);
    // A non-finite curve value gives 0, not nullopt.
    if (!std::isfinite(v)) return 0;
    // The curve is a polynomial: far outside the measured paces it can leave any
    // sensible range; it is kept within what an int16 field holds.
    if (v > std::numeric_limits<int16>::max()) return std::numeric_limits<int16>::max();
    if (v < std::numeric_limits<int16>::min()) return std::numeric_limits<int16>::min();
    return static_cast<int>(v);
}

std::optional<int> CalculaPulsaciones(const Campaign& campaign, float paceSeconds) {
    const ProgressiveTest* test = latestTest(campaign);
    if (!test) return std::nullopt;
    return heartRateAtPace(*test, paceSeconds);
}

std::vector<float> Polinomio(const ProgressiveTest& test) {
    std::vector<float> out;
    if (!curveDefined(test)) return out;
    const int n = testStageCount(test);
    // One unrounded value per stage 1..n, each taken at that stage's pace.
    for (int i = 1; i <= n; ++i) out.push_back(curveAt(test, static_cast<float>(stagePaceSeconds(test, i))));
    return out;
}

std::optional<TestLevelTable> levelTableOf(const ProgressiveTest& test) {
    if (!testHasResults(test)) return std::nullopt;
    TestLevelTable t;
    t.stageCount = testStageCount(test);
    t.maxHeartRate = test.StageHeartRate[t.stageCount];
    const int r = stagePaceSeconds(test, t.stageCount);
    const int p1 = stagePaceSeconds(test, 1);
    t.referencePace = stagePaceText(r);
    for (int i = 1; i <= kLevels; ++i) {
        // A stored 0 means the default; e.g. level 2 then uses 130%.
        const int pct = test.LevelPercent[i] != 0 ? test.LevelPercent[i] : kDefaultLevelPercent[i - 1];
        t.percent[i - 1] = pct;
        // e.g. a reference of 240 s at 130% gives 312 s, stored as a day fraction.
        const double seconds = static_cast<double>(r) * pct / 100.0;
        t.levelPace[i - 1] = secondsToTimeValue(seconds);
        const float v = static_cast<float>(r) * static_cast<float>(pct) / 100.0f;
        int minutes = static_cast<int>(v / 60.0f);
        // nearbyint rounds halves to even under the default rounding mode; e.g. v = 299.7 gives 4
        // minutes and 60 seconds, which the carry below turns into "05:00".
        int secs = static_cast<int>(std::nearbyint(v - minutes * 60.0f));  // half to even
        if (secs >= 60) {
            minutes += 1;
            secs -= 60;
        }
        t.paceText[i - 1] = stagePaceText(minutes * 60 + secs);
        // A pace faster than the reference gets no heart rate. One slower than stage 1 takes stage
        // 1's heart rate, since the curve is only fitted between them. Paces between the two read
        // the curve.
        if (v < static_cast<float>(r))
            t.heartRate[i - 1] = std::nullopt;
        else if (v > static_cast<float>(p1))
            t.heartRate[i - 1] = test.StageHeartRate[1];
        else
            t.heartRate[i - 1] = heartRateAtPace(test, v).value_or(0);
    }
    return t;
}

void applyLatestTestResults(Stores& stores) {
    if (stores.campaign.TestCount < 1) return;
    // The same index rule as latestTest, but with write access.
    ProgressiveTest& test = stores.campaign.tests[std::min<int>(stores.campaign.TestCount, kMaxTests)];
    const auto table = levelTableOf(test);
    if (!table) return;
    // Values already stored were computed the same way when the test was entered;
    // only missing ones are filled, so a reopened campaign keeps its figures exactly.
    for (int i = 1; i <= kLevels; ++i) {
        if (test.LevelPercent[i] == 0) test.LevelPercent[i] = static_cast<int16>(table->percent[i - 1]);
        if (test.LevelPace[i] == 0) test.LevelPace[i] = table->levelPace[i - 1];
    }
    // Overwritten on every call that finds results, unlike the level values above.
    stores.athlete.MaxHeartRate = static_cast<int16>(table->maxHeartRate);
}

}  // namespace trondavel
