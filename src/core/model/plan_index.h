#pragma once
// Calendar and index arithmetic of the campaign grid: 13 mesocycles of 4 weeks,
// 7 days with a morning and an afternoon session, 5 load slots per session.
#include <QDate>
#include <QString>
#include <array>

namespace trondavel {

struct PlanCoordinates {
    int mesocycle = 1;  // 1..13
    int week = 1;       // 1..4
    int slot = 1;       // load slot 1..5
    int row = 1;        // grid row 1..14
    bool operator==(const PlanCoordinates&) const = default;
};

// Grid row of day d (1..7, Monday first) and session s (1 morning, 2 afternoon).
int gridRow(int day, int session);
int planPosition(int mesocycle, int week, int slot, int row);
PlanCoordinates planCoordinates(int position);
// The five positions of session (m, w, r), slot 1 first.
std::array<int, 5> sessionPositions(int mesocycle, int week, int row);
int sessionIndex(int mesocycle, int week, int row);
int weekIndex(int mesocycle, int week);

struct MesocycleWeek {
    int mesocycle = 1;
    int week = 1;
    bool operator==(const MesocycleWeek&) const = default;
};
// Mesocycle and week of a date in a campaign year that starts in September.
MesocycleWeek mesocycleWeekForDate(const QDate& date);

// Training type codes as stored in the unit records (6 is the chooser's separator).
enum class TrainingType : int {
    Continuous = 1,
    Intervals = 2,
    Fartlek = 3,
    Progressive = 4,
    Modular = 5,
    Hills = 7,
    Strength = 8,
};
constexpr std::array<TrainingType, 7> kTrainingTypes{TrainingType::Continuous, TrainingType::Intervals,
                                                     TrainingType::Fartlek,    TrainingType::Progressive,
                                                     TrainingType::Modular,    TrainingType::Hills,
                                                     TrainingType::Strength};
// Type of a filled slot, from the first four characters of its text; nullopt-like
// result 0 (as int) is never returned: an empty text is reported by isFree.
TrainingType typeOfSlotText(const QString& slotText);
// The first four characters that the slot text of the type begins with ("" for strength).
QString slotPrefix(TrainingType type);
// Default name of the type ("CONTINUA" ...).
QString defaultTypeName(TrainingType type);

}  // namespace trondavel
