/*
 * Turns training units into minutes or kilometres per intensity level and sums them into buckets
 * chosen from each unit's plan position. Times are kept as integer hundredths of a minute, read
 * either from time values counted in days or from "h:mm:ss" text, so repeated additions stay
 * exact. One addLevelMinutes or addLevelKm overload per unit kind decides where each part of a
 * unit goes. levelMinutes and levelKm run every list through a bucket function, and their wrappers
 * pick weeks, days or mesocycles as the buckets.
 */
#include "charts/level_minutes.h"

#include "model/timevalue.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace trondavel {

namespace {

// Whole seconds -> minutes rounded half up to two decimals, in hundredths:
// floor(s * 100 / 60 + 0.5) computed without rounding errors.
Hundredths secondsToHundredths(long long seconds) {
    if (seconds <= 0) return 0;
    // 90 s give (900 + 3) / 6 = 150, that is 1.50 minutes; 1 s gives 13 / 6 = 2, because 1.67
    // hundredths round up.
    return (seconds * 10 + 3) / 6;
}

}  // namespace

Hundredths durationHundredths(double timeValue) {
    if (!std::isfinite(timeValue) || timeValue <= 0) return 0;
    // The time value counts days, so it is rounded to whole seconds before the exact integer
    // conversion.
    const double seconds = std::round(timeValue * kSecondsPerDay);
    if (seconds > 1e12) return 0;  // not a duration anybody trains for
    return secondsToHundredths(static_cast<long long>(seconds));
}

namespace {

// A non-negative number of a time field: digits with at most one decimal point,
// blanks around it allowed.
bool readField(QStringView field, double& value) {
    field = field.trimmed();
    // Blank, over-long, signed or doubly dotted fields are refused, and that makes the whole time
    // read as 0.
    if (field.isEmpty() || field.size() > 12) return false;
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool point = false;
    for (QChar c : field) {
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const int digit = c.unicode() - u'0';
            if (point) {
                scale /= 10;
                fraction += digit * scale;
            } else {
                whole = whole * 10 + digit;
            }
        } else {
            return false;
        }
    }
    value = whole + fraction;
    return true;
}

}  // namespace

Hundredths durationTextHundredths(const QString& text) {
    // "mm:ss" is read as "0:mm:ss"; "h:mm:ss" as it is. Read without building
    // strings: the summary and the charts read every interval of the season.
    double fields[3] = {0, 0, 0};
    int count = 0;
    qsizetype start = 0;
    const QStringView view(text);
    // The loop also runs at i == size, so the last field, after the final colon, is read too.
    for (qsizetype i = 0; i <= view.size(); ++i) {
        if (i < view.size() && view[i] != QLatin1Char(':')) continue;
        // A fourth field or any unreadable field gives 0 for the whole text; empty text fails here
        // as well.
        if (count == 3 || !readField(view.mid(start, i - start), fields[count])) return 0;
        ++count;
        start = i + 1;
    }
    // A single field without a colon is not a time and gives 0. "2:30" becomes 0:2:30, which is
    // 150 s or 250 hundredths.
    if (count == 2) {
        fields[2] = fields[1];
        fields[1] = fields[0];
        fields[0] = 0;
    } else if (count != 3) {
        return 0;
    }
    // Fractional seconds are rounded. "1:02:03" is 3723 s, which gives 6205 hundredths, or 62.05
    // minutes.
    const double seconds = std::round(3600.0 * fields[0] + 60.0 * fields[1] + fields[2]);
    return secondsToHundredths(static_cast<long long>(seconds));
}

long long roundedMinutes(Hundredths h) {
    // floor(h / 100 + 0.5) for either sign.
    const Hundredths shifted = h + 50;
    // Integer division truncates toward zero, so negatives round the magnitude up: 150 gives 2,
    // 149 gives 1, -150 gives -1 and -151 gives -2.
    return shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
}

Hundredths LevelMinutes::total() const {
    Hundredths sum = 0;
    for (Hundredths h : hundredths) sum += h;
    return sum;
}

LevelMinutes& LevelMinutes::operator+=(const LevelMinutes& other) {
    for (std::size_t i = 0; i < hundredths.size(); ++i) hundredths[i] += other.hundredths[i];
    return *this;
}

double LevelKm::total() const {
    double sum = 0;
    for (double v : km) sum += v;
    return sum;
}

// ---------------------------------------------------------------- minutes per unit

void addLevelMinutes(const ContinuousRunUnit& u, LevelMinutes& out) { out.add(u.Level, durationHundredths(u.Duration)); }

void addLevelMinutes(const IntervalRunUnit& u, LevelMinutes& out) {
    // Series is widened to Hundredths before multiplying, so the product is not computed in int.
    const Hundredths reps = static_cast<Hundredths>(u.Series) * u.Repetitions;
    out.add(u.Level, reps * durationTextHundredths(u.RepTimeText));
    // Active recovery counts as level 1: the recovery text once per repetition, and the series
    // recovery once per series.
    if (u.ActiveRecovery == 1)
        out.add(1, reps * durationTextHundredths(u.RecoveryText) +
                       static_cast<Hundredths>(u.Series) * durationTextHundredths(u.SeriesRecoveryText));
}

void addLevelMinutes(const FartlekUnit& u, LevelMinutes& out) {
    double slow = 0;
    for (int k = 1; k <= 5; ++k) {
        out.add(u.FastLevel[k], static_cast<Hundredths>(u.Repetitions) * durationHundredths(u.FastTime[k]));
        // Slow times are summed as time values and converted once, so level 1 gets one rounding
        // instead of five.
        slow += u.SlowTime[k];
    }
    out.add(1, static_cast<Hundredths>(u.Repetitions) * durationHundredths(slow));
}

void addLevelMinutes(const ProgressiveRunUnit& u, LevelMinutes& out) {
    for (int k = 1; k <= 5; ++k) out.add(u.StageLevel[k], durationHundredths(u.StageTime[k]));
}

void addLevelMinutes(const ModularIntervalUnit& u, LevelMinutes& out) {
    for (int k = 1; k <= 8; ++k)
        out.add(u.BlockLevel[k], static_cast<Hundredths>(u.Series) * durationHundredths(u.EffortTime[k]));
}

void addLevelMinutes(const HillIntervalUnit& u, LevelMinutes& out) {
    out.add(u.Level, static_cast<Hundredths>(u.Series) * u.Repetitions * durationTextHundredths(u.EffortTimeText));
}

void addLevelMinutes(const StrengthCircuitUnit& u, LevelMinutes& out) {
    // Whole minutes are stored as they are; zero or negative totals add nothing.
    if (u.TotalMinutes > 0) out.add(u.Level, static_cast<Hundredths>(u.TotalMinutes) * 100);
}

// ---------------------------------------------------------------- km per unit

void addLevelKm(const ContinuousRunUnit& u, LevelKm& out) { out.add(u.Level, u.Km); }

void addLevelKm(const IntervalRunUnit& u, LevelKm& out) {
    // Metres become km and count once per repetition of every series: 400 m, 5 series and 4
    // repetitions give 8 km.
    out.add(u.Level, static_cast<double>(u.RepDistanceMetres) / 1000.0 * u.Series * u.Repetitions);
    // The active recovery distance is added as stored, not multiplied by the repetitions.
    if (u.ActiveRecovery == 1) out.add(1, u.ActiveRecoveryKm);
}

void addLevelKm(const FartlekUnit& u, LevelKm& out) {
    for (int k = 1; k <= 5; ++k) out.add(u.FastLevel[k], u.FastKm[k]);
    out.add(1, u.SlowKm);
}

void addLevelKm(const ProgressiveRunUnit& u, LevelKm& out) {
    for (int k = 1; k <= 5; ++k) out.add(u.StageLevel[k], u.StageKm[k]);
}

void addLevelKm(const ModularIntervalUnit& u, LevelKm& out) {
    for (int k = 1; k <= 8; ++k) out.add(u.BlockLevel[k], static_cast<double>(u.DistanceKm[k]) * u.Series);
}

// ---------------------------------------------------------------- spans

namespace {

template <class Unit, class Sum>
void addList(const UnitList<Unit>& list, std::vector<Sum>& buckets, const PositionBucket& bucketOf) {
    const int count = static_cast<int>(buckets.size());
    for (const Unit& u : list) {
        const int b = bucketOf(u.Position);
        // Units whose bucket is negative or past the end of the vector are skipped; this is how
        // the wrappers drop positions outside the wanted mesocycle or week.
        if (b < 0 || b >= count) continue;
        // The sum type picks the overload at compile time, so levelKm can only pass unit lists
        // that have an addLevelKm.
        if constexpr (std::is_same_v<Sum, LevelMinutes>)
            addLevelMinutes(u, buckets[static_cast<std::size_t>(b)]);
        else
            addLevelKm(u, buckets[static_cast<std::size_t>(b)]);
    }
}

bool wanted(std::optional<TrainingType> filter, TrainingType type) { return !filter || *filter == type; }

bool validPosition(int p) { return p >= 1 && p <= kPositions; }

}  // namespace

std::vector<LevelMinutes> levelMinutes(const SideUnits& units, std::optional<TrainingType> type, int bucketCount,
                                       const PositionBucket& bucketOf) {
    // A negative bucket count gives an empty vector, so every unit is skipped.
    std::vector<LevelMinutes> out(static_cast<std::size_t>(std::max(bucketCount, 0)));
    if (wanted(type, TrainingType::Continuous)) addList(units.continuous, out, bucketOf);
    if (wanted(type, TrainingType::Intervals)) addList(units.intervals, out, bucketOf);
    if (wanted(type, TrainingType::Fartlek)) addList(units.fartlek, out, bucketOf);
    if (wanted(type, TrainingType::Progressive)) addList(units.progressive, out, bucketOf);
    if (wanted(type, TrainingType::Modular)) addList(units.modular, out, bucketOf);
    if (wanted(type, TrainingType::Hills)) addList(units.hills, out, bucketOf);
    if (wanted(type, TrainingType::Strength)) addList(units.strength, out, bucketOf);
    return out;
}

// Hill and strength units are not passed here, so they add no distance.
std::vector<LevelKm> levelKm(const SideUnits& units, int bucketCount, const PositionBucket& bucketOf) {
    std::vector<LevelKm> out(static_cast<std::size_t>(std::max(bucketCount, 0)));
    addList(units.continuous, out, bucketOf);
    addList(units.intervals, out, bucketOf);
    addList(units.fartlek, out, bucketOf);
    addList(units.progressive, out, bucketOf);
    addList(units.modular, out, bucketOf);
    return out;
}

namespace {
template <std::size_t N, class T>
std::array<T, N> toArray(const std::vector<T>& v) {
    std::array<T, N> out{};
    // Missing buckets stay zero; extra ones are dropped.
    for (std::size_t i = 0; i < N && i < v.size(); ++i) out[i] = v[i];
    return out;
}
}  // namespace

std::array<LevelMinutes, kWeeksPerMesocycle> minutesByWeek(const SideUnits& units, TrainingType type, int mesocycle) {
    return toArray<kWeeksPerMesocycle>(levelMinutes(units, type, kWeeksPerMesocycle, [mesocycle](int p) {
        if (!validPosition(p)) return -1;
        const PlanCoordinates c = planCoordinates(p);
        // Week w of the mesocycle goes to index w-1; positions in other mesocycles return -1.
        return c.mesocycle == mesocycle ? c.week - 1 : -1;
    }));
}

std::array<LevelMinutes, 7> minutesByDay(const SideUnits& units, int mesocycle, int week) {
    return toArray<7>(levelMinutes(units, std::nullopt, 7, [mesocycle, week](int p) {
        if (!validPosition(p)) return -1;
        const PlanCoordinates c = planCoordinates(p);
        // Rows come two per day, so rows 1-2 are day index 0 and rows 13-14 are day index 6.
        return c.mesocycle == mesocycle && c.week == week ? (c.row - 1) / 2 : -1;
    }));
}

std::array<LevelMinutes, kMesocycles> minutesByMesocycle(const SideUnits& units) {
    return toArray<kMesocycles>(levelMinutes(units, std::nullopt, kMesocycles, [](int p) {
        // There are 280 positions per mesocycle: positions 1..280 are index 0, and position 281 is
        // index 1.
        return validPosition(p) ? (p - 1) / 280 : -1;
    }));
}

std::array<LevelKm, kMesocycles> kmByMesocycle(const SideUnits& units) {
    return toArray<kMesocycles>(levelKm(units, kMesocycles, [](int p) { return validPosition(p) ? (p - 1) / 280 : -1; }));
}

}  // namespace trondavel
