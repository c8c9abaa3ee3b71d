/*
 * Edits a modular interval unit of up to eight blocks, each with its own distance, level and
 * recovery, repeated as a number of series with a series recovery. The text boxes live in
 * ModularEditor. The record's per-block arrays, used at indices 1 to 8, hold distances in km,
 * effort times, levels and recovery times. A distance or level change goes through recomputeBlock
 * to set that block's effort time. Each accepted change ends in totals, which sums the blocks into
 * TotalKm and the labels. accept adds per-block trimps and passes the modularSlotText summary to
 * the session.
 */
#include "units/modular.h"

#include <algorithm>
#include <cmath>

#include "model/timevalue.h"
#include "physiology/paces.h"
#include "units/intervals.h"

namespace trondavel {

namespace {
const QString kZero = QStringLiteral("00:00");
// Widget names are numbered from 0, so block 1 gives "TextDist0".
QString boxName(const char* base, int b) { return QString::fromUtf8(base) + QString::number(b - 1); }
}  // namespace

// Blocks with an empty distance are skipped. Series "3", blocks 400/01:00 and 200/00:30, and
// series recovery 03:00 give "Modulares 3 ( 400 m. rec 01:00 + 200 m. rec 00:30 )  rec 03:00)".
QString modularSlotText(const QString& series, const std::array<QString, 8>& distances,
                        const std::array<QString, 8>& recoveries, const QString& seriesRecovery) {
    QString list;
    if (!distances[0].isEmpty()) list += QStringLiteral(" ( ") + distances[0] + QStringLiteral(" m. rec ") + recoveries[0];
    for (int b = 2; b <= 8; ++b)
        if (!distances[b - 1].isEmpty())
            list += QStringLiteral(" + ") + distances[b - 1] + QStringLiteral(" m. rec ") + recoveries[b - 1];
    // Only a series number above 1 adds the closing part and the series recovery; otherwise the
    // block list follows "Modulares " directly.
    if (readLeadingNumber(series) > 1)
        return QStringLiteral("Modulares ") + series + list + QStringLiteral(" )  rec ") + seriesRecovery +
               QStringLiteral(")");
    return QStringLiteral("Modulares ") + list;
}

ModularEditor::ModularEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    ModularIntervalUnit& u = session_.record();
    if (session_.isNew()) {
        recovery_.fill(kZero);
        seriesRecovery_ = kZero;
        series_ = QStringLiteral("1");
        u.Series = 1;
        return;
    }
    for (int b = 1; b <= 8; ++b) {
        // A stored level above kLevels reads as 0. A zero distance leaves its box empty, and each
        // recovery is shown as minutes and seconds.
        levelRow_[idx(b)] = u.BlockLevel[b] <= kLevels ? u.BlockLevel[b] : 0;
        const float metres = u.DistanceKm[b] * 1000.0f;
        if (metres > 0) distance_[idx(b)] = singleText(metres);
        recovery_[idx(b)] = formatMmSs(u.RecoveryTime[b]);
    }
    seriesRecovery_ = formatMmSs(u.SeriesRecoveryTime);
    series_ = QString::number(u.Series);
    note_ = u.Note;
    // Rebuilds the labels from the stored values; any warning it returns is not shown when the
    // editor opens.
    totals();
}

// A block's effort time is km x pace at its level; e.g. 400 m gives 0.4 x pace. A block with no
// valid level keeps whatever EffortTime and BlockLevel it had.
void ModularEditor::recomputeBlock(int b) {
    const int level = levelRow_[idx(b)];
    if (level < 1 || level > kLevels) return;
    ModularIntervalUnit& u = session_.record();
    u.EffortTime[b] = readLeadingNumber(distance_[idx(b)]) / 1000.0 * EffectivePace(session_.stores(), level);
    u.BlockLevel[b] = static_cast<byte_t>(level);
}

Outcome ModularEditor::setDistanceText(int b, const QString& text) {
    Outcome out;
    distance_[idx(b)] = text;
    const double d = readLeadingNumber(text);
    // Over 30 000 m the box is cleared and the record is left as it was.
    if (d > 30000) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parece una distancia excesiva, revise"));
        distance_[idx(b)].clear();
        out.focus = boxName("TextDist", b);
        return out;
    }
    ModularIntervalUnit& u = session_.record();
    // All eight km values are reread from the boxes, so the record follows every box; an empty box
    // gives 0.
    for (int k = 1; k <= 8; ++k) u.DistanceKm[k] = static_cast<float>(readLeadingNumber(distance_[idx(k)]) / 1000.0);
    // The distance picks the block's level and replaces any level chosen before.
    levelRow_[idx(b)] = levelForRepetitionDistance(d);
    recomputeBlock(b);
    out.append(totals());
    return out;
}

Outcome ModularEditor::chooseLevel(int b, int level) {
    levelRow_[idx(b)] = level >= 1 && level <= kLevels ? level : 0;
    recomputeBlock(b);
    return totals();
}

Outcome ModularEditor::setRecoveryText(int b, const QString& text) {
    Outcome out;
    // Text that does not parse is not stored; box and record keep the earlier recovery.
    const auto s = minuteBoxSeconds(text);
    if (!s) {
        out.say(text + QStringLiteral(" no es una fecha válida."));
        out.focus = boxName("TextRecuperación", b);
        return out;
    }
    recovery_[idx(b)] = text;
    session_.record().RecoveryTime[b] = secondsToTimeValue(*s);
    out.append(totals());
    return out;
}

Outcome ModularEditor::setSeriesRecoveryText(const QString& text) {
    Outcome out;
    const auto s = minuteBoxSeconds(text);
    if (!s) {
        out.say(text + QStringLiteral(" no es una fecha válida."));
        out.focus = QStringLiteral("TextRecuperaciónSeries");
        return out;
    }
    seriesRecovery_ = text;
    session_.record().SeriesRecoveryTime = secondsToTimeValue(*s);
    out.append(totals());
    return out;
}

Outcome ModularEditor::setSeriesText(const QString& text) {
    Outcome out;
    series_ = text;
    const double series = readLeadingNumber(text);
    // A series reading of 0, empty text included, stays in the box but leaves the record's Series
    // and the totals unchanged.
    if (series == 0) return out;
    if (series > 50) {
        out.say(QStringLiteral("¡ojo! ") + text + QStringLiteral("  parecen unas series excesivas, revise"));
        series_ = QStringLiteral("1");
        session_.record().Series = 1;
        out.append(totals());
        out.focus = QStringLiteral("TextSeries");
        return out;
    }
    session_.record().Series = static_cast<byte_t>(std::max(0.0, std::trunc(series)));
    out.append(totals());
    return out;
}

Outcome ModularEditor::totals() {
    Outcome out;
    ModularIntervalUnit& u = session_.record();
    float km = 0;
    double effort = 0, recovery = 0;
    // Example: blocks of 0.4 and 0.2 km with 3 series give TotalKm 1.8 and three times the summed
    // effort. Recoveries of blocks 1 to 7 count but block 8's does not, and the series recovery is
    // added once per series.
    for (int b = 1; b <= 8; ++b) {
        km += u.DistanceKm[b];
        effort += u.EffortTime[b];
        if (b <= 7) recovery += u.RecoveryTime[b];
    }
    recovery += u.SeriesRecoveryTime;
    u.TotalKm = km * static_cast<float>(u.Series);
    effortTotal_ = effort * u.Series;
    recoveryTotal_ = recovery * u.Series;
    // Over 50 km only a warning is given; nothing is reset.
    if (u.TotalKm > 50)
        out.say(QStringLiteral("¡ojo! ") + singleText(u.TotalKm) + QStringLiteral("  parece una distancia excesiva, revise"));
    labelEffort_ = QStringLiteral("Total tiempo de esfuerzo .... = ") + formatHms(effortTotal_);
    labelDistance_ = QStringLiteral("Total distancia en las series = ") + singleText(u.TotalKm * 1000.0f);
    labelTotal_ = QStringLiteral("Total tiempo de las series .. = ") + formatHms(effortTotal_ + recoveryTotal_);
    return out;
}

Outcome ModularEditor::accept(PlanViews* views) {
    Outcome out;
    Stores& stores = session_.stores();
    ModularIntervalUnit& u = session_.record();
    OutcomeSink sink(out);
    double trimps = 0;
    // Trimps are counted only when the rest rate is below the max. Each block with effort adds the
    // trimps of its effort times Series, at its own level.
    if (stores.athlete.RestHeartRate < stores.athlete.MaxHeartRate)
        for (int b = 1; b <= 8; ++b)
            if (u.EffortTime[b] > 0) trimps += UnitTrimps(stores, u.EffortTime[b] * u.Series, u.BlockLevel[b], 0, 3, &sink);
    u.Trimps = storedTrimps(trimps);
    u.Note = note_;
    // The summary is built from the box texts, not from the record's arrays.
    session_.accept(modularSlotText(series_, distance_, recovery_, seriesRecovery_), views);
    out.close = Outcome::Close::Accepted;
    return out;
}

Outcome ModularEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
