/*
 * Turns an intensity level into a pace and a heart rate, and a heart rate into a TRIMPS figure.
 * Each lookup first tries the campaign's latest progressive test and falls back to the settings
 * tables when there is none. UnitTrimps takes a duration, converts it to minutes through its text,
 * and picks either the given average heart rate or the level's. It then applies Banister's
 * formula, and storedTrimps narrows the result for storage.
 */
#include "physiology/paces.h"

#include <cmath>

#include "metrics/time_text.h"
#include "metrics/totals.h"
#include "model/timevalue.h"
#include "physiology/progressive_test.h"

namespace trondavel {

double EffectivePace(const Stores& stores, int level) {
    if (level < 1 || level > kLevels) return 0.0;
    // A test's level pace is used as stored, without the condition factor.
    if (const ProgressiveTest* test = latestTest(stores.campaign)) return test->LevelPace[level];
    return stores.settings.LevelPace[level] * static_cast<double>(stores.athlete.ConditionFactor);
}

double effectivePaceSeconds(const Stores& stores, int level) { return EffectivePace(stores, level) * kSecondsPerDay; }

int tableHeartRate(const Settings& settings, int level) {
    return level >= 1 && level <= kLevels ? settings.LevelHeartRate[level] : 0;
}

int testHeartRateOrStage18(const Stores& stores, float paceSeconds) {
    const ProgressiveTest* test = latestTest(stores.campaign);
    if (!test) return 0;
    // value_or(0) treats an undefined curve like a computed 0: both fall back to the heart rate of
    // stage kTestStages.
    const int h = CalculaPulsaciones(stores.campaign, paceSeconds).value_or(0);
    return h != 0 ? h : test->StageHeartRate[kTestStages];
}

int levelTrimpsHeartRate(const Stores& stores, int level, int zeroFallbackLevel) {
    if (const ProgressiveTest* test = latestTest(stores.campaign)) {
        // The "0:" prefix puts a zero hour field before the test's minutes:seconds pace text.
        const auto reference = ParseTimeToSeconds(QStringLiteral("0:") + TestReferencePace(stores.campaign));
        const auto factor = levelPaceFactor(level);
        if (!reference || !factor) return test->StageHeartRate[kTestStages];
        // The factor is a percentage; e.g. a reference of 250 s at 120 gives 300 s, and trunc
        // drops any fraction of a second.
        const float pace = std::trunc(*reference * static_cast<float>(*factor) / 100.0f);
        return testHeartRateOrStage18(stores, pace);
    }
    const int h = tableHeartRate(stores.settings, level);
    // A level outside 1..7 also reads 0 here and so takes the fallback level's heart rate.
    return h != 0 ? h : tableHeartRate(stores.settings, zeroFallbackLevel);
}

double trimpsOfFraction(int sex, double minutes, double f) {
    // Sex 1 uses 0.64 and 1.92, any other value 0.86 and 1.67; e.g. 60 minutes at f = 0.5 for a
    // man gives about 19.2 * 2.61, or 50.1.
    if (sex == 1) return minutes * f * 0.64 * std::exp(1.92 * f);
    return minutes * f * 0.86 * std::exp(1.67 * f);
}

double trimpsOfHeartRate(const Athlete& athlete, double minutes, double heartRate) {
    // Guards the division below against a zero or negative heart-rate reserve.
    if (athlete.RestHeartRate >= athlete.MaxHeartRate) return 0.0;
    // f is the fraction of the heart-rate reserve; e.g. rest 50, max 190 and heart rate 155 give
    // 105 / 140 = 0.75.
    const double f = (heartRate - athlete.RestHeartRate) / static_cast<double>(athlete.MaxHeartRate - athlete.RestHeartRate);
    return trimpsOfFraction(athlete.Sex, minutes, f);
}

double unitTrimpsMinutes(const Stores& stores, double minutes, int level, int averageHeartRate, int zeroFallbackLevel) {
    if (stores.athlete.RestHeartRate >= stores.athlete.MaxHeartRate) return 0.0;
    const int h = averageHeartRate > 0 ? averageHeartRate : levelTrimpsHeartRate(stores, level, zeroFallbackLevel);
    return trimpsOfHeartRate(stores.athlete, minutes, h);
}

double durationMinutes(double duration, MessageSink* sink) {
    // Going through the "h:mm:ss" text rounds the duration to whole seconds; the sink receives
    // whatever the parser reports.
    const auto seconds = ParseTimeToSeconds(formatHms(duration), sink);
    return seconds ? *seconds / 60.0 : 0.0;
}

double UnitTrimps(const Stores& stores, double duration, int level, int averageHeartRate, int zeroFallbackLevel,
                  MessageSink* sink) {
    // Returning here skips the parse, so no warning reaches the sink either.
    if (stores.athlete.RestHeartRate >= stores.athlete.MaxHeartRate) return 0.0;
    return unitTrimpsMinutes(stores, durationMinutes(duration, sink), level, averageHeartRate, zeroFallbackLevel);
}

int16 storedTrimps(double trimps) {
    if (!std::isfinite(trimps)) return 0;
    // Truncates towards zero and clamps before the cast; e.g. 123.9 gives 123, -5.7 gives -5 and
    // 40000 gives 32767.
    const double t = std::trunc(trimps);
    if (t > 32767) return 32767;
    if (t < -32768) return -32768;
    return saturateTrimps(static_cast<long long>(t));
}

}  // namespace trondavel
