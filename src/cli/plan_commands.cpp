/*
 * Runs the three plan commands, which share one way of reading arguments. The words are split into
 * positional paths and known options, the campaign is read with its athlete and settings files
 * through readCampaignFiles, and the week-1 Monday comes from --start-monday or from
 * startMondayFor. import-runs reads each recorded run, passes them all to importRuns, prints one
 * line per file, and writes the campaign files back only when a run was imported. The export
 * commands turn the campaign and settings into iCalendar or CSV bytes and save them as one file.
 */
#include "plan_commands.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <iostream>
#include <map>

#include "exchange/campaign_files.h"
#include "exchange/plan_calendar.h"
#include "exchange/plan_export.h"
#include "imports/run_import.h"
#include "storage/file_io.h"

namespace trondavel::cli {

const char* const kPlanCommandsUsage =
    "\n"
    "Carreras registradas y exportación del plan:\n"
    "  trondavel-cli import-runs CAMPAÑA CARRERA... [--start-monday AAAA-MM-DD]\n"
    "                [--athlete ATLETA] [--settings DATOS]\n"
    "  trondavel-cli export-ical CAMPAÑA SALIDA.ics [--side programmed|realized]\n"
    "                [--start-monday AAAA-MM-DD] [--athlete ATLETA] [--settings DATOS]\n"
    "  trondavel-cli export-csv CAMPAÑA SALIDA.csv [las mismas opciones]\n"
    "\n"
    "  import-runs  pasa cada carrera (GPX, TCX o FIT) a una carrera continua del\n"
    "               entrenamiento realizado, en la primera carga libre de la sesión de\n"
    "               su fecha (mañana si empezó antes de las 14:00), y escribe la\n"
    "               campaña y el fichero de atleta. Una línea por fichero. Estado 0 si\n"
    "               se importó alguna carrera (o no había ninguna), 1 si fallaron todas.\n"
    "  export-ical  el plan como calendario (iCalendar), un evento por sesión.\n"
    "  export-csv   el plan como hoja de cálculo (CSV), una fila por unidad.\n"
    "\n"
    "  Por omisión el fichero de datos es el Datos.dat de la carpeta de la campaña y el\n"
    "  de atleta el que da nombre a la campaña (\"Atleta.Prg\" para \"Atleta 2015.Cmp\").\n"
    "  --start-monday  lunes en que empieza la semana 1 del mesociclo 1; por omisión el\n"
    "                  guardado por el programa para la campaña, o el lunes anterior al\n"
    "                  1 de septiembre. --side: por omisión programmed.\n";

namespace {

// File and reading failures give 1. A command line not understood gives 2, after the usage text is
// printed.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

struct Arguments {
    QStringList positional;
    std::map<QString, QString> options;
};

// Splits the arguments; nullopt for an unknown option or one without its value.
std::optional<Arguments> splitArguments(const QStringList& args, const QStringList& known) {
    Arguments out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            out.positional << a;
            continue;
        }
        // A value follows "=" or is the next word, even one starting with "--". So "--athlete
        // --settings x" takes "--settings" as the athlete path and leaves x positional.
        QString name = a, value;
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); eq >= 0) {
            name = a.left(eq);
            value = a.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return std::nullopt;
        }
        if (!known.contains(name)) return std::nullopt;
        // A repeated option keeps the last value given.
        out.options[name] = value;
    }
    return out;
}

std::optional<QString> option(const Arguments& a, const char* name) {
    const auto it = a.options.find(QString::fromLatin1(name));
    if (it == a.options.end()) return std::nullopt;
    return it->second;
}

void usageError(const QString& why) {
    std::cerr << "trondavel-cli: " << why.toStdString() << "\n" << kPlanCommandsUsage;
}

void failure(const QString& why) { std::cerr << "trondavel-cli: " << why.toStdString() << '\n'; }

// The first Monday from the option, or kept for the campaign, or the default one.
std::optional<QDate> startMonday(const Arguments& a, const CampaignFiles& files) {
    if (const auto text = option(a, "--start-monday")) {
        const QDate d = QDate::fromString(*text, Qt::ISODate);
        // The text must be an ISO date that falls on a Monday (dayOfWeek 1). Anything else gives
        // nullopt, which both callers report as a usage error.
        if (!d.isValid() || d.dayOfWeek() != 1) return std::nullopt;
        return d;
    }
    // Without the option, startMondayFor receives the campaign's folder, key and name and today's
    // date, and it makes the choice.
    return startMondayFor(QFileInfo(files.campaignPath).absolutePath(), files.key, files.campaignName,
                          QDate::currentDate());
}

std::optional<CampaignFiles> read(const Arguments& a, bool athleteRequired) {
    CampaignFileOptions o;
    o.athletePath = option(a, "--athlete");
    o.settingsPath = option(a, "--settings");
    o.athleteRequired = athleteRequired;
    // The first positional word is the campaign path; both callers check that one exists. A
    // message returned instead of the files is printed here, so callers only return 1.
    auto result = readCampaignFiles(a.positional.front(), o);
    if (const QString* why = std::get_if<QString>(&result)) {
        failure(*why);
        return std::nullopt;
    }
    return std::move(std::get<CampaignFiles>(result));
}

int importRunsCommand(const QStringList& args) {
    const auto a = splitArguments(args, {QStringLiteral("--start-monday"), QStringLiteral("--athlete"),
                                         QStringLiteral("--settings")});
    // Only the campaign path is required. With no run files the command still reads the campaign
    // and ends with status 0.
    if (!a || a->positional.isEmpty()) {
        usageError(QStringLiteral("import-runs: argumentos no válidos"));
        return kUsage;
    }
    auto files = read(*a, true);
    if (!files) return kFailed;
    const auto monday = startMonday(*a, *files);
    if (!monday) {
        usageError(QStringLiteral("--start-monday: debe ser un lunes escrito AAAA-MM-DD"));
        return kUsage;
    }
    const QStringList runPaths = a->positional.mid(1);
    std::vector<RunFile> runs;
    for (const QString& path : runPaths)
        runs.push_back({QFileInfo(path).fileName(), readRecordedRunFile(path, QTimeZone::systemTimeZone())});
    const RunImportReport report = importRuns(files->stores, runs, *monday);
    // The report lines are printed and flushed before any write, so they appear even when writing
    // the campaign then fails.
    for (const RunImportEntry& e : report.entries) std::cout << importLineText(e).toStdString() << '\n';
    std::cout.flush();
    // When no run was imported nothing is written, and the campaign and athlete files stay as they
    // were.
    if (report.importedCount() > 0) {
        const QString unwritten = writeCampaignFiles(*files);
        if (!unwritten.isEmpty()) {
            failure(QStringLiteral("no se puede escribir el fichero: ") + unwritten);
            return kFailed;
        }
    }
    // Three run files with one imported give 0, three with none imported give 1, and no run files
    // give 0.
    return report.importedCount() > 0 || runPaths.isEmpty() ? kOk : kFailed;
}

int exportCommand(const QStringList& args, bool calendar) {
    const auto a = splitArguments(args, {QStringLiteral("--side"), QStringLiteral("--start-monday"),
                                         QStringLiteral("--athlete"), QStringLiteral("--settings")});
    const QString name = calendar ? QStringLiteral("export-ical") : QStringLiteral("export-csv");
    // Exactly two positional words are required: the campaign and the output path.
    if (!a || a->positional.size() != 2) {
        usageError(name + QStringLiteral(": argumentos no válidos"));
        return kUsage;
    }
    const QString sideText = option(*a, "--side").value_or(QStringLiteral("programmed"));
    if (sideText != QLatin1String("programmed") && sideText != QLatin1String("realized")) {
        usageError(QStringLiteral("--side: programmed o realized"));
        return kUsage;
    }
    const auto files = read(*a, false);
    if (!files) return kFailed;
    const auto monday = startMonday(*a, *files);
    if (!monday) {
        usageError(QStringLiteral("--start-monday: debe ser un lunes escrito AAAA-MM-DD"));
        return kUsage;
    }
    // Anything other than "realized" has already been refused, so the comparison chooses between
    // the two sides. The export also carries the week-1 Monday, the campaign key and the present
    // time in UTC.
    const PlanExport what{sideText == QLatin1String("realized") ? PlanSide::Realized : PlanSide::Programmed, *monday,
                          files->key, QDateTime::currentDateTimeUtc()};
    const Stores& s = files->stores;
    const QByteArray out = calendar ? planICalendar(s.campaign, s.settings, what) : planCsv(s.campaign, s.settings, what);
    const QString& path = a->positional.back();
    // A failed save reports only the path; no reason is asked for here.
    if (!saveWholeFile(path, out)) {
        failure(QStringLiteral("no se puede escribir el fichero: ") + path);
        return kFailed;
    }
    return kOk;
}

}  // namespace

// nullopt means the first word is none of the plan commands, and main goes on to dump and rewrite.
// Otherwise the command runs on the remaining words and its exit status is returned.
std::optional<int> runPlanCommand(const QStringList& args) {
    if (args.isEmpty()) return std::nullopt;
    const QString& command = args.front();
    if (command == QLatin1String("import-runs")) return importRunsCommand(args.mid(1));
    if (command == QLatin1String("export-ical")) return exportCommand(args.mid(1), true);
    if (command == QLatin1String("export-csv")) return exportCommand(args.mid(1), false);
    return std::nullopt;
}

}  // namespace trondavel::cli
