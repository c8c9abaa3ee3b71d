/*
 * Drives the continuous-run editor through a UnitEditSession: user actions change the text boxes,
 * and the derive helpers recompute the missing time, distance or level into the unit record. mode_
 * picks which pair is typed: 1 is time plus level giving distance, 2 is distance plus level giving
 * time, and 3 is time plus distance giving the level. applyModeEnabling keeps the enabled controls
 * in step with the mode. Each action returns an Outcome carrying messages, the control to focus
 * and whether the window closes. accept validates everything, computes the trimps, writes the
 * record and hands the slot text to the session.
 */
#include "units/continuous.h"

#include <cmath>

#include "metrics/time_text.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "physiology/progressive_test.h"

namespace trondavel {

namespace {
// Names of the window's controls, used as Outcome focus targets.
const QString kTime = QStringLiteral("TextTiempo");
const QString kKm = QStringLiteral("TextKm");
const QString kLevel = QStringLiteral("ComboTipo");
const QString kProgress = QStringLiteral("CheckProgreso");
const QString kHeartRate = QStringLiteral("TextRc");
const QString kAccept = QStringLiteral("BotónAceptar");
const QString kZeroTime = QStringLiteral("0:00:00");
const QString kMissingTime = QStringLiteral("¡ojo! ") + QStringLiteral("  Debe introducir un tiempo, revise");
const QString kMissingDistance = QStringLiteral("¡ojo! ") + QStringLiteral("  Debe introducir una distancia, revise");
const QString kMissingLevel =
    QStringLiteral("¡ojo! ") + QStringLiteral("  Debe elegir un nivel de entrenamiento, revise");
}  // namespace

// With a test, the pace is taken as a rounded percentage of the reference pace. For example, a 300
// s/km run against a 240 s reference gives trunc(125 + 0.5) = 125, and levels are tried from 1
// upward. A test level percent of 0 falls back to kDefaultLevelPercent.
int levelFromPace(const Stores& stores, double paceSeconds) {
    const QString reference = TestReferencePace(stores.campaign);
    if (const ProgressiveTest* test = latestTest(stores.campaign); test && !reference.isEmpty()) {
        const auto r = ParseTimeToSeconds(QStringLiteral("0:") + reference);
        // A reference that fails to parse or is not positive would make the percentage
        // meaningless, so level 1 is returned.
        if (!r || *r <= 0) return 1;
        const double q = std::trunc(paceSeconds / *r * 100.0 + 0.5);
        for (int level = 1; level <= kLevels; ++level) {
            const int pct = test->LevelPercent[level] != 0 ? test->LevelPercent[level] : kDefaultLevelPercent[level - 1];
            if (pct <= q) return level;
        }
        return 1;
    }
    // Without a test, the stored level paces are day fractions scaled to seconds and by the
    // athlete's condition factor. With the factory paces and a factor of 1, a 285 s/km run matches
    // levels 1 (330) and 2 (300) but not 3 (270), so the result is 2.
    int found = 1;
    for (int level = 1; level <= 4; ++level) {
        const double levelPace = stores.settings.LevelPace[level] * kSecondsPerDay *
                                 static_cast<double>(stores.athlete.ConditionFactor);
        if (levelPace >= paceSeconds) found = level;
    }
    return found;
}

// A new unit starts with a zero time in mode 1. An existing unit restores its boxes, and a stored
// mode outside 1..3 becomes 1.
ContinuousEditor::ContinuousEditor(Stores& stores, EditorContext& ctx) : session_(stores, ctx) {
    const ContinuousRunUnit& u = session_.record();
    if (session_.isNew()) {
        time_ = kZeroTime;
        mode_ = 1;
    } else {
        time_ = formatHms(u.Duration);
        km_ = u.Km != 0 ? singleText(u.Km) : QString();
        level_ = u.Level;
        mode_ = u.EntryMode >= 1 && u.EntryMode <= 3 ? u.EntryMode : 1;
        note_ = u.Note;
        // Heart rate, the progress mark and the route exist only on the realized side. A route
        // index beyond the athlete's route list becomes 0, the header row.
        if (side() == PlanSide::Realized) {
            heartRate_ = u.AverageHeartRate != 0 ? QString::number(u.AverageHeartRate) : QString();
            progress_ = u.ProgressChartFlag == 1;
            const int routes = static_cast<int>(stores.athlete.routes.size());
            route_ = u.RouteIndex <= routes ? u.RouteIndex : 0;
        }
        levelHeartRate_ = tableHeartRate(stores.settings, level_);
    }
    applyModeEnabling();
}

// Level 0 is not listed here, and a level above kLevels is not added either.
std::vector<ContinuousEditor::LevelChoice> ContinuousEditor::levelChoices() const {
    std::vector<LevelChoice> out;
    const Settings& s = session_.stores().settings;
    for (int level = 1; level <= 4; ++level) out.push_back({level, levelName(s, level)});
    if (level_ > 4 && level_ <= kLevels) out.push_back({level_, levelName(s, level_)});
    return out;
}

// Rows follow the order of the athlete's routes, so row n is route n-1, as chooseRoute expects.
QStringList ContinuousEditor::routeRows() const {
    QStringList rows;
    for (const Route& r : session_.stores().athlete.routes)
        rows << r.Name + QStringLiteral(" (") + QString::number(r.LengthMetres) + QStringLiteral(" m.)");
    return rows;
}

QString ContinuousEditor::withPoint(const QString& text) { return withDecimalPoint(text); }

// Mode 1 does not change routeEnabled_, so it keeps its value from the previous mode.
void ContinuousEditor::applyModeEnabling() {
    switch (mode_) {
    case 1:
        timeEnabled_ = true, kmEnabled_ = false, levelEnabled_ = true, progressEnabled_ = false;
        break;
    case 2:
        timeEnabled_ = false, kmEnabled_ = true, levelEnabled_ = true, routeEnabled_ = false, progressEnabled_ = false;
        break;
    default:
        timeEnabled_ = true, kmEnabled_ = true, levelEnabled_ = false, routeEnabled_ = true, progressEnabled_ = true;
        break;
    }
}

// A zero time counts as not given, just like an empty distance box.
bool ContinuousEditor::bothGiven() const { return !km_.isEmpty() && time_ != kZeroTime; }

// Out-of-range modes return an empty Outcome with nothing changed. Focus moves only for new units,
// and switching to mode 3 with both values present derives the level at once.
Outcome ContinuousEditor::chooseMode(int mode) {
    Outcome out;
    if (mode < 1 || mode > 3) return out;
    mode_ = mode;
    applyModeEnabling();
    if (session_.isNew()) out.focus = mode == 2 ? kKm : kTime;
    if (mode == 3 && bothGiven()) deriveLevelFromPace(out);
    return out;
}

// Only the leading number is read, and the accepted range is 0.1 to 100 km inclusive.
bool ContinuousEditor::kmBoxValid(Outcome& out) const {
    const double km = readLeadingNumber(km_);
    if (km >= 0.1 && km <= 100) return true;
    out.say(QStringLiteral("¡ojo! ") + km_ + QStringLiteral(" Km") +
            QStringLiteral("  parece una distancia de carrera excesiva o corta, revise"));
    out.focus = kKm;
    return false;
}

// On a bad time the level is cleared to 0, so that a later accept asks for the level again. A zero
// effective pace leaves the distance box as it was.
bool ContinuousEditor::deriveFromTime(Outcome& out) {
    const auto seconds = timeBoxSeconds(time_);
    if (!seconds) {
        out.say(time_ + QStringLiteral(" no es una fecha válida."));
        level_ = 0;
        out.focus = kTime;
        return false;
    }
    const Stores& stores = session_.stores();
    ContinuousRunUnit& u = session_.record();
    const double duration = secondsToTimeValue(*seconds);
    const double pace = EffectivePace(stores, level_);
    // Time divided by pace per km, rounded to two decimals; the record then takes its Km back from
    // that text, so both show the same value.
    if (pace != 0) km_ = numberText(roundTwoDecimals(duration / pace));
    u.Level = static_cast<byte_t>(level_);
    u.Duration = duration;
    u.Km = static_cast<float>(readLeadingNumber(km_));
    levelHeartRate_ = tableHeartRate(stores.settings, level_);
    return true;
}

// No validation here: an empty distance box reads as 0 and gives a zero duration.
void ContinuousEditor::deriveFromDistance() {
    const Stores& stores = session_.stores();
    ContinuousRunUnit& u = session_.record();
    const double km = readLeadingNumber(km_);
    u.Duration = km * EffectivePace(stores, level_);
    u.Level = static_cast<byte_t>(level_);
    u.Km = static_cast<float>(km);
    time_ = formatHms(u.Duration);
    levelHeartRate_ = tableHeartRate(stores.settings, level_);
}

// A distance of 0 gives an infinite pace, which falls outside 120..800 s/km and shows the pace
// warning. In every case except an unparsable time, the time and distance are still written to the
// record.
void ContinuousEditor::deriveLevelFromPace(Outcome& out) {
    const auto seconds = timeBoxSeconds(time_);
    if (!seconds) {
        out.say(time_ + QStringLiteral(" no es un tiempo válido"));
        out.focus = kTime;
        return;
    }
    const Stores& stores = session_.stores();
    ContinuousRunUnit& u = session_.record();
    const double km = readLeadingNumber(km_);
    const double pace = km != 0 ? *seconds / km : INFINITY;
    if (pace < 120 || pace > 800) {
        out.say(QStringLiteral("¡ojo! ") + QStringLiteral("  parece un ritmo muy alto o bajo, revise"));
        out.focus = kKm;
    } else {
        // The pace is split into whole minutes and seconds, so 305.7 s gives "5:05".
        const int minutes = static_cast<int>(pace / 60);
        const int secs = static_cast<int>(pace - minutes * 60);
        pace_ = QStringLiteral("%1:%2").arg(minutes).arg(secs, 2, 10, QLatin1Char('0'));
        level_ = levelFromPace(stores, pace);
        u.Level = static_cast<byte_t>(level_);
        levelHeartRate_ = tableHeartRate(stores.settings, level_);
    }
    u.Duration = secondsToTimeValue(*seconds);
    u.Km = static_cast<float>(km);
}

// An out-of-range choice clears the level. Mode 3 derives the level from the pace, so choosing one
// there changes only level_.
Outcome ContinuousEditor::chooseLevel(int level) {
    Outcome out;
    level_ = level >= 0 && level <= kLevels ? level : 0;
    if (level_ == 0) return out;
    if (mode_ == 1)
        deriveFromTime(out);
    else if (mode_ == 2)
        deriveFromDistance();
    return out;
}

// Rows are 1-based and index the route list at row-1; any other row clears the route. A 3200 m
// route gives a distance of 3.2 km, and the level list is enabled again.
Outcome ContinuousEditor::chooseRoute(int row) {
    Outcome out;
    const auto& routes = session_.stores().athlete.routes;
    if (row < 1 || row > static_cast<int>(routes.size())) {
        route_ = 0;
        return out;
    }
    route_ = row;
    km_ = numberText(routes[static_cast<std::size_t>(row - 1)].LengthMetres / 1000.0);
    session_.record().Km = static_cast<float>(readLeadingNumber(km_));
    levelEnabled_ = true;
    if (bothGiven()) deriveLevelFromPace(out);
    return out;
}

// Mode 1 recomputes only once a distance box and a level are present; mode 3 needs both values.
Outcome ContinuousEditor::leaveTime() {
    Outcome out;
    if (mode_ == 1 && !km_.isEmpty() && level_ != 0)
        deriveFromTime(out);
    else if (mode_ == 3 && bothGiven())
        deriveLevelFromPace(out);
    return out;
}

// An empty box is ignored, and an out-of-range distance stops before any derivation.
Outcome ContinuousEditor::leaveKm() {
    Outcome out;
    if (km_.isEmpty()) return out;
    if (!kmBoxValid(out)) return out;
    if (mode_ == 2 && level_ != 0)
        deriveFromDistance();
    else if (mode_ == 3 && bothGiven())
        deriveLevelFromPace(out);
    return out;
}

// Focus moves to the accept button only when leaving the box raised no message.
Outcome ContinuousEditor::enterInKm() {
    Outcome out = leaveKm();
    if (out.messages.empty()) out.focus = kAccept;
    return out;
}

QString ContinuousEditor::slotText(const QString& time, const QString& name, const QString& note) {
    return QStringLiteral("Continua ") + time + QLatin1Char(' ') + name + QLatin1Char(' ') + note;
}

// Checks run in a fixed order, and each returns early with its message: missing entry, distance
// range, re-derivation for units opened from the week grid, time parse, then heart rate. The
// record is written only after all of them pass.
Outcome ContinuousEditor::accept(PlanViews* views) {
    Outcome out;
    if (time_ == kZeroTime || km_.isEmpty()) {
        missingEntry(out);
        return out;
    }
    if (!kmBoxValid(out)) return out;
    EditorContext& ctx = session_.context();
    if (ctx.OpenedFromWeekGrid && level_ != 0) {
        if (mode_ == 1 && !deriveFromTime(out)) return out;
        if (mode_ == 2) deriveFromDistance();
    }
    const auto seconds = timeBoxSeconds(time_);
    if (!seconds) {
        out.say(time_ + QStringLiteral(" no es un tiempo válido"));
        out.focus = kTime;
        return out;
    }
    Stores& stores = session_.stores();
    const bool realized = side() == PlanSide::Realized;
    // Only the integer part of the typed heart rate is used, and on the programmed side it is
    // always 0.
    const int h = realized ? static_cast<int>(std::trunc(readLeadingNumber(heartRate_))) : 0;

    if (realized) {
        // A heart rate out of range is refused on its own: the rest of the entry
        // stays as typed.
        if (h != 0 && !(h > 100 && h < 220)) {
            out.say(QStringLiteral("Pulsaciones mas bajas o altas de lo normal"));
            out.focus = kHeartRate;
            return out;
        }
        if (progress_ && h == 0) {
            out.say(QStringLiteral("Debe incluir unas pulsaciones medias o desactivar la casilla * Marcar para "
                                   "incluir en gráfica de progreso *"));
            out.focus = kProgress;
            return out;
        }
    }

    OutcomeSink sink(out);
    ContinuousRunUnit& u = session_.record();
    // A level already stored in the record wins over the one chosen in the editor.
    const int unitLevel = u.Level != 0 ? u.Level : level_;
    // Trimps are computed before any field is written, so messages from the calculation go into
    // this Outcome through the sink.
    const double trimps = UnitTrimps(stores, secondsToTimeValue(*seconds), unitLevel, h > 0 ? h : 0, 3, &sink);

    // Everything checked: write the unit.
    u.Level = static_cast<byte_t>(unitLevel);
    u.Duration = secondsToTimeValue(*seconds);
    u.Km = static_cast<float>(readLeadingNumber(km_));
    u.Note = note_;
    u.Trimps = storedTrimps(trimps);
    u.EntryMode = static_cast<byte_t>(mode_);
    if (realized) {
        u.AverageHeartRate = static_cast<int16>(h);
        // The progress mark is set only for a mode-3 run with a heart rate and cleared when
        // unticked. A ticked box in another mode leaves the stored flag unchanged.
        if (progress_ && h > 0 && mode_ == 3)
            u.ProgressChartFlag = 1;
        else if (!progress_)
            u.ProgressChartFlag = 0;
        // Route 0 leaves any stored route index in place.
        if (route_ > 0) u.RouteIndex = static_cast<byte_t>(route_);
    }
    session_.accept(slotText(time_, levelName(stores.settings, unitLevel), note_), views);
    ctx.OpenedFromWeekGrid = false;
    out.close = Outcome::Close::Accepted;
    return out;
}

// Within each mode the first missing item wins. For example, a mode-2 entry with a distance but no
// level asks for the level first.
void ContinuousEditor::missingEntry(Outcome& out) const {
    // Says what "Aceptar" still lacks, in the order the mode asks for it, and goes
    // to the control that gives it.
    const bool noTime = time_ == kZeroTime;
    const bool noKm = km_.isEmpty();
    auto ask = [&out](const QString& text, const QString& focus) {
        out.say(text);
        out.focus = focus;
    };
    switch (mode_) {
        case 1:
            if (noTime) return ask(kMissingTime, kTime);
            if (level_ == 0) return ask(kMissingLevel, kLevel);
            return ask(kMissingDistance, kTime);  // the level has no pace to give one
        case 2:
            if (noKm) return ask(kMissingDistance, kKm);
            if (level_ == 0) return ask(kMissingLevel, kLevel);
            // Focus goes to the distance box because in mode 2 the time comes from the distance.
            return ask(kMissingTime, kKm);
        default:
            if (noTime) return ask(kMissingTime, kTime);
            return ask(kMissingDistance, kKm);
    }
}

// Clears the week-grid flag just as accept does, so the next editor opened does not inherit it.
Outcome ContinuousEditor::cancel(PlanViews* views) {
    Outcome out;
    session_.cancel(views);
    session_.context().OpenedFromWeekGrid = false;
    out.close = Outcome::Close::Cancelled;
    return out;
}

}  // namespace trondavel
