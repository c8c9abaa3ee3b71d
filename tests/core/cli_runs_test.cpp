// trondavel-cli import-runs, export-ical and export-csv, run as a separate process
// on a folder laid out as the program keeps it.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/plan_calendar.h"
#include "fixtures.h"
#include "model/plan_index.h"
#include "run_files.h"
#include "storage/files.h"
#include "storage/unit_codec.h"

using namespace trondavel;

namespace {

// One run of the program. exitCode stays -1 when the process timed out or crashed, because runCli
// then returns a default object, so every status assertion fails instead of reading leftover
// output.
struct Result {
    int exitCode = -1;
    std::string out;  // UTF-8
    std::string err;
    // Standard error is searched for a phrase, not compared whole, because the messages carry
    // paths and other detail around the phrase being checked.
    bool errHas(const char* text) const { return err.find(text) != std::string::npos; }
};

// Runs the program with the given folder as working directory, so relative file names in args
// resolve inside it. It waits up to 60 seconds and returns the status, standard output and
// standard error as byte strings.
Result runCli(const QStringList& args, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(TRONDAVEL_CLI_PATH), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// A data folder: "Datos.dat" (campaign stamp 2.0, as a settings file that has
// never written a campaign), "Atleta.Prg" with campaigns 2024 and 2025, and the
// empty campaign file "Atleta 2025.Cmp".
struct Folder {
    // The temporary folder is removed with the Folder, so each test starts from the same files and
    // leaves none behind.
    QTemporaryDir dir;
    Settings settings;
    Athlete athlete;
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }

    Folder() {
        // Only the athlete file name and the settings stamp change from the factory values. The
        // campaign stamp keeps its factory value, which the first import test later finds raised.
        setFactorySettings(settings, QStringLiteral("C:\\Trondavel\\"));
        settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        settings.SettingsStamp = kFormatVersion;
        // Campaign 2024 has non-zero totals that an import must leave alone. 2025 starts at zero,
        // so after an import its totals equal the sum of the imported units.
        athlete.campaigns = {CampaignSummary{QStringLiteral("2024"), 100, 90, 1000, 900, 0, 0, 0},
                             CampaignSummary{QStringLiteral("2025"), 0, 0, 0, 0, 0, 0, 0}};
        fx::writeFile(path("Datos.dat"), encodeSettings(settings));
        fx::writeFile(path("Atleta.Prg"), encodeAthlete(athlete));
        fx::writeFile(path("Atleta 2025.Cmp"), encodeCampaign(Campaign{}));
        // Two points 42 minutes apart at local offset +02:00, with heart rates 150 and 170. The
        // import gives a Tuesday morning session, an average heart rate of 160 and the 0:42:00
        // seen in the exported row.
        fx::writeFile(path("martes.gpx"), runs::gpx({{"2025-09-02T07:15:00+02:00", 40.0, -3.7, 150},
                                                    {"2025-09-02T07:57:00+02:00", 40.09, -3.7, 170}}));
        fx::writeFile(path("roto.gpx"), "<gpx><trk>");
    }
    // Reads the campaign back from disk, so tests check what the separate process wrote rather
    // than an in-memory copy.
    Campaign campaign() const {
        return decodeCampaign(fx::readFile(path("Atleta 2025.Cmp")), true);
    }
};

// A FIT run of 30:00 over 6.1 km on 2025-09-03, 18:05 at the watch.
QByteArray fitRun() {
    // The start is given as 16:05 on the FIT clock. The activity's local timestamp below puts the
    // watch two hours ahead, which gives the 18:05 above and makes the run an afternoon session.
    const auto start = runs::fitTime(2025, 9, 3, 16, 5, 0);
    runs::FitBuilder b;
    // FIT session fields 2, 8 and 9 are start time, total timer time in thousandths of a second
    // and total distance in hundredths of a metre. So 1800000 gives 1800 s, i.e. 30:00, and 610000
    // gives 6100 m.
    b.define(0, fit::Session, {{2, 4, runs::kUint32}, {8, 4, runs::kUint32}, {9, 4, runs::kUint32}});
    b.data(0, {start, 1800000, 610000});
    // Activity field 253 is the timestamp, here the run's end at start + 1800 s. Field 5 is the
    // local timestamp, 7200 s later: a two-hour local offset.
    b.define(1, fit::Activity, {{253, 4, runs::kUint32}, {5, 4, runs::kUint32}});
    b.data(1, {start + 1800, start + 1800 + 7200});
    return b.file();
}

}  // namespace

// Three files go in one call. The output must list them in argument order, one line each, and the
// broken file in the middle must not stop the file after it.
TEST(CliImportRuns, RunsGoIntoTheCampaignAndTheAthleteTotalsWithOneLinePerFile) {
    Folder f;
    fx::writeFile(f.path("miercoles.fit"), fitRun());
    // --start-monday 2025-09-01 makes that Monday week 1 of mesocycle 1, so the 2nd and 3rd fall
    // on its Tuesday and Wednesday.
    const Result r = runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("martes.gpx"),
                             QStringLiteral("roto.gpx"), QStringLiteral("miercoles.fit"), QStringLiteral("--start-monday"),
                             QStringLiteral("2025-09-01")},
                            f.dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "martes.gpx: importada en el mesociclo 1, semana 1, martes 02/09/2025, sesión de mañana, carga 1\n"
              "roto.gpx: omitida: el XML está mal formado (línea 1, columna 11)\n"
              "miercoles.fit: importada en el mesociclo 1, semana 1, miércoles 03/09/2025, sesión de tarde, carga 1\n");

    // The list indexes from 1: at(1) is the GPX run and at(2) the FIT run, in import order.
    const Campaign c = f.campaign();
    const auto& list = c.units[PlanSide::Realized].continuous;
    ASSERT_EQ(list.count(), 2);
    // Positions must agree with the printed lines: the grid row from (2, 1) for Tuesday morning
    // and from (3, 2) for Wednesday afternoon.
    EXPECT_EQ(list.at(1).Position, planPosition(1, 1, 1, gridRow(2, 1)));
    EXPECT_EQ(list.at(1).AverageHeartRate, 160);
    EXPECT_EQ(list.at(2).Position, planPosition(1, 1, 1, gridRow(3, 2)));
    // The slot text carries the FIT run's 30:00, a level name and the name of the source file.
    EXPECT_EQ(c.slotText(PlanSide::Realized, list.at(2).Position),
              QStringLiteral("Continua 0:30:00 Aeróbico 2 Importado de miercoles.fit"));
    // Totals are checked against the units' own kilometres, so the test does not depend on how
    // distance is computed from coordinates.
    const float km = list.at(1).Km + list.at(2).Km;
    EXPECT_FLOAT_EQ(c.MesocycleKm[PlanSide::Realized][1], km);

    const Athlete a = decodeAthlete(fx::readFile(f.path("Atleta.Prg")));
    // campaigns[1] is 2025. Its realized kilometres and trimps equal the two runs' sum because it
    // started at zero, and campaigns[0] must equal what was written.
    EXPECT_FLOAT_EQ(a.campaigns[1].RealizedKm, km);
    EXPECT_EQ(a.campaigns[1].RealizedTrimps, list.at(1).Trimps + list.at(2).Trimps);
    EXPECT_EQ(a.campaigns[0], f.athlete.campaigns[0]);

    // The settings now say that campaign files carry every note; nothing else changed.
    Settings s = decodeSettings(fx::readFile(f.path("Datos.dat")));
    // The stamp is compared by its bits, so a nearby float cannot pass. Both stamps are then
    // copied back from the original, so every other settings field must match exactly.
    EXPECT_EQ(fx::bitsOf(s.CampaignStamp), 0x40133333u);
    s.CampaignStamp = f.settings.CampaignStamp;
    s.AthleteStamp = f.settings.AthleteStamp;
    EXPECT_EQ(s, f.settings);
}

// When every run fails, all three files must stay byte-identical and the status is 1. The copies
// are taken from the fresh folder before the call.
TEST(CliImportRuns, WhenEveryFileFailsNothingIsWrittenAndTheStatusIsOne) {
    Folder f;
    const QByteArray campaignBefore = fx::readFile(f.path("Atleta 2025.Cmp"));
    const QByteArray athleteBefore = fx::readFile(f.path("Atleta.Prg"));
    const QByteArray settingsBefore = fx::readFile(f.path("Datos.dat"));
    // A file that cannot be opened gets its own line. The --start-monday=VALUE form is accepted as
    // well as the two-argument form.
    const Result r = runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("roto.gpx"),
                             QStringLiteral("no-existe.tcx"), QStringLiteral("--start-monday=2026-09-07")},
                            f.dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "roto.gpx: omitida: el XML está mal formado (línea 1, columna 11)\n"
              "no-existe.tcx: omitida: no se puede abrir el fichero\n");
    EXPECT_EQ(fx::readFile(f.path("Atleta 2025.Cmp")), campaignBefore);
    EXPECT_EQ(fx::readFile(f.path("Atleta.Prg")), athleteBefore);
    EXPECT_EQ(fx::readFile(f.path("Datos.dat")), settingsBefore);

    // A run outside the campaign fails too; no run files at all is nothing to do.
    EXPECT_EQ(runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("martes.gpx"),
                      QStringLiteral("--start-monday=2026-09-07")},
                     f.dir.path())
                  .exitCode,
              1);
    // With no run files there is nothing to import: status 0, and the campaign file is still
    // unchanged.
    EXPECT_EQ(runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp")}, f.dir.path()).exitCode, 0);
    EXPECT_EQ(fx::readFile(f.path("Atleta 2025.Cmp")), campaignBefore);
}

// Stores 2025-08-25 as the first Monday of "Atleta 2025" in the data folder. 2025-09-02 is 8 days
// later, so the run lands in week 2.
TEST(CliImportRuns, FirstMondayKeptForTheCampaignIsUsedWithoutTheOption) {
    Folder f;
    ASSERT_TRUE(storeStartMonday(f.dir.path(), QStringLiteral("Atleta 2025"), QDate(2025, 8, 25)));
    // The working directory is elsewhere and both files are given as absolute paths, so the stored
    // Monday has to be found through the campaign file's own folder.
    const Result r =
        runCli({QStringLiteral("import-runs"), f.path("Atleta 2025.Cmp"), f.path("martes.gpx")}, QDir::tempPath());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("semana 2, martes 02/09/2025"), std::string::npos) << r.out;
}

// Moves the settings and athlete files into another folder, then checks three steps: no settings,
// settings but no athlete, and both given by option.
TEST(CliImportRuns, SettingsAndAthleteFilesFromTheFolderOrTheOptions) {
    Folder f;
    QTemporaryDir other;
    const QString settings = QDir(other.path()).filePath(QStringLiteral("otros-datos.dat"));
    const QString athlete = QDir(other.path()).filePath(QStringLiteral("Atleta.Prg"));
    ASSERT_TRUE(QFile::rename(f.path("Datos.dat"), settings));
    ASSERT_TRUE(QFile::rename(f.path("Atleta.Prg"), athlete));
    const QStringList base{QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("martes.gpx"),
                           QStringLiteral("--start-monday"), QStringLiteral("2025-09-01")};

    // Without Datos.dat beside the campaign, the error must name the missing data file and point
    // to --settings.
    Result r = runCli(base, f.dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.errHas("no se encuentra el fichero de datos")) << r.err;
    EXPECT_TRUE(r.errHas("--settings"));

    r = runCli(base + QStringList{QStringLiteral("--settings"), settings}, f.dir.path());
    EXPECT_EQ(r.exitCode, 1);
    // With --settings given, the athlete file is still absent from the campaign folder, so the run
    // stops with the athlete error.
    EXPECT_TRUE(r.errHas("no se encuentra el fichero de atleta de la campaña")) << r.err;

    r = runCli(base + QStringList{QStringLiteral("--settings"), settings, QStringLiteral("--athlete"), athlete}, f.dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Success is checked through the athlete file given by option, whose 2025 realized kilometres
    // must equal the one imported unit's.
    EXPECT_FLOAT_EQ(decodeAthlete(fx::readFile(athlete)).campaigns[1].RealizedKm,
                    f.campaign().units[PlanSide::Realized].continuous.at(1).Km);

    // An athlete whose list has no such campaign is refused.
    Athlete stranger = f.athlete;
    // pop_back drops 2025, leaving only 2024, so the campaign named by the file is not in the
    // athlete's list.
    stranger.campaigns.pop_back();
    fx::writeFile(athlete, encodeAthlete(stranger));
    r = runCli(base + QStringList{QStringLiteral("--settings"), settings, QStringLiteral("--athlete"), athlete}, f.dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.errHas("la campaña «2025» no figura en el fichero de atleta «Atleta.Prg»"))
        << r.err;

    // --start-monday with no value after it is a usage error, status 2, not a failed import.
    EXPECT_EQ(runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("--start-monday")},
                     f.dir.path())
                  .exitCode,
              2);
}

// One GPX run is imported first, so the realized side holds exactly one unit to export.
TEST(CliExports, CalendarAndSpreadsheetOfEitherSide) {
    Folder f;
    ASSERT_EQ(runCli({QStringLiteral("import-runs"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("martes.gpx"),
                      QStringLiteral("--start-monday"), QStringLiteral("2025-09-01")},
                     f.dir.path())
                  .exitCode,
              0);
    Result r = runCli({QStringLiteral("export-csv"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("plan.csv"),
                       QStringLiteral("--side"), QStringLiteral("realized"), QStringLiteral("--start-monday"),
                       QStringLiteral("2025-09-01")},
                      f.dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The three bytes ahead of the header are dropped before decoding. Rows end in CRLF, so
    // splitting leaves an empty last piece.
    const QStringList rows = QString::fromUtf8(fx::readFile(f.path("plan.csv")).mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 3);  // header, the run, and the empty end
    // The row starts with ISO date, session, a number, the type name and the slot text. 0:42:00 is
    // the span from 07:15 to 07:57.
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2025-09-02,mañana,1,CONTINUA,Continua 0:42:00 "))) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(",Importado de martes.gpx")));

    r = runCli({QStringLiteral("export-ical"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("plan.ics"),
                QStringLiteral("--side=realized"), QStringLiteral("--start-monday=2025-09-01")},
               f.dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QString ics = QString::fromUtf8(fx::readFile(f.path("plan.ics")));
    // The calendar must use CRLF line ends and hold an all-day event dated 20250902, the run's
    // day, marked as realized.
    EXPECT_TRUE(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
    EXPECT_TRUE(ics.contains(QStringLiteral("DTSTART;VALUE=DATE:20250902\r\n")));
    EXPECT_TRUE(ics.contains(QStringLiteral("(realizado)")));

    // The programmed side is empty: a calendar without events.
    r = runCli({QStringLiteral("export-ical"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("vacio.ics")}, f.dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Without --side the programmed side is exported. It holds no units here, so the file has no
    // event block.
    EXPECT_FALSE(fx::readFile(f.path("vacio.ics")).contains("BEGIN:VEVENT"));

    // Only known side names are accepted; any other value is a usage error with status 2.
    EXPECT_EQ(runCli({QStringLiteral("export-csv"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("x.csv"),
                      QStringLiteral("--side"), QStringLiteral("ambos")},
                     f.dir.path())
                  .exitCode,
              2);
    // 2025-09-02 is a Tuesday, so it is refused as a start Monday with status 2.
    EXPECT_EQ(runCli({QStringLiteral("export-csv"), QStringLiteral("Atleta 2025.Cmp"), QStringLiteral("x.csv"),
                      QStringLiteral("--start-monday"), QStringLiteral("2025-09-02")},
                     f.dir.path())
                  .exitCode,
              2);
}
