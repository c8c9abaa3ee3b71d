/*
 * Converts between the campaign grid's coordinates and flat 1-based indexes. A position packs
 * mesocycle, week, load slot and grid row into one number, with 280 positions per mesocycle, 70
 * per week and 14 per slot. Session and week indexes leave out the slot. The file also finds the
 * mesocycle and week of a date, and maps training types to the four-character prefix of slot texts
 * and to default names.
 */
#include "model/plan_index.h"

#include <algorithm>

namespace trondavel {

// Monday morning is row 1 and Sunday afternoon row 14; e.g. day 3, session 2 gives (3 - 1) * 2 + 2
// = 6.
int gridRow(int day, int session) { return (day - 1) * 2 + session; }

int planPosition(int mesocycle, int week, int slot, int row) {
    // Row varies fastest, then slot, week and mesocycle; e.g. (2, 1, 3, 5) gives 280 + 0 + 28 + 5
    // = 313, and 13 mesocycles span positions 1..3640.
    return (mesocycle - 1) * 280 + (week - 1) * 70 + (slot - 1) * 14 + row;
}

PlanCoordinates planCoordinates(int position) {
    const int p = position - 1;
    // Subtracting 1 makes every field zero-based before dividing; e.g. 313 gives p = 312 and so
    // (2, 1, 3, 5), undoing planPosition.
    return {p / 280 + 1, (p % 280) / 70 + 1, (p % 70) / 14 + 1, p % 14 + 1};
}

std::array<int, 5> sessionPositions(int mesocycle, int week, int row) {
    // q0 is the position of slot 1, and each further slot lies 14 positions on, the slot stride of
    // planPosition.
    const int q0 = (mesocycle - 1) * 280 + (week - 1) * 70 + row;
    return {q0, q0 + 14, q0 + 28, q0 + 42, q0 + 56};
}

// 56 sessions per mesocycle (4 weeks of 14 rows); e.g. (1, 2, 3) gives 17.
int sessionIndex(int mesocycle, int week, int row) { return (mesocycle - 1) * 56 + (week - 1) * 14 + row; }

int weekIndex(int mesocycle, int week) { return (mesocycle - 1) * 4 + week; }

MesocycleWeek mesocycleWeekForDate(const QDate& date) {
    const int month = date.month();
    // Months are counted from September as 1, so December is 4, January 5 and August 12.
    const int m = month >= 9 ? month - 8 : month + 4;
    // Every month is counted as 30 days, so n runs from 31 (1 September) to 391 (31 August).
    const int n = m * 30 + date.day();
    // Example: 15 October gives m = 2 and n = 75, so the mesocycle is 75 / 28 = 2 and the week is
    // 19 / 7 + 1 = 3.
    return {std::clamp(n / 28, 1, 13), (n % 28) / 7 + 1};
}

TrainingType typeOfSlotText(const QString& slotText) {
    const QString prefix = slotText.left(4);
    // Strength is skipped because its prefix is empty, so any text that matches none of the other
    // prefixes falls through to Strength.
    for (TrainingType t : kTrainingTypes)
        if (t != TrainingType::Strength && prefix == slotPrefix(t)) return t;
    return TrainingType::Strength;
}

QString slotPrefix(TrainingType type) {
    switch (type) {
        case TrainingType::Continuous: return QStringLiteral("Cont");
        case TrainingType::Intervals: return QStringLiteral("Inte");
        case TrainingType::Fartlek: return QStringLiteral("Fark");
        case TrainingType::Progressive: return QStringLiteral("Prog");
        case TrainingType::Modular: return QStringLiteral("Modu");
        case TrainingType::Hills: return QStringLiteral("Cues");
        case TrainingType::Strength: break;
    }
    // Reached for Strength, which has no prefix, and for codes outside the enumerators.
    return {};
}

QString defaultTypeName(TrainingType type) {
    switch (type) {
        case TrainingType::Continuous: return QStringLiteral("CONTINUA");
        case TrainingType::Intervals: return QStringLiteral("INTERVALOS");
        case TrainingType::Fartlek: return QStringLiteral("FARTLEK");
        case TrainingType::Progressive: return QStringLiteral("PROGRESIVOS");
        case TrainingType::Modular: return QStringLiteral("MODULARES");
        case TrainingType::Hills: return QStringLiteral("CUESTAS");
        case TrainingType::Strength: return QStringLiteral("EJERCICIOS");
    }
    // Reached only for codes outside the enumerators.
    return {};
}

}  // namespace trondavel
