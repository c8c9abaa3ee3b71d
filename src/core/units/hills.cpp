/*
 * Edits one hill-repeat unit. HillEditor holds text boxes for the effort, recovery and
 * series-recovery times, the repetition and series counts, and a level; some of these are also
 * written straight into the session's HillIntervalUnit record. Each setter except setNote ends in
 * recompute, which checks the three time boxes and refreshes times_ and the two total labels
 * through hillTimes. accept checks the boxes, writes every field, the minutes and the trimps to
 * the record, and gives the hillSlotText summary to the session. cancel only passes the views to
 * the session.
 */
#include "units/hills.h"

#include <cmath>

#include "model/timevalue.h"
#include "physiology/paces.h"

namespace trondavel {

namespace {
// "00:00" marks a time box with no time; recompute and accept treat an effort or recovery equal to
// it as not entered.
const QString kZero = QStringLiteral("00:00");
}

// Scales linearly with the counts: with 10 repetitions and 3 series, effort is effort x 30 and
// total adds recovery x 9 and series recovery x 3, so the repetition recovery counts repetitions −
// 1 times in all.
HillTimes hillTimes(double effort, double recovery, double seriesRecovery, int reps, int series) {
    HillTimes t;
    t.effort = effort * reps * series;
    t.total = t.effort + recovery * (reps - 1) + seriesRecovery * series;
    return t;
}

// s / 3600 * 60 + (s / 60) % 60 equals s / 60 for non-negative s. A remainder over 30 seconds
// rounds up: 1995 s gives 33 (15 s left), 2011 s gives 34 (31 s left), and exactly 30 s left stays
// at 33.
int hillTotalMinutes(double effortTotal) {
    const long long s = timeValueToSeconds(effortTotal);
    return static_cast<int>(s / 3600 * 60 + (s / 60) % 60 + ((s % 60) > 30 ? 1 : 0));
}

// The outer "Cuestas n ( … rec. x)" wrapper is used only when the series text starts with a
// positive number and the series recovery is not "00:00"; otherwise the repetition part stands
// alone.
QString hillSlotText(const QString& series, const QString& reps, const QString& effort, const QString& recovery,
                     const QString& seriesRecovery) {
    const QString inner = reps + QStringLiteral(" ( ") + effort + QStringLiteral(" rec. ") + recovery + QStringLiteral(" ) ");
    if (readLeadingNumber(series) > 0 && seriesRecovery != kZero)
        return QStringLiteral("Cuestas ") + series + QStringLiteral(" ( ") + inner + QStringLiteral(" rec. ") +
               seriesRecovery + QStringLiteral(")");
    return QStringLiteral("Cuestas ") + inner;
}

HillEditor::HillEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    HillIntervalUnit& u = session_.record();
    // A new unit starts with all three times at "00:00" and both counts at 1 in box and record.
    // level_ keeps its default, and no totals are computed until an effort is entered.
    if (session_.isNew()) {
        effort_ = recovery_ = seriesRecovery_ = kZero;
        repetitions_ = series_ = QStringLiteral("1");
        u.Repetitions = 1;
        u.Series = 1;
        return;
    }
    // Empty stored texts show as "00:00". A stored level outside 1..kLevels leaves the default
    // level_ in place.
    effort_ = u.EffortTimeText.isEmpty() ? kZero : u.EffortTimeText;
    recovery_ = u.RecoveryText.isEmpty() ? kZero : u.RecoveryText;
    seriesRecovery_ = u.SeriesRecoveryText.isEmpty() ? kZero : u.SeriesRecoveryText;
    repetitions_ = QString::number(u.Repetitions);
    series_ = QString::number(u.Series);
    note_ = u.Note;
    if (u.Level >= 1 && u.Level <= kLevels) level_ = u.Level;
    recompute();
}

Outcome HillEditor::setEffortText(const QString& text) {
    // Any text other than exactly "00:00" is cut by cutToMinutesSeconds before it is kept. The
    // record's EffortTimeText is written only by accept.
    effort_ = text != kZero ? cutToMinutesSeconds(text) : text;
    return recompute();
}

Outcome HillEditor::enterEffort() { return recompute(); }

Outcome HillEditor::setRecoveryText(const QString& text) {
    // The text goes unchanged into both box and record; recompute may later reset the box alone to
    // "00:00" if it does not parse.
    recovery_ = text;
    session_.record().RecoveryText = text;
    return recompute();
}

Outcome HillEditor::setSeriesRecoveryText(const QString& text) {
    seriesRecovery_ = text;
    session_.record().SeriesRecoveryText = text;
    return recompute();
}

// Shared by the repetitions and series boxes. box and field are that box's text and its record
// count, and name is the widget to focus on refusal.
Outcome HillEditor::countChanged(QString& box, const QString& text, byte_t& field, const QString& name) {
    Outcome out;
    box = text;
    const double v = readLeadingNumber(text);
    // No repetitions would make the recovery count negative: refused like too many.
    const bool noRepetitions = &box == &repetitions_ && !text.trimmed().isEmpty() && std::trunc(v) < 1;
    // A value over 50, or a repetitions box below 1, resets box and count to 1 and moves focus. An
    // empty box is not refused, and "0" is refused only in repetitions, not in series.
    if (v > 50 || noRepetitions) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parecen unas repeticiones excesivas, revise"));
        box = QStringLiteral("1");
        field = 1;
        out.append(recompute());
        out.focus = name;
        return out;
    }
    // Keeps the whole part, never negative: "12.7" stores 12 and an empty box stores 0.
    field = static_cast<byte_t>(std::max(0.0, std::trunc(v)));
    out.append(recompute());
    return out;
}

Outcome HillEditor::setRepetitionsText(const QString& text) {
    return countChanged(repetitions_, text, session_.record().Repetitions, QStringLiteral("TextRepeticiones"));
}

Outcome HillEditor::setSeriesText(const QString& text) {
    return countChanged(series_, text, session_.record().Series, QStringLiteral("TextSeries"));
}

Outcome HillEditor::chooseLevel(int level) {
    if (level >= 1 && level <= kLevels) level_ = level;
    return recompute();
}

Outcome HillEditor::recompute() {
    Outcome out;
    // Until an effort is entered, times_ and the labels keep their last values.
    if (effort_ == kZero) return out;
    struct Box {
        QString* text;
        const char* name;
    };
    const Box boxes[] = {{&effort_, "TextEsfuerzo"}, {&recovery_, "TextRecuperación"},
                         {&seriesRecovery_, "TextRecuperaciónSeries"}};
    double seconds[3] = {0, 0, 0};
    // The boxes are checked in the order effort, recovery, series recovery. The first one that
    // does not parse is reset to "00:00" and recompute stops, leaving the totals unchanged.
    for (int k = 0; k < 3; ++k) {
        const auto s = minuteBoxSeconds(*boxes[k].text);
        if (!s) {
            out.say(*boxes[k].text + QStringLiteral(" no es una fecha válida."));
            *boxes[k].text = kZero;
            // Focus moves to the bad box only on the realized side; on the planned side only the
            // message is given.
            if (side() == PlanSide::Realized) out.focus = QString::fromUtf8(boxes[k].name);
            return out;
        }
        seconds[k] = *s;
    }
    const int reps = static_cast<int>(std::trunc(readLeadingNumber(repetitions_)));
    const int series = static_cast<int>(std::trunc(readLeadingNumber(series_)));
    times_ = hillTimes(secondsToTimeValue(seconds[0]), secondsToTimeValue(seconds[1]), secondsToTimeValue(seconds[2]),
                       reps, series);
    labelEffort_ = QStringLiteral("Total tiempo de esfuerzo .... = ") + formatHms(times_.effort);
    labelTotal_ = QStringLiteral("Total tiempo de las series ... = ") + formatHms(times_.total);
    return out;
}

Outcome HillEditor::accept(PlanViews* views) {
    Outcome out;
    // Checks run in order: the effort, then the recovery must be set (even for one repetition),
    // the level must be in 1..kLevels (otherwise accept returns silently), and repetitions must be
    // at least 1. Each failure returns without closing.
    if (effort_ == kZero) {
        out.focus = QStringLiteral("TextEsfuerzo");
        return out;
    }
    if (recovery_ == kZero) {
        out.focus = QStringLiteral("TextRecuperación");
        return out;
    }
    if (level_ < 1 || level_ > kLevels) return out;
    if (std::trunc(readLeadingNumber(repetitions_)) < 1) {
        out.say(QStringLiteral("¡ojo! ") + repetitions_ + QStringLiteral("  parecen unas repeticiones excesivas, revise"));
        repetitions_ = QStringLiteral("1");
        session_.record().Repetitions = 1;
        out.append(recompute());
        out.focus = QStringLiteral("TextRepeticiones");
        return out;
    }
    // A final recompute checks the time boxes again; any message from it keeps the editor open.
    out.append(recompute());
    if (!out.messages.empty()) return out;

    Stores& stores = session_.stores();
    OutcomeSink sink(out);
    const double trimps = UnitTrimps(stores, times_.effort, level_, 0, 4, &sink);
    HillIntervalUnit& u = session_.record();
    // The minutes are clamped to the int16 range before the cast, so a very long effort cannot
    // wrap around.
    u.TotalMinutes = static_cast<int16>(std::clamp(hillTotalMinutes(times_.effort), 0, 32767));
    u.EffortTimeText = effort_;
    u.RecoveryText = recovery_;
    u.SeriesRecoveryText = seriesRecovery_;
    // Repetitions are at least 1 at this point; series are floored at 0, the same as countChanged.
    u.Repetitions = static_cast<byte_t>(std::trunc(readLeadingNumber(repetitions_)));
    u.Series = static_cast<byte_t>(std::max(0.0, std::trunc(readLeadingNumber(series_))));
    u.Level = static_cast<byte_t>(level_);
    u.Trimps = storedTrimps(trimps);
    u.Note = note_;
    session_.accept(hillSlotText(series_, repetitions_, effort_, recovery_, seriesRecovery_), views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome HillEditor::cancel(PlanViews* views) {
    Outcome out;
    // None of the box texts reach the record here; only the views are passed to the session.
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
