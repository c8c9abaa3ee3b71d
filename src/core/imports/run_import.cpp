/*
 * Places recorded runs on the realized side of the campaign as continuous-run units by filling the
 * continuous-run editor as a user would. importRuns marks unreadable files as skipped, sorts the
 * rest by start date and time, and calls placeRun for each. placeRun maps the date to a plan day
 * and the start time to a session, refuses a run already imported, takes the first free load slot
 * and has the editor accept the unit. The report keeps one entry per input file in input order,
 * and the summary texts are built from it.
 */
#include "imports/run_import.h"

#include <algorithm>
#include <cmath>

#include "model/plan_index.h"
#include "model/timevalue.h"
#include "units/continuous.h"
#include "units/number_text.h"

namespace trondavel {

int RunImportReport::importedCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.imported; }));
}
int RunImportReport::skippedCount() const { return static_cast<int>(entries.size()) - importedCount(); }

// Before 14:00 is the morning session 1, from 14:00 on the afternoon session 2: 13:59 gives 1,
// 14:00 gives 2.
int sessionOfTime(const QTime& time) { return time < QTime(14, 0) ? 1 : 2; }

namespace {

// The time box of the editor holds "h:mm:ss": at most 9:59:59.
constexpr double kLongestRunSeconds = 10 * 3600;

// True when no unit of any type stands at the position on the side.
bool holdsNoUnit(const SideUnits& units, int position) {
    // A find result of 0 means no unit of that type stands at the position.
    return units.continuous.find(position) == 0 && units.intervals.find(position) == 0 &&
           units.fartlek.find(position) == 0 && units.progressive.find(position) == 0 &&
           units.modular.find(position) == 0 && units.hills.find(position) == 0 && units.strength.find(position) == 0;
}

// The week being looked at while the editor writes a unit elsewhere: the totals
// are recomputed for the campaign's current week, so it points at the run's week
// for that moment.
class CurrentWeekOverride {
public:
    // Stores the current mesocycle and week and sets the run's week; the destructor puts them
    // back, so every return out of placeRun after construction restores them. Copying is deleted
    // so that the restore happens only once.
    CurrentWeekOverride(Campaign& c, int mesocycle, int week)
        : c_(c), mesocycle_(c.CurrentMesocycle), week_(c.CurrentWeek) {
        c_.CurrentMesocycle = static_cast<byte_t>(mesocycle);
        c_.CurrentWeek = static_cast<byte_t>(week);
    }
    ~CurrentWeekOverride() {
        c_.CurrentMesocycle = mesocycle_;
        c_.CurrentWeek = week_;
    }
    CurrentWeekOverride(const CurrentWeekOverride&) = delete;
    CurrentWeekOverride& operator=(const CurrentWeekOverride&) = delete;

private:
    Campaign& c_;
    byte_t mesocycle_, week_;
};

QString sessionWords(int session) {
    return session == 1 ? QStringLiteral("sesión de mañana") : QStringLiteral("sesión de tarde");
}

// Places one run, or says why it cannot be placed.
QString placeRun(Stores& stores, const RecordedRun& run, const QDate& startMonday, RunPlacement& at) {
    // Values are rounded before the checks, so 0.4 s counts as 0 and is refused, and 35999.6 s
    // rounds to 36000 and is refused as 10 hours.
    const long long seconds = std::llround(run.durationSeconds);
    const long long metres = std::llround(run.distanceMetres);
    if (seconds <= 0) return QStringLiteral("la carrera no tiene duración (0 s)");
    if (metres <= 0) return QStringLiteral("la carrera no tiene distancia (0 m)");
    if (seconds >= kLongestRunSeconds)
        return QStringLiteral("la carrera dura 10 horas o más (%1); una carrera continua admite hasta 9:59:59")
            .arg(formatHms(secondsToTimeValue(static_cast<double>(seconds))));

    const auto day = planDayOf(startMonday, run.date);
    if (!day)
        return QStringLiteral("el %1 está fuera de las 52 semanas de la campaña (del %2 al %3)")
            .arg(run.date.toString(QStringLiteral("dd/MM/yyyy")), startMonday.toString(QStringLiteral("dd/MM/yyyy")),
                 lastPlanDate(startMonday).toString(QStringLiteral("dd/MM/yyyy")));
    at.day = *day;
    at.date = run.date;
    at.session = sessionOfTime(run.time);
    const int row = gridRow(day->day, at.session);
    // The five load positions of the run's session, one for each slot from 1 to 5.
    const auto positions = sessionPositions(day->mesocycle, day->week, row);
    // The same run imported before stays as it is.
    const QString note = QStringLiteral("Importado de ") + run.fileName;
    const auto& runs = stores.campaign.units[PlanSide::Realized].continuous;
    // A run counts as already imported when one of the session's slots holds a continuous unit
    // with the same note, and so the same file name, and the same duration in seconds; a file with
    // that name but another duration is placed again.
    for (int c = 1; c <= 5; ++c) {
        const int index = runs.find(positions[static_cast<std::size_t>(c - 1)]);
        if (index > 0 && runs.at(index).Note == note && timeValueToSeconds(runs.at(index).Duration) == seconds)
            return QStringLiteral("ya está importada en la carga %1 de la %2 del %3")
                .arg(c)
                .arg(sessionWords(at.session), dayAndDateText(run.date));
    }
    at.slot = 0;
    // The first slot with no realized text and no unit of any type; at.slot stays 0 when all five
    // are taken.
    for (int c = 1; c <= 5; ++c) {
        const int p = positions[static_cast<std::size_t>(c - 1)];
        if (stores.campaign.slotText(PlanSide::Realized, p).isEmpty() &&
            holdsNoUnit(stores.campaign.units[PlanSide::Realized], p)) {
            at.slot = c;
            at.position = p;
            break;
        }
    }
    if (at.slot == 0)
        return QStringLiteral("la %1 del %2 no tiene ninguna carga libre")
            .arg(sessionWords(at.session), dayAndDateText(run.date));

    // The continuous-run editor, as a user would fill it: both entered.
    EditorContext ctx;
    ctx.ActiveSide = PlanSide::Realized;
    ctx.ActivePosition = at.position;
    ctx.ActiveTypeCode = ContinuousRunUnit::kTypeCode;
    ctx.OpenedFromWeekGrid = false;
    ctx.SelectedRow[PlanSide::Realized] = row;
    ctx.SelectedColumn[PlanSide::Realized] = at.slot;
    // Must exist before the editor is built and lives to the end of placeRun, so that the editor's
    // check and accept work on the run's week.
    const CurrentWeekOverride week(stores.campaign, day->mesocycle, day->week);
    ContinuousEditor editor(stores, ctx);
    editor.chooseMode(3);
    editor.setTimeText(formatHms(secondsToTimeValue(static_cast<double>(seconds))));
    editor.setKmText(numberText(static_cast<double>(metres) / 1000.0));
    const Outcome checked = editor.leaveKm();  // distance check, then the level from the pace
    // Messages from the distance check stop the import; the editor is cancelled so nothing is
    // written, and the messages become the reason.
    if (!checked.messages.empty()) {
        editor.cancel(nullptr);
        return checked.texts().join(QLatin1Char(' '));
    }
    if (run.averageHeartRate) {
        const long long h = std::llround(*run.averageHeartRate);
        // The rounded average heart rate is entered only when strictly between 100 and 220 bpm;
        // otherwise the field is left as the editor has it.
        if (h > 100 && h < 220) editor.setHeartRateText(QString::number(h));
    }
    editor.setNote(note);
    const Outcome accepted = editor.accept(nullptr);
    // A refused accept is cancelled too; with no message, a fixed reason is given.
    if (!accepted.accepted()) {
        editor.cancel(nullptr);
        const QString why = accepted.texts().join(QLatin1Char(' '));
        return why.isEmpty() ? QStringLiteral("el editor de carrera continua no la acepta") : why;
    }
    return QString();
}

}  // namespace

// entries is sized to the file list so that entry i always reports file i, whatever order the runs
// are placed in.
RunImportReport importRuns(Stores& stores, const std::vector<RunFile>& files, const QDate& startMonday) {
    RunImportReport report;
    report.entries.resize(files.size());
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < files.size(); ++i) {
        RunImportEntry& e = report.entries[i];
        e.fileName = files[i].fileName;
        if (!files[i].read.ok())
            e.reason = files[i].read.error;
        else
            order.push_back(i);
    }
    // Runs of one session fill its slots in order of start time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RecordedRun& x = *files[a].read.run;
        const RecordedRun& y = *files[b].read.run;
        return std::pair(x.date, x.time) < std::pair(y.date, y.time);
    });
    for (const std::size_t i : order) {
        RunImportEntry& e = report.entries[i];
        const QString why = placeRun(stores, *files[i].read.run, startMonday, e.placement);
        e.imported = why.isEmpty();
        e.reason = why;
        // placeRun may have filled the day and session before failing, so the placement of a
        // skipped run is cleared.
        if (!e.imported) e.placement = {};
    }
    // The modified flags are set only when at least one run was placed.
    if (report.importedCount() > 0) {
        stores.CampaignModified = true;
        stores.AthleteModified = true;  // the campaign's totals entry
    }
    return report;
}

QString importLineText(const RunImportEntry& e) {
    if (!e.imported) return e.fileName + QStringLiteral(": omitida: ") + e.reason;
    const RunPlacement& p = e.placement;
    return e.fileName + QStringLiteral(": importada en el mesociclo %1, semana %2, %3, %4, carga %5")
                            .arg(p.day.mesocycle)
                            .arg(p.day.week)
                            .arg(dayAndDateText(p.date), sessionWords(p.session))
                            .arg(p.slot);
}

// Singular and plural forms: 2 imported and 1 skipped give "2 carreras importadas, 1 omitida:",
// followed by one line per file in input order.
QString importSummaryText(const RunImportReport& report) {
    const int imported = report.importedCount();
    const int skipped = report.skippedCount();
    QString head = imported == 1 ? QStringLiteral("1 carrera importada")
                                 : QStringLiteral("%1 carreras importadas").arg(imported);
    if (skipped > 0)
        head += skipped == 1 ? QStringLiteral(", 1 omitida") : QStringLiteral(", %1 omitidas").arg(skipped);
    QStringList lines{head + QLatin1Char(':')};
    for (const RunImportEntry& e : report.entries) lines << importLineText(e);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace trondavel
