// File and campaign commands on real files: save questions, open/new/save as,
// new/delete/rename/select campaign, backup copy and data-folder change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "file_faults.h"
#include "fixtures.h"
#include "shell/assistant.h"
#include "shell/commands.h"
#include "shell/lifecycle.h"
#include "storage/file_io.h"

using namespace trondavel;

namespace {

// A fixed date is handed to every command that takes today's date, so the results never depend on
// the clock.
const QDate kToday(2026, 12, 13);

// A missing file reads as the bytes "<missing>", so comparing it with real contents fails visibly
// instead of passing as two empty arrays.
QByteArray bytesOf(const QString& path) { return readWholeFile(path).value_or(QByteArray("<missing>")); }

// An installation whose athlete "Atleta" has the campaigns given, all written,
// the newest open.
class ShellCommands : public ::testing::Test {
protected:
    // The installation folder; ProgramFolder points here, and the settings, athlete and campaign
    // files are written into it.
    QTemporaryDir dir;
    // Hands out the scripted inputs and answers in order, and records every call and every message
    // it is shown.
    ScriptedPrompter prompter;
    ShellState st;

    QString file(const QString& name) const { return dir.filePath(name); }

    // Resets the state and the prompter first, so a test may call it more than once and start each
    // time from a fresh installation. Each campaign is saved with CurrentCampaign set to its own
    // 1-based position, so it is written under that entry's name. After the loop, the newest entry
    // stays open. The settings and the athlete file are written only after all the campaign files.
    void makeInstallation(const QStringList& campaigns) {
        ASSERT_TRUE(dir.isValid());
        st = ShellState{};
        prompter = ScriptedPrompter{};
        Stores& s = st.stores;
        // ProgramFolder keeps a trailing slash; the DataFolder checks below expect the same form.
        s.ProgramFolder = dir.path() + QLatin1Char('/');
        setFactorySettings(s.settings, s.ProgramFolder);
        s.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        s.settings.FirstStartDone = 1;
        for (int i = 0; i < campaigns.size(); ++i) {
            CampaignSummary c;
            c.Name = campaigns[i];
            // Gives each campaign distinct totals: with A, B and C, C gets 300 km, which the
            // delete test looks for after B is gone.
            c.ProgrammedKm = 100.0f * (i + 1);
            s.athlete.campaigns.push_back(c);
            s.CurrentCampaign = i + 1;
            s.campaign = Campaign{};
            // Makes each campaign file's bytes differ, so the rename tests can tell which file
            // ended up under which name.
            s.campaign.WeekNote.programmed[1] = campaigns[i];
            s.CampaignModified = true;
            ASSERT_TRUE(saveCampaign(s, prompter));
        }
        s.SettingsModified = s.AthleteModified = true;
        ASSERT_TRUE(saveSettings(s, prompter));
        ASSERT_TRUE(saveAthlete(s, prompter));
        // No message from the prompter means none of the saves above reported a failure.
        ASSERT_TRUE(prompter.messages.empty());
    }
    // Campaign names in the order of the athlete's list, which is also the order of
    // CurrentCampaign's 1-based positions.
    QStringList names() const {
        QStringList n;
        for (const auto& c : st.stores.athlete.campaigns) n << c.Name;
        return n;
    }
};

}  // namespace

// Two changed stores give two questions, the general (athlete) file first and the campaign file
// second. "No" drops the athlete change, "Yes" writes the campaign. Both flags end up cleared
// either way.
TEST_F(ShellCommands, SaveQuestionsWriteOrDropEachChangedStore) {
    makeInstallation({QStringLiteral("2015")});
    const QByteArray athleteBefore = bytesOf(file(QStringLiteral("Atleta.Prg")));
    st.stores.athlete.Age = 44;
    st.stores.campaign.WeekNote.realized[2] = QStringLiteral("nuevo");
    st.stores.AthleteModified = st.stores.CampaignModified = true;
    // The answers are used in the order the questions come: No to the athlete file, Yes to the
    // campaign file.
    prompter.answers = {Answer::No, Answer::Yes};
    askToSaveChanges(st, prompter);
    EXPECT_FALSE(st.stores.AthleteModified);
    EXPECT_FALSE(st.stores.CampaignModified);
    // Dropping a change leaves the file on disk exactly as it was before the edit.
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athleteBefore);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), encodeCampaign(st.stores.campaign));
    ASSERT_EQ(prompter.questionTexts().size(), 2u);
    EXPECT_TRUE(prompter.questionTexts()[0].contains(QStringLiteral("fichero general")));
    EXPECT_TRUE(prompter.questionTexts()[1].contains(QStringLiteral("fichero de campaña")));
}

// Opening a file splits the path into the athlete file name and a data folder with a trailing
// slash. It also points CurrentCampaign at the last entry and defers loading that campaign through
// PendingCampaignLoad. With entries A and B, CurrentCampaign becomes 2.
TEST_F(ShellCommands, OpenTakesFileAndFolderAndMakesTheNewestCampaignPending) {
    makeInstallation({QStringLiteral("2015")});
    QTemporaryDir other;
    Athlete juan;
    juan.FirstName = QStringLiteral("Juan");
    juan.campaigns = {{QStringLiteral("A")}, {QStringLiteral("B")}};
    ASSERT_TRUE(saveWholeFile(other.filePath(QStringLiteral("Juan.Prg")), encodeAthlete(juan)));
    ASSERT_TRUE(openAthleteFile(st, other.filePath(QStringLiteral("Juan.Prg")), prompter));
    EXPECT_EQ(st.stores.settings.AthleteFileName, QStringLiteral("Juan.Prg"));
    EXPECT_EQ(st.stores.settings.DataFolder, other.path() + QLatin1Char('/'));
    EXPECT_TRUE(st.stores.SettingsModified);
    EXPECT_EQ(st.stores.athlete.FirstName, QStringLiteral("Juan"));
    EXPECT_EQ(st.stores.CurrentCampaign, 2);
    EXPECT_TRUE(st.PendingCampaignLoad);
    // The fixture had written "2015" here; the open campaign is emptied until the pending load
    // runs.
    EXPECT_EQ(st.stores.campaign.WeekNote.programmed[1], QString());  // cleared

    Athlete none;
    ASSERT_TRUE(saveWholeFile(other.filePath(QStringLiteral("Vacio.Prg")), encodeAthlete(none)));
    ASSERT_TRUE(openAthleteFile(st, other.filePath(QStringLiteral("Vacio.Prg")), prompter));
    // An athlete with no campaigns leaves CurrentCampaign at 0, so no entry is selected.
    EXPECT_EQ(st.stores.CurrentCampaign, 0);
}

// A new athlete clears the name, photo and personal bests and resets the age to 30. It keeps the
// condition factor and the routes. It starts with one empty campaign named after the newest one,
// here "2016".
TEST_F(ShellCommands, NewAthleteKeepsRoutesAndConditionAndOneCampaignNamedLikeTheNewest) {
    makeInstallation({QStringLiteral("2015"), QStringLiteral("2016")});
    Athlete& a = st.stores.athlete;
    a.FirstName = QStringLiteral("Ana");
    a.PhotoPath = QStringLiteral("foto.bmp");
    a.Age = 52;
    a.ConditionFactor = 1.2f;
    a.routes.push_back({5000, QStringLiteral("Parque"), QString()});
    a.PersonalBest[3] = {QStringLiteral("2010"), QStringLiteral("0:03:59")};
    QTemporaryDir other;
    // The name is given without an extension; the command appends ".Prg", as the next check shows.
    ASSERT_TRUE(newAthleteFile(st, other.filePath(QStringLiteral("Luis")), prompter, kToday));
    EXPECT_EQ(st.stores.settings.AthleteFileName, QStringLiteral("Luis.Prg"));
    EXPECT_EQ(a.FirstName, QString());
    EXPECT_EQ(a.PhotoPath, QString());
    EXPECT_EQ(a.Age, 30);
    EXPECT_FLOAT_EQ(a.ConditionFactor, 1.2f);
    EXPECT_EQ(a.routes.size(), 1u);
    EXPECT_EQ(a.PersonalBest[3], YearAndTime{});
    ASSERT_EQ(a.campaigns.size(), 1u);
    EXPECT_EQ(a.campaigns[0].Name, QStringLiteral("2016"));
    EXPECT_EQ(a.campaigns[0].ProgrammedKm, 0.0f);
    EXPECT_EQ(st.stores.CurrentCampaign, 1);
    EXPECT_TRUE(st.stores.SettingsModified && st.stores.AthleteModified && st.stores.CampaignModified);
    // Only the modified flags are raised; nothing reaches the disk until a save runs.
    EXPECT_FALSE(QFile::exists(other.filePath(QStringLiteral("Luis.Prg"))));  // written at the next save
}

// Save As keeps only the campaign that is open. With three entries and position 2 open, only
// "2015" is left, at position 1. Its file is written under the new base name as "Copia 2015.Cmp".
TEST_F(ShellCommands, SaveAsKeepsTheCurrentCampaignAsTheOnlyEntry) {
    makeInstallation({QStringLiteral("2014"), QStringLiteral("2015"), QStringLiteral("2016")});
    st.stores.CurrentCampaign = 2;
    QTemporaryDir other;
    ASSERT_TRUE(saveAthleteAs(st, other.filePath(QStringLiteral("Copia.Prg")), prompter));
    EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
    EXPECT_EQ(st.stores.CurrentCampaign, 1);
    saveAll(st, prompter);
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("Copia.Prg"))));
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("Copia 2015.Cmp"))));
}

// Unlike a new athlete, a new campaign is written at once. Both its .Cmp file and the athlete file
// with two entries are on disk before any save. Loading it is left pending.
TEST_F(ShellCommands, NewCampaignIsAppendedWrittenAndPending) {
    makeInstallation({QStringLiteral("2015")});
    prompter.inputs = {QStringLiteral("2016")};
    EXPECT_EQ(newCampaign(st, prompter, kToday), CampaignChange::Changed);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("2015"), QStringLiteral("2016")}));
    EXPECT_EQ(st.stores.CurrentCampaign, 2);
    EXPECT_TRUE(st.PendingCampaignLoad);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Atleta 2016.Cmp"))));
    EXPECT_EQ(decodeAthlete(bytesOf(file(QStringLiteral("Atleta.Prg")))).campaigns.size(), 2u);
}

// Each pair is an input and whether a refusal message is expected. A cancelled dialog (nullopt)
// and an empty string are dropped silently. Blank, "..", slashes, backslashes and line breaks are
// refused with one message.
TEST_F(ShellCommands, NewCampaignCancelledEmptyOrBadNameChangesNothing) {
    makeInstallation({QStringLiteral("2015")});
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, false},       {QString(), false},          {QStringLiteral("   "), true},
        {QStringLiteral(".."), true}, {QStringLiteral("a/b"), true}, {QStringLiteral("..\\x"), true},
        {QStringLiteral("ab\ncd"), true}};
    for (const auto& [answer, refused] : cases) {
        // nullopt stands for the user cancelling the input dialog.
        prompter.inputs = {answer};
        prompter.messages.clear();
        EXPECT_EQ(newCampaign(st, prompter, kToday), CampaignChange::None);
        EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
        EXPECT_FALSE(st.PendingCampaignLoad);
        // Streams the tried name, or "<cancel>", so a failure shows which case broke.
        EXPECT_EQ(prompter.messages.size(), refused ? 1u : 0u) << answer.value_or(QStringLiteral("<cancel>")).toStdString();
    }
    // Exactly one .Cmp file is still there, so none of the refused names left a file behind.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.Cmp")}, QDir::Files).size(), 1);
}

// Naming a new campaign like an existing one whose file is on disk asks first. "No" leaves both
// the list and the file alone. "Yes" appends a second "2015" entry and overwrites the shared file
// with the new, empty campaign.
TEST_F(ShellCommands, NewCampaignOnTheFileOfAnotherAsksBeforeReplacingIt) {
    makeInstallation({QStringLiteral("2015")});
    const QByteArray before = bytesOf(file(QStringLiteral("Atleta 2015.Cmp")));
    prompter.inputs = {QStringLiteral("2015")};
    prompter.answers = {Answer::No};
    EXPECT_EQ(newCampaign(st, prompter, kToday), CampaignChange::None);
    EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), before);
    prompter.inputs = {QStringLiteral("2015")};
    prompter.answers = {Answer::Yes};
    EXPECT_EQ(newCampaign(st, prompter, kToday), CampaignChange::Changed);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("2015"), QStringLiteral("2015")}));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), encodeCampaign(st.stores.campaign));
}

// With a single campaign, delete refuses with a message and asks nothing. With two campaigns it
// asks, and Cancel keeps both. The second makeInstallation also resets the prompter, so the
// earlier message does not count.
TEST_F(ShellCommands, DeleteRefusesTheOnlyCampaignAndAsksFirst) {
    makeInstallation({QStringLiteral("2015")});
    EXPECT_EQ(deleteCampaign(st, prompter), CampaignChange::None);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("No se puede borrar la campaña actual si solo existe una campaña"));

    makeInstallation({QStringLiteral("2015"), QStringLiteral("2016")});
    prompter.answers = {Answer::Cancel};
    EXPECT_EQ(deleteCampaign(st, prompter), CampaignChange::None);
    EXPECT_EQ(names().size(), 2);
}

// Deleting B from A, B, C leaves A and C. CurrentCampaign stays 2, which now points at C with its
// 300 km, and that campaign is left to load. B's file is not removed, and the athlete file is
// rewritten at once with two entries.
TEST_F(ShellCommands, DeletingTheSecondOfThreeKeepsTheThirdWithItsTotals) {
    makeInstallation({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    st.stores.CurrentCampaign = 2;
    prompter.answers = {Answer::Ok};
    EXPECT_EQ(deleteCampaign(st, prompter), CampaignChange::Changed);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_FLOAT_EQ(st.stores.athlete.campaigns[1].ProgrammedKm, 300.0f);
    EXPECT_EQ(st.stores.CurrentCampaign, 2);
    EXPECT_TRUE(st.PendingCampaignLoad);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Atleta B.Cmp"))));  // the file stays
    EXPECT_EQ(decodeAthlete(bytesOf(file(QStringLiteral("Atleta.Prg")))).campaigns.size(), 2u);
}

// Each question that could replace or discard data is scripted with only its expected default.
// Exactly one question must be asked, and it must declare that default. The prompter must record
// no failure.
TEST_F(ShellCommands, QuestionsThatDeleteOrReplaceDefaultToLeavingTheDataAlone) {
    struct Case {
        const char* what;
        Answer byDefault;  // what Enter answers
        std::function<void()> run;
    };
    const Case cases[] = {
        {"new campaign on another's file", Answer::No,
         [&] {
             prompter.inputs = {QStringLiteral("2015")};
             newCampaign(st, prompter, kToday);
         }},
        {"rename onto another campaign", Answer::No,
         [&] {
             prompter.inputs = {QStringLiteral("2015")};
             renameCampaign(st, prompter);
         }},
        {"delete the campaign", Answer::Cancel, [&] { deleteCampaign(st, prompter); }},
        {"exit over an imported plan", Answer::No,
         [&] {
             st.ImportPending = true;
             st.stores.CampaignModified = true;
             exitWithSaving(st, prompter);
         }},
        {"exit without saving", Answer::Cancel,
         [&] {
             st.stores.AthleteModified = true;
             exitWithoutSaving(st, prompter);
         }},
        // Here the first answer keeps the changes: it stays the default.
        {"save the changes", Answer::Yes,
         [&] {
             st.stores.CampaignModified = true;
             askToSaveChanges(st, prompter);
         }},
    };
    for (const Case& c : cases) {
        // A fresh installation per case, so the answers and flags of one case never reach the
        // next.
        makeInstallation({QStringLiteral("2015"), QStringLiteral("2016")});
        prompter.answers = {c.byDefault};
        c.run();
        std::vector<ScriptedPrompter::Call> questions;
        // Only question calls count here; input calls are recorded in the same list.
        for (const auto& call : prompter.calls)
            if (call.kind == QLatin1String("question")) questions.push_back(call);
        ASSERT_EQ(questions.size(), 1u) << c.what;
        EXPECT_EQ(questions[0].defaultAnswer, std::optional<Answer>(c.byDefault)) << c.what;
        EXPECT_TRUE(prompter.failures.empty()) << c.what;
    }
}

// A rename with no conflict asks no question, so the last call is the name input. The file is
// moved with its bytes intact. The athlete file is rewritten at once with the new name.
TEST_F(ShellCommands, RenameMovesTheCampaignFile) {
    makeInstallation({QStringLiteral("2015")});
    const QByteArray content = bytesOf(file(QStringLiteral("Atleta 2015.Cmp")));
    prompter.inputs = {QStringLiteral("Temporada")};
    EXPECT_EQ(renameCampaign(st, prompter), CampaignChange::Changed);
    EXPECT_EQ(prompter.calls.back().kind, QStringLiteral("input"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Temporada")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Atleta 2015.Cmp"))));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta Temporada.Cmp"))), content);
    EXPECT_EQ(decodeAthlete(bytesOf(file(QStringLiteral("Atleta.Prg")))).campaigns[0].Name, QStringLiteral("Temporada"));
}

// A name leaving the folder is refused with one message. Renaming the open "2016" to "2015" asks
// first. "No" leaves both files alone. "Yes" moves 2016's file over 2015's, so "Atleta 2015.Cmp"
// then holds the former 2016 bytes, and the 2016 file is gone.
TEST_F(ShellCommands, RenameRefusesBadNamesAndAsksBeforeReplacingAnotherCampaign) {
    makeInstallation({QStringLiteral("2015"), QStringLiteral("2016")});
    const QByteArray c2015 = bytesOf(file(QStringLiteral("Atleta 2015.Cmp")));
    const QByteArray c2016 = bytesOf(file(QStringLiteral("Atleta 2016.Cmp")));

    prompter.inputs = {QStringLiteral("../fuera")};
    EXPECT_EQ(renameCampaign(st, prompter), CampaignChange::None);
    EXPECT_EQ(prompter.messages.size(), 1u);

    prompter.inputs = {QStringLiteral("2015")};
    prompter.answers = {Answer::No};
    EXPECT_EQ(renameCampaign(st, prompter), CampaignChange::None);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("2015"), QStringLiteral("2016")}));
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), c2015);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2016.Cmp"))), c2016);

    prompter.inputs = {QStringLiteral("2015")};
    prompter.answers = {Answer::Yes};
    EXPECT_EQ(renameCampaign(st, prompter), CampaignChange::Changed);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), c2016);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Atleta 2016.Cmp"))));

    // Another entry of that name whose file was never written: asked as well.
    st.stores.athlete.campaigns.push_back({QStringLiteral("2017")});
    // The 2017 entry has no file, yet the name clash alone brings the question; the used-up answer
    // proves it was asked.
    prompter.inputs = {QStringLiteral("2017")};
    prompter.answers = {Answer::No};
    EXPECT_EQ(renameCampaign(st, prompter), CampaignChange::None);
    EXPECT_EQ(prompter.answers.size(), 0u);
}

// The selector's index counts from the newest campaign. With three campaigns and the third open,
// index 0 is the open one and changes nothing, while index 2 picks position 1. With a single
// campaign it only asks about saving; "No" clears AthleteModified and the result is None.
TEST_F(ShellCommands, SelectorPicksAnotherCampaignOnlyWhenThereIsOne) {
    makeInstallation({QStringLiteral("2015")});
    st.stores.AthleteModified = true;
    prompter.answers = {Answer::No};
    EXPECT_EQ(selectCampaign(st, prompter, 0), CampaignChange::None);
    EXPECT_FALSE(st.stores.AthleteModified);
    EXPECT_EQ(prompter.count(QStringLiteral("question")), 1);

    makeInstallation({QStringLiteral("2015"), QStringLiteral("2016"), QStringLiteral("2017")});
    EXPECT_EQ(selectCampaign(st, prompter, 0), CampaignChange::None);  // already open
    EXPECT_FALSE(st.PendingCampaignLoad);
    EXPECT_EQ(selectCampaign(st, prompter, 2), CampaignChange::Changed);
    EXPECT_EQ(st.stores.CurrentCampaign, 1);
    EXPECT_TRUE(st.PendingCampaignLoad);
}

TEST_F(ShellCommands, BackupCopyAndDataFolderChangeCopyTheFilesFromWhereTheyAre) {
    makeInstallation({QStringLiteral("2015")});
    QTemporaryDir backup, data;
    // Three files are copied: the settings file Datos.dat, the athlete file and the open
    // campaign's file. The return value is the number of files copied.
    EXPECT_EQ(copyDataFiles(st.stores, backup.path()), 3);
    for (const char* n : {"Datos.dat", "Atleta.Prg", "Atleta 2015.Cmp"})
        EXPECT_EQ(bytesOf(backup.filePath(QString::fromUtf8(n))), bytesOf(file(QString::fromUtf8(n)))) << n;
    // Copying into the folder that holds them leaves them whole.
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    // When the target is the folder holding the files, nothing is copied, 0 is returned, and the
    // files are left untouched.
    EXPECT_EQ(copyDataFiles(st.stores, dir.path()), 0);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);

    // Changing the data folder copies the same three files and records the new folder, with a
    // trailing slash. The record goes both in memory and in the Datos.dat that stays in the
    // installation folder.
    EXPECT_EQ(changeDataFolder(st, data.path(), prompter), 3);
    EXPECT_EQ(st.stores.settings.DataFolder, data.path() + QLatin1Char('/'));
    EXPECT_EQ(decodeSettings(bytesOf(file(QStringLiteral("Datos.dat")))).DataFolder, data.path() + QLatin1Char('/'));
    EXPECT_EQ(bytesOf(data.filePath(QStringLiteral("Atleta.Prg"))), athlete);
    // From the new data folder on, a backup copy takes the files from there.
    st.stores.athlete.Age = 33;
    st.stores.AthleteModified = true;
    // This save goes to the new data folder, so the next backup must carry the age 33 and not the
    // old file.
    ASSERT_TRUE(saveAthlete(st.stores, prompter));
    EXPECT_EQ(copyDataFiles(st.stores, backup.path()), 3);
    EXPECT_EQ(bytesOf(backup.filePath(QStringLiteral("Atleta.Prg"))), encodeAthlete(st.stores.athlete));
}

// ------------------------------------------------------------ names the files cannot keep

namespace {

// One naming case: the label names the test instance, and the refusal is a piece of the expected
// message.
struct NameCase {
    const char* label;
    std::string name;      // UTF-8
    const char* refusal;   // part of the message; null when the name is taken
};
// Lets googletest print a case by its label instead of dumping the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// The longest campaign name that fits with the athlete "Atleta": "Atleta " + name +
// ".Cmp" may have 248 bytes (255 less the 7 characters of a save's temporary file).
const int kLongestCampaignName = kMaxFileNameBytes - 11;

// Lets a multi-byte letter be repeated. With k = kLongestCampaignName, k/2+1 copies of the
// two-byte "ñ" make at least k+1 bytes in only about k/2 characters. This shows the limit counts
// bytes, not characters.
std::string repeat(const char* utf8, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += utf8;
    return out;
}

// Accepted names include western accented letters, symbols such as € and œ, and a name exactly at
// the byte limit. Refused ones are names with characters the files cannot keep, names one byte or
// more too long, and a path leaving the folder. For "Año 日本" the message lists "日本", not the
// accepted "ñ".
const NameCase kCampaignNames[] = {
    {"plain", "Temporada 2015-16", nullptr},
    {"western_letters", "Año ñandú € œ", nullptr},
    {"longest_that_fits", std::string(kLongestCampaignName, 'a'), nullptr},
    {"chinese", "Año 日本", "no pueden guardar: 日本"},
    {"greek", "Ωμέγα", "no pueden guardar: Ωμέγα"},
    {"emoji", "Maratón 🏃", "no pueden guardar: 🏃"},
    {"one_byte_too_long", std::string(kLongestCampaignName + 1, 'a'), "demasiado largo"},
    {"three_hundred_characters", std::string(300, 'x'), "demasiado largo"},
    {"two_byte_letters_too_long", repeat("ñ", kLongestCampaignName / 2 + 1), "demasiado largo"},
    {"leaves_the_folder", "../fuera", "no se puede usar como nombre de fichero"},
};

class CampaignName : public ShellCommands, public ::testing::WithParamInterface<NameCase> {
protected:
    // The UTF-8 name of the case as a QString.
    QString name() const { return QString::fromStdString(GetParam().name); }
    bool accepted() const { return GetParam().refusal == nullptr; }

    // The campaign is there after a restart: the athlete file lists it and its file
    // is found and read.
    void expectFoundAfterRestart(const QString& campaign) {
        // A new Stores that knows only the program folder stands in for a restart of the program.
        // It must find everything from the files alone.
        Stores restarted;
        restarted.ProgramFolder = st.stores.ProgramFolder;
        RecordingMessageSink sink;
        loadSettings(restarted, sink);
        ASSERT_TRUE(loadAthlete(restarted, sink));
        ASSERT_FALSE(restarted.athlete.campaigns.empty());
        EXPECT_EQ(restarted.athlete.campaigns.back().Name, campaign);
        // CurrentCampaign is 1-based, so the list's size selects the last entry, the one just
        // added or renamed.
        restarted.CurrentCampaign = static_cast<int>(restarted.athlete.campaigns.size());
        EXPECT_TRUE(loadCampaign(restarted, sink, kToday));
        // An empty sink means none of the loads reported a problem.
        EXPECT_TRUE(sink.entries.empty());
    }
    void expectRefused(const QStringList& files) {
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(QString::fromUtf8(GetParam().refusal)))
            << prompter.messages[0].text.toStdString();
        // The folder listing must match the one taken before the command: no file made, renamed or
        // left behind.
        EXPECT_EQ(fx::listTree(dir.path()), files);
    }
};

}  // namespace

TEST_P(CampaignName, NewCampaignTakesOnlyNamesItCanFindAgain) {
    makeInstallation({QStringLiteral("2015")});
    // Listing taken before the command, for expectRefused to compare against.
    const QStringList files = fx::listTree(dir.path());
    prompter.inputs = {name()};
    EXPECT_EQ(newCampaign(st, prompter, kToday), accepted() ? CampaignChange::Changed : CampaignChange::None);
    if (accepted()) {
        EXPECT_TRUE(prompter.messages.empty());
        expectFoundAfterRestart(name());
    } else {
        expectRefused(files);
        EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
        EXPECT_FALSE(st.PendingCampaignLoad);
    }
}

TEST_P(CampaignName, RenameTakesOnlyNamesItCanFindAgain) {
    makeInstallation({QStringLiteral("2015")});
    const QStringList files = fx::listTree(dir.path());
    // Kept to check that a refused rename leaves the athlete file byte for byte.
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    prompter.inputs = {name()};
    EXPECT_EQ(renameCampaign(st, prompter), accepted() ? CampaignChange::Changed : CampaignChange::None);
    if (accepted()) {
        EXPECT_TRUE(prompter.messages.empty());
        expectFoundAfterRestart(name());
    } else {
        expectRefused(files);
        EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
        EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);
    }
}

TEST_P(CampaignName, TheAssistantTakesOnlyNamesItCanFindAgain) {
    makeInstallation({});
    // With no campaigns and the first start not done, the assistant is the one naming the first
    // campaign.
    st.stores.settings.FirstStartDone = 0;
    st.DefaultCampaignName = QStringLiteral("2026");
    prompter.inputs = {name()};
    // (A name with a slash meets the assistant's own check of special characters.)
    EXPECT_EQ(assistantNameCampaign(st, prompter), accepted());
    // A refused name keeps the assistant's default "2026".
    EXPECT_EQ(st.DefaultCampaignName, accepted() ? name() : QStringLiteral("2026"));
    EXPECT_EQ(prompter.messages.size(), accepted() ? 0u : 1u);
}

// The lambda names each instance after its label, so a failure reads for example ".../chinese".
INSTANTIATE_TEST_SUITE_P(Names, CampaignName, ::testing::ValuesIn(kCampaignNames),
                         [](const auto& info) { return std::string(info.param.label); });

namespace {

// The athlete's base name is part of every campaign file name, so it must leave room for "
// 2015.Cmp", which adds 9 bytes. kMaxFileNameBytes-9 letters make a campaign file of exactly
// kMaxFileNameBytes bytes. kMaxFileNameBytes-8 letters overflow by one byte.
const NameCase kAthleteNames[] = {
    {"western_letters", "Atleta Peña", nullptr},
    // "<base> 2015.Cmp" is the base name and 9 bytes.
    {"fits_with_its_campaign", std::string(kMaxFileNameBytes - 9, 'a'), nullptr},
    {"cyrillic", "Дмитрий", "no pueden guardar: Дмитр"},
    {"campaign_file_too_long", std::string(kMaxFileNameBytes - 8, 'a'), "demasiado largo"},
    {"too_long_itself", std::string(250, 'a'), "demasiado largo"},
};

class AthleteName : public ShellCommands, public ::testing::WithParamInterface<NameCase> {
protected:
    // The case's name plus ".Prg", the athlete file the commands are given.
    QString fileName() const { return QString::fromStdString(GetParam().name) + QStringLiteral(".Prg"); }
    bool accepted() const { return GetParam().refusal == nullptr; }
    // Checks the message and that the athlete file name kept its old value. It then clears the
    // messages so a second refusal can again be counted as exactly one.
    void expectRefused() {
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(QString::fromUtf8(GetParam().refusal)))
            << prompter.messages[0].text.toStdString();
        EXPECT_EQ(st.stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));
        prompter.messages.clear();
    }
};

}  // namespace

TEST_P(AthleteName, NewAndSaveAsTakeOnlyNamesWhoseFilesCanBeFoundAgain) {
    // The campaign "2015" is kept by both, and its file is named after the athlete.
    makeInstallation({QStringLiteral("2015")});
    QTemporaryDir other;
    const QString path = other.filePath(fileName());
    // Save As keeps the campaign "2015", so the athlete name is judged together with its campaign
    // file name.
    EXPECT_EQ(saveAthleteAs(st, path, prompter), accepted());
    if (!accepted()) {
        expectRefused();
        // The refused Save As changed nothing, so New gets the same path and must refuse it with
        // the same message.
        EXPECT_EQ(newAthleteFile(st, path, prompter, kToday), false);
        expectRefused();
        return;
    }
    // On success both files land in the other folder: "<name>.Prg" and "<name> 2015.Cmp".
    saveAll(st, prompter);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(other.filePath(QString::fromStdString(GetParam().name) + QStringLiteral(" 2015.Cmp"))));
}

TEST_P(AthleteName, OpenTakesOnlyNamesItCanFindAgain) {
    makeInstallation({QStringLiteral("2015")});
    QTemporaryDir other;
    const QString path = other.filePath(fileName());
    // The file written holds an athlete with no campaigns.
    ASSERT_TRUE(fx::writeFile(path, encodeAthlete(Athlete{})));
    // The campaigns of an athlete file are not known before it is read.
    const bool refusedForItsOwnName = !accepted() && std::string(GetParam().label) != "campaign_file_too_long";
    EXPECT_EQ(openAthleteFile(st, path, prompter), !refusedForItsOwnName);
    if (refusedForItsOwnName) expectRefused();
}

INSTANTIATE_TEST_SUITE_P(Names, AthleteName, ::testing::ValuesIn(kAthleteNames),
                         [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------------ failures of the folder

namespace {

// Lets the files be read and written by anybody, but no file be made or renamed in
// the installation folder, and runs `command` as an ordinary user.
template <class Command>
auto inAClosedFolder(const QString& folder, Command command) {
    // The folder and each file in it are first made readable and writable by others, so the
    // ordinary user meets only the closed folder. It cannot create or rename entries there.
    EXPECT_TRUE(fx::openToOthers(folder));
    for (const QString& name : fx::listTree(folder)) EXPECT_TRUE(fx::openToOthers(folder + QLatin1Char('/') + name));
    EXPECT_TRUE(fx::closeFolder(folder));
    // Called at once inside its own scope, so the user switch ends as soon as the command returns.
    // The folder is opened again only after that.
    auto result = [&] {
        fx::AsOrdinaryUser user;
        return command();
    }();
    // The folder is opened again so the test and the later cleanup can change it.
    EXPECT_TRUE(fx::openToOthers(folder));
    return result;
}

}  // namespace

// A rename that the folder forbids leaves the list, the modified flag, the files and the athlete
// bytes as they were. It shows one message naming the old and new names and saying the campaign
// keeps its name.
TEST_F(ShellCommands, AFailedRenameChangesNothingAndSaysWhy) {
    makeInstallation({QStringLiteral("2015")});
    const QStringList files = fx::listTree(dir.path());
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    prompter.inputs = {QStringLiteral("Temporada")};
    EXPECT_EQ(inAClosedFolder(dir.path(), [&] { return renameCampaign(st, prompter); }), CampaignChange::None);
    EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
    EXPECT_FALSE(st.stores.AthleteModified);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(
        QStringLiteral("No se ha podido cambiar el nombre del fichero de la campaña \"2015\" a \"Temporada\":\n")));
    EXPECT_TRUE(prompter.messages[0].text.endsWith(QStringLiteral("La campaña conserva su nombre.")));
    EXPECT_EQ(fx::listTree(dir.path()), files);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);
}

// A new campaign whose file cannot be made is not added. The index, the open campaign, the pending
// flag and the athlete flag are unchanged. The message does not speak of read-only files, since
// the files were left writable and only the folder was closed.
TEST_F(ShellCommands, ANewCampaignWhoseFileCannotBeMadeIsNotCreated) {
    makeInstallation({QStringLiteral("2015")});
    const QStringList files = fx::listTree(dir.path());
    const QByteArray athlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    const Campaign open = st.stores.campaign;
    prompter.inputs = {QStringLiteral("2016")};
    EXPECT_EQ(inAClosedFolder(dir.path(), [&] { return newCampaign(st, prompter, kToday); }), CampaignChange::None);
    EXPECT_EQ(names(), QStringList{QStringLiteral("2015")});
    EXPECT_EQ(st.stores.CurrentCampaign, 1);
    EXPECT_EQ(st.stores.campaign, open);
    EXPECT_FALSE(st.PendingCampaignLoad);
    EXPECT_FALSE(st.stores.AthleteModified);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("No se ha podido crear el fichero de la campaña\n")));
    EXPECT_FALSE(prompter.messages[0].text.contains(QStringLiteral("solo lectura")));
    EXPECT_EQ(fx::listTree(dir.path()), files);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Atleta.Prg"))), athlete);
}

// ------------------------------------------------------------ the import flag

TEST_F(ShellCommands, EveryCommandThatReplacesTheOpenCampaignForgetsAnImport) {
    // Each of these commands replaces the campaign in memory, and each must clear ImportPending.
    // The "select" index 1 with two campaigns picks position 1, the one not open.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"open", [&] {
             // The temporary folder is removed when the lambda returns. An ASSERT inside the
             // lambda only leaves the lambda, not the test.
             QTemporaryDir other;
             Athlete juan;
             juan.campaigns = {{QStringLiteral("A")}};
             ASSERT_TRUE(saveWholeFile(other.filePath(QStringLiteral("Juan.Prg")), encodeAthlete(juan)));
             ASSERT_TRUE(openAthleteFile(st, other.filePath(QStringLiteral("Juan.Prg")), prompter));
         }},
        {"new athlete", [&] {
             QTemporaryDir other;
             ASSERT_TRUE(newAthleteFile(st, other.filePath(QStringLiteral("Luis.Prg")), prompter, kToday));
         }},
        {"new campaign", [&] {
             prompter.inputs = {QStringLiteral("2017")};
             ASSERT_EQ(newCampaign(st, prompter, kToday), CampaignChange::Changed);
         }},
        {"select", [&] { ASSERT_EQ(selectCampaign(st, prompter, 1), CampaignChange::Changed); }},
        {"delete", [&] {
             prompter.answers = {Answer::Ok};
             ASSERT_EQ(deleteCampaign(st, prompter), CampaignChange::Changed);
         }},
        {"load", [&] { loadPendingCampaign(st, prompter, kToday); }},
    };
    for (const auto& [label, command] : commands) {
        // Adds the command's label to any failure inside this iteration.
        SCOPED_TRACE(label);
        // Each command starts from a fresh installation with two campaigns and the newest open.
        makeInstallation({QStringLiteral("2015"), QStringLiteral("2016")});
        st.ImportPending = true;
        command();
        EXPECT_FALSE(st.ImportPending);
    }
    // After "Abrir", a change to the newly opened athlete's campaign is saved at the
    // exit without the question about an import.
    makeInstallation({QStringLiteral("2015")});
    // The same athlete file is reopened over a pending import. The change made after loading must
    // then be written at exit without the import question, as the zero question count and the
    // file's contents check.
    st.ImportPending = true;
    ASSERT_TRUE(openAthleteFile(st, file(QStringLiteral("Atleta.Prg")), prompter));
    loadPendingCampaign(st, prompter, kToday);
    st.stores.campaign.WeekNote.programmed[4] = QStringLiteral("cambio");
    st.stores.CampaignModified = true;
    EXPECT_TRUE(exitWithSaving(st, prompter));
    EXPECT_EQ(prompter.count(QStringLiteral("question")), 0);
    EXPECT_EQ(decodeCampaign(bytesOf(file(QStringLiteral("Atleta 2015.Cmp"))), true).WeekNote.programmed[4],
              QStringLiteral("cambio"));
}
