#pragma once
// Minutes of effort and kilometres per intensity level, from the units of one plan
// side. Every duration counts as whole seconds turned into minutes rounded half up
// to two decimals; the sums are kept exactly, in hundredths of a minute, so that
// the half-up rounding of what is shown never depends on how many units were added.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/model.h"
#include "model/plan_index.h"

namespace trondavel {

using Hundredths = std::int64_t;  // hundredths of a minute

// Minutes of a duration, in hundredths: a TimeValue, or a "mm:ss" / "h:mm:ss" text.
// Zero, negative, empty or unreadable durations give 0.
Hundredths durationHundredths(double timeValue);
Hundredths durationTextHundredths(const QString& text);

// A whole number of minutes, rounded half up ("65.5" -> 66, "-0.5" -> 0).
long long roundedMinutes(Hundredths hundredths);

// Minutes per level 1..7 of some span of the plan.
struct LevelMinutes {
    std::array<Hundredths, kLevels> hundredths{};

    // Levels outside 1..7 (0 = no level) are ignored.
    void add(int level, Hundredths value) {
        if (level >= 1 && level <= kLevels) hundredths[static_cast<std::size_t>(level - 1)] += value;
    }
    Hundredths at(int level) const { return hundredths.at(static_cast<std::size_t>(level - 1)); }
    double minutes(int level) const { return static_cast<double>(at(level)) / 100.0; }
    Hundredths total() const;
    LevelMinutes& operator+=(const LevelMinutes& other);
    bool operator==(const LevelMinutes&) const = default;
};

// What one unit adds to each level.
void addLevelMinutes(const ContinuousRunUnit& u, LevelMinutes& out);
void addLevelMinutes(const IntervalRunUnit& u, LevelMinutes& out);
void addLevelMinutes(const FartlekUnit& u, LevelMinutes& out);
void addLevelMinutes(const ProgressiveRunUnit& u, LevelMinutes& out);
void addLevelMinutes(const ModularIntervalUnit& u, LevelMinutes& out);
void addLevelMinutes(const HillIntervalUnit& u, LevelMinutes& out);
void addLevelMinutes(const StrengthCircuitUnit& u, LevelMinutes& out);

// Kilometres per level 1..7.
struct LevelKm {
    std::array<double, kLevels> km{};
    void add(int level, double value) {
        if (level >= 1 && level <= kLevels) km[static_cast<std::size_t>(level - 1)] += value;
    }
    double at(int level) const { return km.at(static_cast<std::size_t>(level - 1)); }
    double total() const;
};

// What one unit adds to each level; hill and strength units add no distance.
void addLevelKm(const ContinuousRunUnit& u, LevelKm& out);
void addLevelKm(const IntervalRunUnit& u, LevelKm& out);
void addLevelKm(const FartlekUnit& u, LevelKm& out);
void addLevelKm(const ProgressiveRunUnit& u, LevelKm& out);
void addLevelKm(const ModularIntervalUnit& u, LevelKm& out);

// Sorts positions into buckets: 0..count-1, or -1 for a position outside them.
using PositionBucket = std::function<int(int position)>;

// Level minutes of the units of one type (nullopt: all seven types), per bucket.
std::vector<LevelMinutes> levelMinutes(const SideUnits& units, std::optional<TrainingType> type, int bucketCount,
                                       const PositionBucket& bucketOf);
// Level kilometres of all units, per bucket.
std::vector<LevelKm> levelKm(const SideUnits& units, int bucketCount, const PositionBucket& bucketOf);

// The usual spans.
std::array<LevelMinutes, kWeeksPerMesocycle> minutesByWeek(const SideUnits& units, TrainingType type, int mesocycle);
std::array<LevelMinutes, 7> minutesByDay(const SideUnits& units, int mesocycle, int week);
std::array<LevelMinutes, kMesocycles> minutesByMesocycle(const SideUnits& units);
std::array<LevelKm, kMesocycles> kmByMesocycle(const SideUnits& units);

}  // namespace trondavel
