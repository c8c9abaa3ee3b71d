/*
 * Drives the fartlek editor: up to five fast and slow stretches, each typed as a minutes box, plus
 * a repetition count and a level per fast stretch. Every change writes the parsed time into the
 * FartlekUnit through the UnitEditSession and calls recompute. recompute derives the totals, the
 * label texts and the slow and fast distances, and reports times that look too long. accept fills
 * a missing repetition count, demands a slow time, sums the trimps of the fast stretches and of
 * the slow total, and passes the slot text from fartlekSlotText to the session. The boxes use
 * 0-based arrays through idx(i), while the record's stretch fields are indexed 1..5.
 */
#include "units/fartlek.h"

#include <algorithm>
#include <cmath>

#include "metrics/time_text.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"

namespace trondavel {

namespace {
const QString kZero = QStringLiteral("00:00");
}

// Shorter fast stretches get higher levels: 30 s gives 6, 200 s gives 4, and 201 s or more gives
// 3.
int levelForFastStretch(int s) {
    if (s < 16) return 7;
    if (s < 41) return 6;
    if (s < 91) return 5;
    if (s < 201) return 4;
    return 3;
}

// Lists stretches up to the last one with a nonzero fast or slow box, and at least the first.
// Repetitions "3" with only stretch 1 set to "00:30" and "01:00" give "Farklet 3(00:30*01:00)".
QString fartlekSlotText(const QString& reps, const std::array<QString, 5>& fast, const std::array<QString, 5>& slow) {
    int last = 1;
    for (int k = 1; k <= 5; ++k)
        if (fast[k - 1] != kZero || slow[k - 1] != kZero) last = k;
    QString text = QStringLiteral("Farklet ") + reps + QStringLiteral("(");
    for (int k = 1; k <= last; ++k) {
        if (k > 1) text += QStringLiteral(" + ");
        text += fast[k - 1] + QLatin1Char('*') + slow[k - 1];
    }
    return text + QStringLiteral(")");
}

// A stored fast level above kLevels is shown as 0, the header row.
FartlekEditor::FartlekEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    FartlekUnit& u = session_.record();
    if (session_.isNew()) {
        fast_.fill(kZero);
        slow_.fill(kZero);
        repetitions_ = QStringLiteral("1");
        u.Repetitions = 1;
    } else {
        for (int i = 1; i <= 5; ++i) {
            const int level = u.FastLevel[i] <= kLevels ? u.FastLevel[i] : 0;
            levelRow_[idx(i)] = level;
            heartRate_[idx(i)] = tableHeartRate(stores.settings, level);
            fast_[idx(i)] = formatMmSs(u.FastTime[i]);
            slow_[idx(i)] = formatMmSs(u.SlowTime[i]);
        }
        note_ = u.Note;
        repetitions_ = QString::number(u.Repetitions);
    }
    recompute();
}

// An unparsable text leaves both the box and the record unchanged. A level is proposed from the
// stretch length only for new units and only for a nonzero time.
Outcome FartlekEditor::setFastText(int i, const QString& text) {
    Outcome out;
    const auto s = minuteBoxSeconds(text);
    if (!s) {
        out.say(QStringLiteral("0:") + text + QStringLiteral(" no es una fecha válida."));
        return out;
    }
    fast_[idx(i)] = text;
    session_.record().FastTime[i] = secondsToTimeValue(*s);
    if (session_.isNew() && text != kZero) {
        const int level = levelForFastStretch(static_cast<int>(*s));
        levelRow_[idx(i)] = level;
        session_.record().FastLevel[i] = static_cast<byte_t>(level);
        heartRate_[idx(i)] = tableHeartRate(session_.stores().settings, level);
    }
    out.append(recompute());
    return out;
}

Outcome FartlekEditor::setSlowText(int i, const QString& text) {
    Outcome out;
    const auto s = minuteBoxSeconds(text);
    if (!s) {
        out.say(QStringLiteral("0:") + text + QStringLiteral(" no es una fecha válida."));
        return out;
    }
    slow_[idx(i)] = text;
    session_.record().SlowTime[i] = secondsToTimeValue(*s);
    out.append(recompute());
    return out;
}

// A level outside 1..kLevels clears the row. The record and heart rate change only when the
// stretch has a fast time.
Outcome FartlekEditor::chooseLevel(int i, int level) {
    levelRow_[idx(i)] = level >= 1 && level <= kLevels ? level : 0;
    if (fast_[idx(i)] == kZero || levelRow_[idx(i)] == 0) return {};
    session_.record().FastLevel[i] = static_cast<byte_t>(level);
    heartRate_[idx(i)] = tableHeartRate(session_.stores().settings, level);
    return recompute();
}

// More than 50 resets the count to 1 with a warning. Otherwise the count is truncated, and
// negative values become 0 before the byte conversion.
Outcome FartlekEditor::setRepetitionsText(const QString& text) {
    Outcome out;
    repetitions_ = text;
    const double reps = readLeadingNumber(text);
    if (reps > 50) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parecen unas repeticiones excesivas, revise"));
        repetitions_ = QStringLiteral("1");
        session_.record().Repetitions = 1;
        out.append(recompute());
        out.focus = QStringLiteral("TextRepeticiones");
        return out;
    }
    session_.record().Repetitions = static_cast<byte_t>(std::max(0.0, std::trunc(reps)));
    out.append(recompute());
    return out;
}

// Totals are the per-stretch sums multiplied by the repetitions. When a time check fails, the
// method returns before the labels and distances are updated, but fastTotal_ and slowTotal_ are
// already set.
Outcome FartlekEditor::recompute() {
    Outcome out;
    const Stores& stores = session_.stores();
    FartlekUnit& u = session_.record();
    double fast = 0, slow = 0;
    for (int i = 1; i <= 5; ++i) {
        fast += u.FastTime[i];
        slow += u.SlowTime[i];
    }
    fastTotal_ = fast * u.Repetitions;
    slowTotal_ = slow * u.Repetitions;
    const double tenHours = 10.0 / 24.0;
    if (timeValueToSeconds(fastTotal_) >= 36000 || fastTotal_ >= tenHours) {
        out.say(QStringLiteral("¡ojo! ") + formatHms(fastTotal_) + QStringLiteral("  parece un tiempo excesivo, revise"));
        return out;
    }
    // The slow total is capped only on the programmed side.
    if (side() == PlanSide::Programmed && timeValueToSeconds(slowTotal_) >= 36000) {
        out.say(QStringLiteral("¡ojo! ") + formatHms(slowTotal_) + QStringLiteral("  parece un tiempo excesivo, revise"));
        return out;
    }
    labelTR_ = QStringLiteral("Total tiempo rápido = ") + formatHms(fastTotal_);
    labelTL_ = QStringLiteral("Total tiempo lento  = ") + formatHms(slowTotal_);
    const double slowPace = EffectivePace(stores, 1);
    // Realized slow time counts as 80% at the level-1 pace. For example, 0:30:00 at a 0:06:00 pace
    // gives 4 km, or 5 km when programmed.
    const double slowFactor = side() == PlanSide::Realized ? 0.8 : 1.0;
    u.SlowKm = slowPace > 0 ? static_cast<float>(roundTwoDecimals(slowTotal_ * slowFactor / slowPace)) : 0.0f;
    labelDL_ = QStringLiteral("Distancia lenta  = ") + singleText(u.SlowKm) + QStringLiteral(" Km.");
    float fastKm = 0;
    for (int i = 1; i <= 5; ++i) {
        const double pace = EffectivePace(stores, u.FastLevel[i]);
        // Each fast distance includes the repetitions, and a stretch with no level or no pace
        // counts 0 km.
        if (u.FastLevel[i] != 0 && pace > 0) u.FastKm[i] = static_cast<float>(u.FastTime[i] * u.Repetitions / pace);
        else u.FastKm[i] = 0;
        fastKm += u.FastKm[i];
    }
    // The fast distance is shown in metres, so 1.25 km is shown as 1250.
    labelDR_ = QStringLiteral("Distancia rápida = ") + singleText(fastKm * 1000.0f) + QStringLiteral(" m.");
    return out;
}

Outcome FartlekEditor::accept(PlanViews* views) {
    Outcome out;
    // An empty repetitions box counts as one repetition. It is filled before the
    // slow time is checked: with no repetitions every total is 0, and slow times
    // that were typed would be refused as missing.
    if (repetitions_.trimmed().isEmpty()) {
        repetitions_ = QStringLiteral("1");
        session_.record().Repetitions = 1;
    }
    const Outcome totals = recompute();
    if (slowTotal_ == 0) {
        out.say(QStringLiteral("¡ojo! ") + QStringLiteral("  Debe introducir un tiempo lento, revise"));
        return out;
    }
    // The slow-time check comes first, so a missing slow time is reported even when the totals
    // also raised a warning.
    if (!totals.messages.empty()) return totals;

    Stores& stores = session_.stores();
    const Athlete& a = stores.athlete;
    FartlekUnit& u = session_.record();
    OutcomeSink sink(out);
    double trimps = 0;
    // Trimps stay 0 unless the resting heart rate is below the maximum, since the reserve max -
    // rest divides both fractions below.
    if (a.RestHeartRate < a.MaxHeartRate) {
        for (int i = 1; i <= 5; ++i) {
            if (fast_[idx(i)] == kZero) continue;
            const auto s = ParseTimeToSeconds(QStringLiteral("0:") + fast_[idx(i)], &sink);
            // Each fast stretch counts its seconds in minutes times the repetitions, at its own
            // level.
            const double minutes = (s ? *s : 0.0f) / 60.0 * u.Repetitions;
            trimps += unitTrimpsMinutes(stores, minutes, u.FastLevel[i]);
        }
        const double minutes = durationMinutes(slowTotal_, &sink);
        double f = 0;
        if (latestTest(stores.campaign)) {
            const auto r = ParseTimeToSeconds(QStringLiteral("0:") + TestReferencePace(stores.campaign));
            // With a test, the slow part uses the heart rate at 1.5 times the reference pace as a
            // fraction of the reserve.
            const float j = std::trunc((r ? *r : 0.0f) * 1.5f);
            const int h = testHeartRateOrStage18(stores, j);
            f = (h - a.RestHeartRate) / double(a.MaxHeartRate - a.RestHeartRate);
        } else {
            // Without a test, the slow part uses 90% of the level-1 table heart rate. With the
            // factory 150, rest 55 and max 190, that gives (135 - 55) / 135 ≈ 0.59.
            f = (tableHeartRate(stores.settings, 1) * 0.9 - a.RestHeartRate) / double(a.MaxHeartRate - a.RestHeartRate);
        }
        trimps += trimpsOfFraction(a.Sex, minutes, f);
    }
    u.Trimps = storedTrimps(trimps);
    u.Note = note_;
    session_.accept(fartlekSlotText(repetitions_, fast_, slow_), views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome FartlekEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
