// Start, first start, the deferred campaign load, backups and the two exits, run
// on real files in a temporary program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QMap>

#include "file_faults.h"
#include "fixtures.h"
#include "model/plan_index.h"
#include "shell/commands.h"
#include "shell/lifecycle.h"
#include "shell/main_window_rules.h"
#include "storage/file_io.h"

using namespace trondavel;

namespace {

const QDate kToday(2026, 12, 13);

QByteArray bytesOf(const QString& path) { return readWholeFile(path).value_or(QByteArray("<missing>")); }

// Every file under a folder, with its content.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    for (const QString& name : fx::listTree(root))
        if (QFileInfo(root + QLatin1Char('/') + name).isFile()) files.insert(name, fx::readFile(root + QLatin1Char('/') + name));
    return files;
}

class ShellLifecycle : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return dir.filePath(name); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // An installation ships its tips file.
        ASSERT_TRUE(saveWholeFile(file(QStringLiteral("Sugerencias.dat")), encodeTips(Tips{})));
    }

    // A complete first start: cover, "Entrar al programa", main window, first tick.
    ShellState firstStart(const QString& programFolder = QString()) {
        ShellState st;
        Tips tips;
        const QString folder = programFolder.isEmpty() ? dir.path() : programFolder;
        EXPECT_EQ(startProgram(st, tips, folder, prompter, kToday), FirstWindow::Cover);
        enterProgram(st, prompter, kToday);
        mainWindowLoaded(st, prompter);
        EXPECT_TRUE(st.PendingCampaignLoad);
        EXPECT_TRUE(loadPendingCampaign(st, prompter, kToday));
        return st;
    }
};

}  // namespace

TEST_F(ShellLifecycle, FirstStartInAnEmptyFolderWritesTheThreeFiles) {
    ShellState st;
    Tips tips;
    ASSERT_EQ(startProgram(st, tips, dir.path(), prompter, kToday), FirstWindow::Cover);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(st.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    EXPECT_EQ(st.DefaultCampaignName, QStringLiteral("2026"));
    enterProgram(st, prompter, kToday);
    EXPECT_TRUE(prompter.messages.empty());

    // Settings: factory values with the athlete file name and this program's stamp.
    Settings expectedSettings;
    setFactorySettings(expectedSettings, folder());
    expectedSettings.AthleteFileName = QStringLiteral("Atleta.Prg");
    expectedSettings.SettingsStamp = kFormatVersion;
    expectedSettings.AthleteStamp = kFormatVersion;
    expectedSettings.CampaignStamp = kFormatVersion;
    const QByteArray settingsBytes = bytesOf(file(QStringLiteral("Datos.dat")));
    EXPECT_EQ(settingsBytes, encodeSettings(expectedSettings));
    ASSERT_GE(settingsBytes.size(), 5);
    EXPECT_EQ(settingsBytes.mid(0, 5), QByteArray::fromHex("0033331340"));  // SkipCover 0, stamp 2.3

    // Athlete: the body defaults and one campaign named after the year.
    Athlete expectedAthlete;
    expectedAthlete.campaigns.push_back({QStringLiteral("2026")});
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), encodeAthlete(expectedAthlete));

    // Campaign: empty, on today's mesocycle and week.
    Campaign expectedCampaign;
    const MesocycleWeek mw = mesocycleWeekForDate(kToday);
    expectedCampaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
    expectedCampaign.CurrentWeek = static_cast<byte_t>(mw.week);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2026.Cmp"))), encodeCampaign(expectedCampaign));
    EXPECT_FALSE(st.stores.SettingsModified || st.stores.AthleteModified || st.stores.CampaignModified);
}

TEST_F(ShellLifecycle, FirstStartUsesTheCampaignNameChosenOnTheCover) {
    ShellState st;
    Tips tips;
    startProgram(st, tips, dir.path(), prompter, kToday);
    st.DefaultCampaignName = QStringLiteral("Temporada");
    enterProgram(st, prompter, kToday);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Atleta Temporada.Cmp"))));
}

TEST_F(ShellLifecycle, SecondStartGoesToTheMainWindowOnlyWhenTheCoverIsSkipped) {
    ShellState st = firstStart();
    EXPECT_EQ(st.stores.settings.FirstStartDone, 1);
    st.stores.settings.SkipCover = 1;
    st.stores.SettingsModified = true;
    ASSERT_TRUE(exitWithSaving(st, prompter));

    ShellState second;
    Tips tips;
    EXPECT_EQ(startProgram(second, tips, dir.path(), prompter, kToday), FirstWindow::Main);
    EXPECT_EQ(second.stores.athlete.campaigns.size(), 1u);

    second.stores.settings.SkipCover = 0;
    second.stores.SettingsModified = true;
    ASSERT_TRUE(exitWithSaving(second, prompter));
    ShellState third;
    EXPECT_EQ(startProgram(third, tips, dir.path(), prompter, kToday), FirstWindow::Cover);
    EXPECT_EQ(third.stores.settings.FirstStartDone, 1);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellLifecycle, MissingAthleteFileWarnsAndStartsOverAsAFirstStart) {
    ShellState st = firstStart();
    st.stores.settings.AthleteFileName = QStringLiteral("Otro.Prg");
    st.stores.SettingsModified = true;
    saveSettings(st.stores, prompter);
    ShellState again;
    Tips tips;
    EXPECT_EQ(startProgram(again, tips, dir.path(), prompter, kToday), FirstWindow::Cover);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(again.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
    EXPECT_EQ(again.stores.settings.FirstStartDone, 0);
}

TEST_F(ShellLifecycle, ExitWithSavingKeepsThePreviousFilesInCopia) {
    ShellState st = firstStart();
    saveSettings(st.stores, prompter);
    const QByteArray oldSettings = bytesOf(file(QStringLiteral("Datos.dat")));
    const QByteArray oldAthlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    const QByteArray oldCampaign = bytesOf(file(QStringLiteral("Atleta 2026.Cmp")));
    st.stores.settings.SkipCover = 1;
    st.stores.athlete.FirstName = QStringLiteral("Ana");
    st.stores.campaign.WeekNote.programmed[3] = QStringLiteral("Cuestas");
    st.stores.SettingsModified = st.stores.AthleteModified = st.stores.CampaignModified = true;

    ASSERT_TRUE(exitWithSaving(st, prompter));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Datos.seg"))), oldSettings);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Atleta.Seg"))), oldAthlete);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Atleta 2026.Seg"))), oldCampaign);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), encodeAthlete(st.stores.athlete));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2026.Cmp"))), encodeCampaign(st.stores.campaign));
    EXPECT_EQ(prompter.count(QStringLiteral("question")), 0);
}

TEST_F(ShellLifecycle, BackupsOnlyOfChangedStoresAndFromTheDataFolder) {
    ShellState st = firstStart();
    saveSettings(st.stores, prompter);
    QTemporaryDir data;
    st.stores.settings.DataFolder = data.path() + QLatin1Char('/');
    st.stores.AthleteModified = st.stores.CampaignModified = true;
    ASSERT_TRUE(saveAthlete(st.stores, prompter));
    ASSERT_TRUE(saveCampaign(st.stores, prompter));
    const QByteArray elsewhere = bytesOf(data.filePath(QStringLiteral("Atleta.Prg")));

    st.stores.athlete.Age = 41;
    st.stores.AthleteModified = true;
    EXPECT_EQ(makeBackupCopies(st.stores), 1);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Atleta.Seg"))), elsewhere);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Copia/Datos.seg"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Copia/Atleta 2026.Seg"))));
}

TEST_F(ShellLifecycle, ImportedCampaignIsWrittenOnlyWhenTheUserAgrees) {
    for (Answer a : {Answer::No, Answer::Yes}) {
        ShellState st = firstStart();
        saveSettings(st.stores, prompter);
        const QByteArray before = bytesOf(file(QStringLiteral("Atleta 2026.Cmp")));
        st.stores.campaign.WeekNote.realized[1] = QStringLiteral("importada");
        st.stores.CampaignModified = true;
        st.ImportPending = true;
        prompter.answers.push_back(a);
        ASSERT_TRUE(exitWithSaving(st, prompter));
        const QByteArray after = bytesOf(file(QStringLiteral("Atleta 2026.Cmp")));
        EXPECT_EQ(after == before, a == Answer::No);
        EXPECT_TRUE(prompter.questionTexts().back().startsWith(QStringLiteral("Se ha importado un entrenamiento")));
    }
}

TEST_F(ShellLifecycle, AFailedSaveKeepsTheProgramOpenWithItsMark) {
    ShellState st = firstStart();
    saveSettings(st.stores, prompter);
    // A folder in the way of the campaign file makes its save fail.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Atleta 2026.Cmp"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Atleta 2026.Cmp")));
    st.stores.athlete.Age = 35;
    st.stores.AthleteModified = st.stores.CampaignModified = true;
    EXPECT_FALSE(exitWithSaving(st, prompter));
    EXPECT_TRUE(st.stores.CampaignModified);
    EXPECT_FALSE(st.stores.AthleteModified);  // what could be written was written
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Error);
}

TEST_F(ShellLifecycle, ExitWithoutSavingAsksOnlyForAthleteOrCampaignChanges) {
    ShellState st = firstStart();
    // Only the settings changed: no question, the settings are written.
    st.stores.settings.SkipCover = 1;
    st.stores.SettingsModified = true;
    EXPECT_TRUE(exitWithoutSaving(st, prompter));
    EXPECT_EQ(prompter.count(QStringLiteral("question")), 0);
    EXPECT_EQ(decodeSettings(bytesOf(file(QStringLiteral("Datos.dat")))).SkipCover, 1);

    // A changed athlete: Cancel stays with the change; OK ends without writing it.
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    st.stores.athlete.Age = 50;
    st.stores.AthleteModified = true;
    prompter.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(exitWithoutSaving(st, prompter));
    EXPECT_TRUE(st.stores.AthleteModified);
    EXPECT_TRUE(exitWithoutSaving(st, prompter));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);
    EXPECT_EQ(prompter.questionTexts().front(),
              QStringLiteral("Se han realizado modificaciones, ¿Desea salir de todos modos sin modificar cambios?"));
}

struct FolderCase {
    const char* name;
    const char* programFolder;
    const char* dataFolder;  // null: the data stay in the program folder
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderOutsideCodePage : public ShellLifecycle, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderOutsideCodePage, IsFoundAgainAtTheNextStartAndNothingOnDiskChanges) {
    // The settings file stores folders in the Western code page: the folder names
    // come back with '?' for what it lacks. The next start must still find them,
    // never take the athlete file as missing and start over on top of it.
    const FolderCase c = GetParam();
    const QString program = dir.path() + QLatin1Char('/') + QString::fromUtf8(c.programFolder);
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(saveWholeFile(program + QStringLiteral("/Sugerencias.dat"), encodeTips(Tips{})));
    ShellState st = firstStart(program);
    QString data = program + QLatin1Char('/');
    if (c.dataFolder) {
        data = dir.path() + QLatin1Char('/') + QString::fromUtf8(c.dataFolder) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(data));
        EXPECT_EQ(changeDataFolder(st, data, prompter), 3);
    }
    st.stores.athlete.FirstName = fx::u("Dmitri");
    st.stores.campaign.WeekNote.programmed[2] = fx::u("Rodajes en el parque");
    st.stores.AthleteModified = st.stores.CampaignModified = true;
    ASSERT_TRUE(exitWithSaving(st, prompter));
    const auto before = snapshot(dir.path());

    ShellState again;
    Tips tips;
    EXPECT_EQ(startProgram(again, tips, program, prompter, kToday), FirstWindow::Cover);
    EXPECT_EQ(again.stores.settings.FirstStartDone, 1);
    EXPECT_EQ(again.stores.settings.DataFolder, data);
    EXPECT_EQ(again.stores.athlete.FirstName, fx::u("Dmitri"));
    enterProgram(again, prompter, kToday);
    mainWindowLoaded(again, prompter);
    EXPECT_TRUE(loadPendingCampaign(again, prompter, kToday));
    EXPECT_EQ(again.stores.campaign.WeekNote.programmed[2], fx::u("Rodajes en el parque"));
    EXPECT_TRUE(exitWithSaving(again, prompter));

    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front().text.toStdString();
    EXPECT_EQ(snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderOutsideCodePage,
    ::testing::Values(FolderCase{"greek_program_folder", "prog_Ωμέγα", nullptr},
                      FolderCase{"cyrillic_home", "Дмитрий/Trondavel", nullptr},
                      FolderCase{"cyrillic_data_folder", "programa", "Дмитрий/datos"},
                      FolderCase{"both", "prog_Ωμέγα", "日本/datos 2026"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellLifecycle, AStartThatFindsTheAthleteFileMissingNeverWritesOverFilesThatAreThere) {
    ShellState st = firstStart();
    IntervalRunUnit unit;
    unit.Position = 9;
    unit.Note = fx::u("Series con nota");
    st.stores.campaign.units.programmed.intervals.append(unit);
    st.stores.athlete.FirstName = QStringLiteral("Ana");
    st.stores.AthleteModified = st.stores.CampaignModified = true;
    ASSERT_TRUE(exitWithSaving(st, prompter));
    const Campaign saved = st.stores.campaign;
    // The settings name another athlete file, which is not there.
    st.stores.settings.AthleteFileName = QStringLiteral("Otro.Prg");
    st.stores.SettingsModified = true;
    ASSERT_TRUE(saveSettings(st.stores, prompter));
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    const QByteArray campaign = bytesOf(file(QStringLiteral("Atleta 2026.Cmp")));

    ShellState again;
    Tips tips;
    EXPECT_EQ(startProgram(again, tips, dir.path(), prompter, kToday), FirstWindow::Cover);
    ASSERT_EQ(prompter.messages.size(), 1u);  // the athlete file named in the settings is missing
    enterProgram(again, prompter, kToday);
    mainWindowLoaded(again, prompter);
    EXPECT_TRUE(loadPendingCampaign(again, prompter, kToday));
    // The files of the program folder are taken as they are, the campaign with the
    // notes of the format it was written in.
    EXPECT_EQ(again.stores.athlete.FirstName, QStringLiteral("Ana"));
    EXPECT_EQ(again.stores.campaign, saved);
    EXPECT_TRUE(exitWithSaving(again, prompter));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2026.Cmp"))), campaign);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(ShellLifecycle, AnAthleteFileThatCannotBeReadIsNotTakenAsMissingNorOverwritten) {
    ShellState st = firstStart();
    ASSERT_TRUE(exitWithSaving(st, prompter));
    const auto before = snapshot(dir.path());
    fx::FaultyFileAccess access;
    access.faults.insert(QStringLiteral("Atleta.Prg"), {fx::Fault::ReadError});
    fx::UseFileAccess use(&access);

    ShellState again;
    Tips tips;
    EXPECT_EQ(startProgram(again, tips, dir.path(), prompter, kToday), FirstWindow::Cover);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("No se ha podido leer el fichero")));
    EXPECT_EQ(again.stores.settings.FirstStartDone, 1);  // no first start over it
    enterProgram(again, prompter, kToday);
    mainWindowLoaded(again, prompter);
    loadPendingCampaign(again, prompter, kToday);
    again.stores.athlete.Age = 44;
    again.stores.AthleteModified = true;
    EXPECT_FALSE(exitWithSaving(again, prompter));
    EXPECT_EQ(prompter.messages.back().text, unreadFileSaveText(file(QStringLiteral("Atleta.Prg"))));
    auto after = snapshot(dir.path());
    EXPECT_EQ(after.take(QStringLiteral("Atleta.Prg")), before.value(QStringLiteral("Atleta.Prg")));
    EXPECT_EQ(after.take(QStringLiteral("Atleta 2026.Cmp")), before.value(QStringLiteral("Atleta 2026.Cmp")));
}

class FailedBackup : public ShellLifecycle, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedBackup, KeepsThePreviousBackup) {
    const bool byPermissions = GetParam();
    ShellState st = firstStart();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Copia")));
    const QString backup = file(QStringLiteral("Copia/Atleta 2026.Seg"));
    ASSERT_TRUE(fx::writeFile(backup, QByteArray("copia anterior")));
    st.stores.SettingsModified = st.stores.AthleteModified = false;
    st.stores.CampaignModified = true;
    fx::FaultyFileAccess access;
    int made = -1;
    if (byPermissions) {
        // A campaign file the user may not read; the backup folder is open to him.
        for (const QString& p : {dir.path(), file(QStringLiteral("Copia")), backup}) ASSERT_TRUE(fx::openToOthers(p));
        ASSERT_TRUE(QFile::setPermissions(file(QStringLiteral("Atleta 2026.Cmp")), QFileDevice::WriteOwner));
        fx::AsOrdinaryUser user;
        made = makeBackupCopies(st.stores);
    } else {
        access.faults.insert(QStringLiteral("Atleta 2026.Cmp"), {fx::Fault::ReadError});
        fx::UseFileAccess use(&access);
        made = makeBackupCopies(st.stores);
    }
    EXPECT_EQ(made, 0);
    EXPECT_EQ(fx::readFile(backup), QByteArray("copia anterior"));
    EXPECT_EQ(fx::listTree(file(QStringLiteral("Copia"))), QStringList{QStringLiteral("Atleta 2026.Seg")});
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedBackup, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "unreadable_file" : "read_error"; });

TEST_F(ShellLifecycle, TheCampaignIsReadyOnlyWhenTheOneInMemoryIsTheOpenOne) {
    // First start: the campaign in memory is the new one "Entrar al programa" writes.
    ShellState st;
    Tips tips;
    startProgram(st, tips, dir.path(), prompter, kToday);
    EXPECT_TRUE(campaignReady(st));
    enterProgram(st, prompter, kToday);
    mainWindowLoaded(st, prompter);
    EXPECT_FALSE(campaignReady(st));  // the first tick reads it
    loadPendingCampaign(st, prompter, kToday);
    EXPECT_TRUE(campaignReady(st));
    ASSERT_TRUE(exitWithSaving(st, prompter));

    // A later start: nothing is ready until the main window's first tick.
    ShellState again;
    startProgram(again, tips, dir.path(), prompter, kToday);
    EXPECT_FALSE(campaignReady(again));
    mainWindowLoaded(again, prompter);
    EXPECT_FALSE(campaignReady(again));
    loadPendingCampaign(again, prompter, kToday);
    EXPECT_TRUE(campaignReady(again));
    // Another campaign chosen: not ready until it has been read.
    prompter.inputs = {QStringLiteral("2027")};
    ASSERT_EQ(newCampaign(again, prompter, kToday), CampaignChange::Changed);
    EXPECT_FALSE(campaignReady(again));
    loadPendingCampaign(again, prompter, kToday);
    EXPECT_TRUE(campaignReady(again));
}

TEST(ProgramFolder, ExecutableFolderWhenWritableElsePerUserSeededOnce) {
    EXPECT_EQ(chooseProgramFolder(QStringLiteral("/opt/t"), true, QStringLiteral("/home/u/.local/t")),
              QStringLiteral("/opt/t/"));
    EXPECT_EQ(chooseProgramFolder(QStringLiteral("/opt/t"), false, QStringLiteral("/home/u/.local/t")),
              QStringLiteral("/home/u/.local/t/"));

    QTemporaryDir exe, user;
    ASSERT_TRUE(saveWholeFile(exe.filePath(QStringLiteral("Sugerencias.dat")), QByteArray("tips")));
    QDir(exe.path()).mkpath(QStringLiteral("Imagen"));
    ASSERT_TRUE(saveWholeFile(exe.filePath(QStringLiteral("Imagen/Barra.bmp")), QByteArray("bmp")));
    ASSERT_TRUE(saveWholeFile(exe.filePath(QStringLiteral("trondavel")), QByteArray("program")));
    const QString target = user.filePath(QStringLiteral("Trondavel"));
    EXPECT_EQ(seedProgramFolder(exe.path(), target), 2);
    EXPECT_EQ(bytesOf(target + QStringLiteral("/Imagen/Barra.bmp")), QByteArray("bmp"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/trondavel")));
    // A file the user already has is never replaced.
    ASSERT_TRUE(saveWholeFile(target + QStringLiteral("/Sugerencias.dat"), QByteArray("mine")));
    EXPECT_EQ(seedProgramFolder(exe.path(), target), 0);
    EXPECT_EQ(bytesOf(target + QStringLiteral("/Sugerencias.dat")), QByteArray("mine"));
    EXPECT_EQ(seedProgramFolder(exe.path(), exe.path()), 0);
}
