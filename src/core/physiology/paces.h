#pragma once
// Pace and heart rate per intensity level as the unit editors use them, and the
// training impulse (TRIMPS, Banister) of a unit or part of a unit.
#include <QString>

#include "model/messages.h"
#include "model/model.h"

namespace trondavel {

// Pace per km (TimeValue) of a level: the latest test's level pace when the
// campaign has a test, otherwise the settings pace times the athlete's condition
// factor. 0 for a level outside 1..7.
double EffectivePace(const Stores& stores, int level);
// The same in seconds per km.
double effectivePaceSeconds(const Stores& stores, int level);
// Settings heart rate of a level 1..7 (0 outside).
int tableHeartRate(const Settings& settings, int level);

// Heart rate the TRIMPS of a level is computed with. With a test: the curve at the
// level pace (reference pace x level factor, whole seconds), 0 replaced by the
// heart rate of stage 18. Without: the settings heart rate, 0 replaced by that of
// `zeroFallbackLevel` (3, or 4 for hill work).
int levelTrimpsHeartRate(const Stores& stores, int level, int zeroFallbackLevel = 3);
// Heart rate of a pace (seconds per km) on the latest test's curve, 0 replaced by
// the heart rate of stage 18 of that test.
int testHeartRateOrStage18(const Stores& stores, float paceSeconds);

// Banister's impulse for `minutes` at heart-rate fraction f, by sex (1 man, 0 woman).
double trimpsOfFraction(int sex, double minutes, double f);
// Impulse of `minutes` at heart rate h; 0 when the resting rate is not below the maximum.
double trimpsOfHeartRate(const Athlete& athlete, double minutes, double heartRate);
// Impulse of `minutes` at a level; an average heart rate above 0 replaces the level's.
double unitTrimpsMinutes(const Stores& stores, double minutes, int level, int averageHeartRate = 0,
                         int zeroFallbackLevel = 3);
// Impulse of a duration (TimeValue) at a level: the duration is read back from its
// "h:mm:ss" text in whole seconds. A duration of ten hours or more warns through the sink.
double UnitTrimps(const Stores& stores, double duration, int level, int averageHeartRate = 0,
                  int zeroFallbackLevel = 3, MessageSink* sink = nullptr);
// Minutes of a duration (TimeValue) read back from its "h:mm:ss" text.
double durationMinutes(double duration, MessageSink* sink = nullptr);
// The stored figure: truncated towards zero, kept within an int16.
int16 storedTrimps(double trimps);

}  // namespace trondavel
