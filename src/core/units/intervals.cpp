/*
 * Edits one interval-run unit. IntervalEditor holds the distance, the repetition and series
 * counts, two recovery times, a level and an active-recovery flag; some of these are also written
 * straight into the session's IntervalRunUnit. Setting a distance picks a level through
 * levelForRepetitionDistance. Setters that keep their input then call recompute, which turns the
 * level into a pace with EffectivePace and fills times_, the three labels, and the record's
 * RepTimeText and Level. accept checks the boxes, adds trimps for the effort and, for a jogged
 * recovery, for the recovery time, then stores everything and passes the intervalSlotText summary
 * to the session.
 */
#include "units/intervals.h"

#include <cmath>

#include "metrics/time_text.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"

namespace trondavel {

namespace {
// Widget names placed in Outcome::focus so the view can return the cursor to the box that was
// refused.
const QString kDist = QStringLiteral("TextDist");
const QString kReps = QStringLiteral("TextRepeticiones");
const QString kSeries = QStringLiteral("TextSeries");
const QString kZero = QStringLiteral("00:00");

// Both text that does not parse and a time of zero seconds become "00:00", so a stored recovery
// always shows in one form.
QString zeroIfEmptyTime(const QString& text) {
    const auto s = minuteBoxSeconds(text);
    return !s || *s == 0 ? kZero : text;
}
}  // namespace

// Shorter repetitions get higher level numbers: 80 m gives 7, 200 m gives 6, 400 m gives 5, 401 m
// gives 4, 1500 m gives 3, and 1501 m or more gives 2.
int levelForRepetitionDistance(double d) {
    if (d < 81) return 7;
    if (d < 201) return 6;
    if (d < 401) return 5;
    if (d < 801) return 4;
    if (d < 1501) return 3;
    return 2;
}

// pace is taken per kilometre, since metres are divided by 1000. Example: 400 m, 5 repetitions, 3
// series gives effort = pace x 0.4 x 15, recovery = recovery x 4 x 3 + series recovery x 3, and
// repetition = pace x 0.4.
IntervalTimes intervalTimes(double pace, double metres, int reps, int series, double recovery, double seriesRecovery) {
    IntervalTimes t;
    t.effort = pace * (metres / 1000.0) * reps * series;
    t.recovery = recovery * (reps - 1) * series + seriesRecovery * series;
    t.total = t.effort + t.recovery;
    t.repetition = (metres / 1000.0) * pace;
    return t;
}

// recoveryWord may be empty for a passive recovery of "00:00". The series wrapper needs a positive
// series number and a series recovery other than "00:00".
QString intervalSlotText(const QString& series, const QString& reps, const QString& distance, const QString& repTime,
                         const QString& recoveryWord, const QString& seriesRecovery) {
    const QString inner = reps + QStringLiteral(" ( ") + distance + QStringLiteral(" m. a ") + repTime +
                          QStringLiteral(" rec. ") + recoveryWord + QStringLiteral(" ) ");
    if (readLeadingNumber(series) > 0 && seriesRecovery != kZero)
        return QStringLiteral("Intervalos ") + series + QStringLiteral(" ( ") + inner + QStringLiteral(" rec. ") +
               seriesRecovery + QStringLiteral(")");
    return QStringLiteral("Intervalos ") + inner;
}

IntervalEditor::IntervalEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    IntervalRunUnit& u = session_.record();
    // A new unit starts with both recoveries at "00:00", both counts at 1 and no distance, so
    // recompute has nothing to total yet.
    if (session_.isNew()) {
        recovery_ = seriesRecovery_ = kZero;
        repetitions_ = series_ = QStringLiteral("1");
        u.Repetitions = 1;
        u.Series = 1;
        return;
    }
    // A zero stored distance leaves the box empty, which keeps recompute from totalling. A stored
    // Level above kLevels reads as 0, meaning none chosen.
    if (u.RepDistanceMetres > 0) distance_ = singleText(u.RepDistanceMetres);
    recovery_ = zeroIfEmptyTime(u.RecoveryText);
    seriesRecovery_ = zeroIfEmptyTime(u.SeriesRecoveryText);
    repetitions_ = QString::number(u.Repetitions);
    series_ = QString::number(u.Series);
    active_ = u.ActiveRecovery == 1;
    level_ = u.Level <= kLevels ? u.Level : 0;
    note_ = u.Note;
    recompute();
}

Outcome IntervalEditor::setDistanceText(const QString& text) {
    Outcome out;
    distance_ = text;
    const double d = readLeadingNumber(text);
    // Over 10 000 m the box is cleared and nothing reaches the record; the level and totals stay
    // as they were.
    if (d > 10000) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parece una distancia excesiva, revise"));
        distance_.clear();
        out.focus = kDist;
        return out;
    }
    session_.record().RepDistanceMetres = static_cast<float>(d);
    // A new distance always replaces a chosen level, so typing 400 sets level 5 whatever was
    // picked before.
    level_ = levelForRepetitionDistance(d);
    out.append(recompute());
    return out;
}

Outcome IntervalEditor::setRepetitionsText(const QString& text) {
    Outcome out;
    repetitions_ = text;
    // The limits also cap the total metres: 50 repetitions of 1200 m (60 000 m) are refused even
    // though 50 alone passes. An empty box passes and stores 0.
    const double reps = readLeadingNumber(text);
    const double d = readLeadingNumber(distance_);
    // No repetitions at all would make the recovery negative: refused like too many.
    if (reps > 50 || reps * d > 50000 || (!text.trimmed().isEmpty() && std::trunc(reps) < 1)) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parecen unas repeticiones excesivas, revise"));
        repetitions_ = QStringLiteral("1");
        session_.record().Repetitions = 1;
        out.append(recompute());
        out.focus = kReps;
        return out;
    }
    session_.record().Repetitions = static_cast<byte_t>(std::max(0.0, std::trunc(reps)));
    out.append(recompute());
    return out;
}

Outcome IntervalEditor::setSeriesText(const QString& text) {
    Outcome out;
    series_ = text;
    const double series = readLeadingNumber(text);
    // Series are refused over 50 or when series x repetitions x distance is over 50 000 m, e.g. 3
    // x 20 x 1000. Unlike repetitions, 0 or an empty box passes and stores 0.
    if (series > 50 || series * readLeadingNumber(repetitions_) * readLeadingNumber(distance_) > 50000) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parecen unas series excesivas, revise"));
        series_ = QStringLiteral("1");
        session_.record().Series = 1;
        out.append(recompute());
        out.focus = kSeries;
        return out;
    }
    session_.record().Series = static_cast<byte_t>(std::max(0.0, std::trunc(series)));
    out.append(recompute());
    return out;
}

Outcome IntervalEditor::setRecoveryText(const QString& text) {
    recovery_ = text;
    session_.record().RecoveryText = text;
    // The record keeps the text as typed while the box keeps the cut form; accept later writes the
    // box text over the record.
    if (text != kZero) recovery_ = cutToMinutesSeconds(text);
    return recompute();
}

Outcome IntervalEditor::setSeriesRecoveryText(const QString& text) {
    seriesRecovery_ = text;
    session_.record().SeriesRecoveryText = text;
    if (text != kZero) seriesRecovery_ = cutToMinutesSeconds(text);
    return recompute();
}

Outcome IntervalEditor::chooseLevel(int level) {
    // A choice out of range clears the level, which makes recompute blank the totals.
    level_ = level >= 1 && level <= kLevels ? level : 0;
    return recompute();
}

Outcome IntervalEditor::recompute() {
    Outcome out;
    if (level_ == 0 || distance_.isEmpty()) {
        // Nothing to total: no figures left from an earlier distance or level.
        times_ = {};
        effortLabel_.clear();
        distanceLabel_.clear();
        totalLabel_.clear();
        return out;
    }
    // A recovery that does not parse is reset to "00:00" with a message, and the totals are not
    // refreshed. The series recovery is checked only once the recovery passes.
    const auto rec = minuteBoxSeconds(recovery_);
    if (!rec) {
        out.say(recovery_ + QStringLiteral(" no es un tiempo válido."));
        recovery_ = kZero;
        return out;
    }
    const auto srec = minuteBoxSeconds(seriesRecovery_);
    if (!srec) {
        out.say(seriesRecovery_ + QStringLiteral(" no es un tiempo válido."));
        seriesRecovery_ = kZero;
        return out;
    }
    const Stores& stores = session_.stores();
    const double metres = readLeadingNumber(distance_);
    const int reps = static_cast<int>(std::trunc(readLeadingNumber(repetitions_)));
    const int series = static_cast<int>(std::trunc(readLeadingNumber(series_)));
    times_ = intervalTimes(EffectivePace(stores, level_), metres, reps, series, secondsToTimeValue(*rec),
                           secondsToTimeValue(*srec));
    effortLabel_ = QStringLiteral("Total tiempo de esfuerzo .... = ") + formatHms(times_.effort);
    distanceLabel_ = QStringLiteral("Total distancia en las series = ") + numberText(metres * reps * series);
    totalLabel_ = QStringLiteral("Total tiempo de las series .. = ") + formatHms(times_.total);
    IntervalRunUnit& u = session_.record();
    // Keeps the last five characters of the formatted repetition time for the slot text. It also
    // writes Level on every full recompute, so the record follows the editor before accept.
    u.RepTimeText = formatHms(times_.repetition).right(5);
    u.Level = static_cast<byte_t>(level_);
    return out;
}

// Checks run in order: a distance of at least 50 m, at least one repetition, a chosen level
// (otherwise focus goes to the level list), and a recovery time if the recovery is jogged. Each
// failure returns without closing.
Outcome IntervalEditor::accept(PlanViews* views) {
    Outcome out;
    const double metres = readLeadingNumber(distance_);
    if (metres < 50) {
        out.say(QStringLiteral("¡ojo! ") + distance_ + QStringLiteral("  parece una distancia corta, revise"));
        distance_.clear();
        out.focus = kDist;
        return out;
    }
    if (std::trunc(readLeadingNumber(repetitions_)) < 1) {
        out.say(QStringLiteral("¡ojo! ") + repetitions_ + QStringLiteral("  parecen unas repeticiones excesivas, revise"));
        repetitions_ = QStringLiteral("1");
        session_.record().Repetitions = 1;
        out.append(recompute());
        out.focus = kReps;
        return out;
    }
    if (level_ == 0) {
        out.focus = QStringLiteral("ComboTipo");
        return out;
    }
    if (recovery_ == kZero && active_) {
        out.say(QStringLiteral("Debe entrar un tiempo de recuperación, revise"));
        return out;
    }
    // A final recompute checks both recovery boxes; any message from it keeps the editor open.
    out.append(recompute());
    if (!out.messages.empty()) return out;
    // With a recovery of "01:00" this gives "01:00 Activa" when jogged, "01:00" when passive, and
    // empty for a passive "00:00".
    const QString recoveryWord =
        active_ ? recovery_ + QStringLiteral(" Activa") : (recovery_ != kZero ? recovery_ : QString());

    Stores& stores = session_.stores();
    const Athlete& a = stores.athlete;
    OutcomeSink sink(out);
    // Effort trimps use the whole effort total at the chosen level; jogged-recovery trimps are
    // added below.
    double trimps = UnitTrimps(stores, times_.effort, level_, 0, 3, &sink);
    float activeKm = 0;
    // With one repetition and a series recovery of "00:00", the recovery total is zero, so accept
    // returns with no message and the editor stays open.
    if (active_) {
        // A jogged recovery needs recovery time to jog in.
        if (times_.recovery == 0) return out;
        const double g = durationMinutes(times_.recovery, &sink);
        double f = 0;
        // With a test, j is the test reference pace in seconds (parsed as "0:" plus the text),
        // scaled by 1.6 and truncated. activeKm = g x 60 / j, so 12 minutes with j = 360 gives
        // 2.00. f is the heart rate for j as a fraction of the athlete's heart-rate reserve.
        if (latestTest(stores.campaign)) {
            const auto r = ParseTimeToSeconds(QStringLiteral("0:") + TestReferencePace(stores.campaign));
            const double j = std::trunc((r ? *r : 0.0f) * 1.6);
            if (j >= 1) activeKm = static_cast<float>(roundTwoDecimals(g * 60 / j));
            const int h = testHeartRateOrStage18(stores, static_cast<float>(j));
            // Equal max and rest heart rates leave f at 0 rather than dividing by zero.
            if (a.MaxHeartRate != a.RestHeartRate) f = (h - a.RestHeartRate) / double(a.MaxHeartRate - a.RestHeartRate);
        } else {
            // Without a test, j is the seconds of LevelPace[1], the jogged distance uses j x 1.1,
            // and f uses 0.8 of the table heart rate for level 1.
            const double j = static_cast<double>(timeValueToSeconds(stores.settings.LevelPace[1]));
            if (j > 0) activeKm = static_cast<float>(roundTwoDecimals(g * 60 / (j * 1.1)));
            if (a.MaxHeartRate != a.RestHeartRate)
                f = (tableHeartRate(stores.settings, 1) * 0.8 - a.RestHeartRate) / double(a.MaxHeartRate - a.RestHeartRate);
        }
        // Recovery trimps are added only when the rest rate is below the max, even though activeKm
        // is already set.
        if (a.RestHeartRate < a.MaxHeartRate) trimps += trimpsOfFraction(a.Sex, g, f);
    }

    IntervalRunUnit& u = session_.record();
    u.RepDistanceMetres = static_cast<float>(metres);
    u.RecoveryText = recovery_;
    u.SeriesRecoveryText = seriesRecovery_;
    u.Repetitions = static_cast<byte_t>(std::trunc(readLeadingNumber(repetitions_)));
    u.Series = static_cast<byte_t>(std::max(0.0, std::trunc(readLeadingNumber(series_))));
    u.Level = static_cast<byte_t>(level_);
    u.Trimps = storedTrimps(trimps);
    u.ActiveRecoveryKm = activeKm;
    u.ActiveRecovery = active_ ? 1 : 0;
    u.Note = note_;
    // The summary uses the RepTimeText written by the last recompute, so it matches the current
    // level and distance.
    session_.accept(intervalSlotText(series_, repetitions_, distance_, u.RepTimeText, recoveryWord, seriesRecovery_),
                    views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome IntervalEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
