// A save that cannot write its file: one error box with three lines, the change
// mark stays set and the old file keeps its content.
#include <gtest/gtest.h>

#include <optional>

#include "file_faults.h"
#include "fixtures.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Which of the three files the save writes.
enum class Kind { Settings, Athlete, Campaign };
// How the write is made to fail: a file with no write permission, a folder that does not exist, or
// a flush refused by the faulty file access.
enum class Obstacle { ReadOnlyFile, MissingFolder, FailedFlush };

// secondLine is the expected middle line of the error box; the cases below make it depend only on
// kind.
struct FailureCase {
    Kind kind;
    Obstacle obstacle;
    const char* secondLine;
};

// Gives each parameter a readable name, such as "athlete/missing folder", in gtest output.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << (c.kind == Kind::Settings ? "settings" : c.kind == Kind::Athlete ? "athlete" : "campaign") << "/"
        << (c.obstacle == Obstacle::ReadOnlyFile    ? "read-only file"
            : c.obstacle == Obstacle::MissingFolder ? "missing folder"
                                                    : "failed flush");
}

class SaveFailure : public ::testing::TestWithParam<FailureCase> {};

}  // namespace

TEST_P(SaveFailure, ReportsThreeLinesAndKeepsTheMarkAndTheOldFile) {
    const FailureCase c = GetParam();
    fx::TempStores t;
    Stores& s = t.stores;
    // Stamps already current, so that only the file under test is written.
    s.settings.SettingsStamp = s.settings.AthleteStamp = s.settings.CampaignStamp = kFormatVersion;
    s.athlete.FirstName = QStringLiteral("Nuevo");
    s.campaign.CurrentMesocycle = 5;

    // path and mark point at the file and the change flag of the chosen kind, so the rest of the
    // test runs the same for all three kinds.
    QString path;
    bool* mark = nullptr;
    switch (c.kind) {
        case Kind::Settings:
            path = settingsFilePath(s);
            mark = &s.SettingsModified;
            break;
        case Kind::Athlete:
            path = athleteFilePath(s);
            mark = &s.AthleteModified;
            break;
        case Kind::Campaign:
            path = campaignFilePath(s);
            mark = &s.CampaignModified;
            break;
    }
    const QByteArray old("contenido anterior");
    // The disk cannot take what was written: the flush to it fails.
    fx::FaultyFileAccess access;
    access.faults.insert(QFileInfo(path).fileName(), {fx::Fault::SyncFails});
    // Kept in an optional so that reset can lift the fault in the middle of the test, instead of
    // at the end of the scope.
    std::optional<fx::UseFileAccess> failingDisk;
    if (c.obstacle == Obstacle::FailedFlush) {
        ASSERT_TRUE(fx::writeFile(path, old));
        failingDisk.emplace(&access);
    } else if (c.obstacle == Obstacle::ReadOnlyFile) {
        ASSERT_TRUE(fx::writeFile(path, old));
        // Owner and group may read and nobody may write, so opening the old file for writing
        // fails.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (c.kind == Kind::Settings) {
        s.ProgramFolder = t.dir.filePath(QStringLiteral("no-existe"));
    } else {
        s.settings.DataFolder = t.dir.filePath(QStringLiteral("no-existe"));
    }
    // A snapshot of the folder tree. Comparing it after the failed save shows that no file was
    // added or removed, including any left-over partial file.
    const QStringList before = fx::listTree(t.dir.path());

    *mark = true;
    RecordingMessageSink sink;
    bool ok = true;
    switch (c.kind) {
        case Kind::Settings: ok = saveSettings(s, sink); break;
        case Kind::Athlete: ok = saveAthlete(s, sink); break;
        case Kind::Campaign: ok = saveCampaign(s, sink); break;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(*mark);
    // Exactly one message box, with the Error icon, the program name as its title, and three lines
    // whose middle one names the file.
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.entries[0].title, QStringLiteral("Trondavel"));
    EXPECT_EQ(sink.entries[0].text, QStringLiteral("Se ha producido un error de usuario.\n") +
                                        QString::fromUtf8(c.secondLine) +
                                        QStringLiteral("\nModifique las propiedades del mismo como [Modificado] ."));
    EXPECT_EQ(sink.entries[0].text.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(fx::listTree(t.dir.path()), before);
    // With a missing folder there is no old file to compare.
    if (c.obstacle != Obstacle::MissingFolder) EXPECT_EQ(fx::readFile(path), old);

    // Once the obstacle is gone the same save succeeds and clears the mark.
    if (c.obstacle == Obstacle::FailedFlush)
        failingDisk.reset();
    else if (c.obstacle == Obstacle::ReadOnlyFile)
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    else
        ASSERT_TRUE(QDir().mkpath(t.dir.filePath(QStringLiteral("no-existe"))));
    RecordingMessageSink again;
    switch (c.kind) {
        case Kind::Settings: ok = saveSettings(s, again); break;
        case Kind::Athlete: ok = saveAthlete(s, again); break;
        case Kind::Campaign: ok = saveCampaign(s, again); break;
    }
    // The retry must succeed without any message and must clear the mark.
    EXPECT_TRUE(ok);
    EXPECT_FALSE(*mark);
    EXPECT_TRUE(again.entries.empty());
}

// Nine cases, each kind with each obstacle. The middle line names "datos" for settings, "general"
// for athlete and "de campaña" for campaign, whatever the obstacle.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFailure,
    ::testing::Values(
        FailureCase{Kind::Settings, Obstacle::ReadOnlyFile,
                    "Posiblemente se han modificado las propiedades del fichero datos de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Settings, Obstacle::MissingFolder,
                    "Posiblemente se han modificado las propiedades del fichero datos de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Settings, Obstacle::FailedFlush,
                    "Posiblemente se han modificado las propiedades del fichero datos de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Athlete, Obstacle::ReadOnlyFile,
                    "Posiblemente se han modificado las propiedades del fichero general de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Athlete, Obstacle::MissingFolder,
                    "Posiblemente se han modificado las propiedades del fichero general de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Athlete, Obstacle::FailedFlush,
                    "Posiblemente se han modificado las propiedades del fichero general de la aplicación como solo "
                    "lectura."},
        FailureCase{Kind::Campaign, Obstacle::ReadOnlyFile,
                    "Posiblemente se han modificado las propiedades del fichero de campaña de la aplicación como "
                    "solo lectura."},
        FailureCase{Kind::Campaign, Obstacle::MissingFolder,
                    "Posiblemente se han modificado las propiedades del fichero de campaña de la aplicación como "
                    "solo lectura."},
        FailureCase{Kind::Campaign, Obstacle::FailedFlush,
                    "Posiblemente se han modificado las propiedades del fichero de campaña de la aplicación como "
                    "solo lectura."}));

// saveFailureText puts its argument between "propiedades del" and "como solo lectura.", with the
// fixed first and third lines around it.
TEST(SaveFailureText, ThreeLinesAroundTheFileWords) {
    EXPECT_EQ(saveFailureText(QStringLiteral("fichero X")),
              QStringLiteral("Se ha producido un error de usuario.\n"
                             "Posiblemente se han modificado las propiedades del fichero X como solo lectura.\n"
                             "Modifique las propiedades del mismo como [Modificado] ."));
}

TEST(SaveFailureStamp, CampaignWriteFailsAfterTheStampWasRaised) {
    // The stamp goes up (and the settings are written) before the campaign file is
    // opened; a failing campaign write does not take it back.
    fx::TempStores t;
    // Only the data folder is missing, so the settings file in the program folder can still be
    // written.
    t.stores.settings.DataFolder = t.dir.filePath(QStringLiteral("no-existe"));
    t.stores.CampaignModified = true;
    RecordingMessageSink sink;
    EXPECT_FALSE(saveCampaign(t.stores, sink));
    EXPECT_TRUE(t.stores.CampaignModified);
    EXPECT_EQ(sink.entries.size(), 1u);
    // Datos.dat must exist and hold the raised campaign stamp, with the same bits the settings
    // tests name kStamp23, even though the campaign file was never written.
    const Settings written = decodeSettings(fx::readFile(t.programFile(QStringLiteral("Datos.dat"))));
    EXPECT_EQ(fx::bitsOf(written.CampaignStamp), 0x40133333u);
}
