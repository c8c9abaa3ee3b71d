// A store's file that is there but cannot be read (a read error, a file far too
// large, no memory for it) is reported, never taken as an empty file, and never
// written over by what the program holds in its place.
#include <gtest/gtest.h>

#include "file_faults.h"
#include "fixtures.h"
#include "model/plan_index.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// A fixed date for loadCampaign, so a campaign cleared in place of an unreadable file lands on a
// known mesocycle and week.
const QDate kToday(2026, 3, 10);

// Which store a case reads. Each kind has its own file path, size limit, encoder and load and save
// functions.
enum class Kind { Settings, Athlete, Campaign };

struct FailureCase {
    Kind kind;
    fx::Fault fault;
};

// Gives each parameterized case a readable name in the test output, such as "athlete/no memory"; a
// ClaimsSize fault prints as "too large".
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << (c.kind == Kind::Settings ? "settings" : c.kind == Kind::Athlete ? "athlete" : "campaign") << "/"
        << (c.fault == fx::Fault::ReadError ? "read error" : c.fault == fx::Fault::NoMemory ? "no memory" : "too large");
}

// Size limit of the kind's file. The Campaign case leaves the switch and takes the return after
// it.
qint64 limitOf(Kind kind) {
    switch (kind) {
        case Kind::Settings: return kMaxSettingsFileBytes;
        case Kind::Athlete: return kMaxAthleteFileBytes;
        case Kind::Campaign: break;
    }
    return kMaxCampaignFileBytes;
}

// SetUp writes a real, readable file for the kind. load and save then run through the store
// functions, and onDisk keeps the written bytes so the test can prove the file was never written
// over.
class StoreReadFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    fx::TempStores t;
    Stores& s = t.stores;
    QString path;
    QByteArray onDisk;

    void SetUp() override {
        // All three format stamps in memory are set to kFormatVersion; the settings file below is
        // encoded from a copy of these settings.
        s.settings.SettingsStamp = s.settings.AthleteStamp = s.settings.CampaignStamp = kFormatVersion;
        s.settings.FirstStartDone = 1;
        switch (GetParam().kind) {
            case Kind::Settings: {
                Settings real = s.settings;
                // The file's settings differ from memory in one level name, so load can tell
                // whether the file's content really arrived.
                real.LevelName[1] = QStringLiteral("Suave");
                onDisk = encodeSettings(real);
                path = settingsFilePath(s);
                break;
            }
            case Kind::Athlete: {
                Athlete real;
                real.FirstName = QStringLiteral("Ana");
                // The athlete on disk keeps the campaign list in memory; the later check expects
                // exactly one campaign after a failed load.
                real.campaigns = s.athlete.campaigns;
                onDisk = encodeAthlete(real);
                path = athleteFilePath(s);
                break;
            }
            case Kind::Campaign:
                onDisk = encodeCampaign(fx::fullCampaign());
                path = campaignFilePath(s);
                break;
        }
        ASSERT_TRUE(fx::writeFile(path, onDisk));
    }

    // Returns whether the file's content was taken. For settings it ignores loadSettings' result
    // and checks for the marker level name instead; athlete and campaign return their load result.
    bool load(MessageSink& sink) {
        switch (GetParam().kind) {
            case Kind::Settings: loadSettings(s, sink); return s.settings.LevelName[1] == QStringLiteral("Suave");
            case Kind::Athlete: return loadAthlete(s, sink);
            case Kind::Campaign: break;
        }
        // Clears the campaign before each load, so every campaign load starts from the same
        // cleared state.
        clearCampaign(s.campaign, s.athlete);
        return loadCampaign(s, sink, kToday);
    }
    // Sets the kind's modified mark before each save, so each call is a save of changed data; the
    // result is the save function's own.
    bool save(MessageSink& sink) {
        switch (GetParam().kind) {
            case Kind::Settings: s.SettingsModified = true; return saveSettings(s, sink);
            case Kind::Athlete: s.AthleteModified = true; return saveAthlete(s, sink);
            case Kind::Campaign: break;
        }
        s.CampaignModified = true;
        return saveCampaign(s, sink);
    }
};

}  // namespace

TEST_P(StoreReadFailure, IsReportedAndTheFileIsNeverWrittenOverUntilItIsRead) {
    const FailureCase c = GetParam();
    fx::FaultyFileAccess access;
    // Faults are keyed by the bare file name. A ClaimsSize fault reports one byte over the kind's
    // limit (limit + 1); the other faults pass -1 as the size.
    access.faults.insert(QFileInfo(path).fileName(), {c.fault, c.fault == fx::Fault::ClaimsSize ? limitOf(c.kind) + 1 : -1});
    {
        // The faulty file access lasts only for this block; after it, reads reach the real file
        // again.
        fx::UseFileAccess use(&access);
        RecordingMessageSink sink;
        EXPECT_FALSE(load(sink));
        // A failed read gives exactly one error, with the warning title and a text that starts
        // with the fixed sentence, a newline and the full path.
        ASSERT_EQ(sink.entries.size(), 1u);
        EXPECT_EQ(sink.entries[0].icon, MessageIcon::Error);
        EXPECT_EQ(sink.entries[0].title, kWarningTitle);
        EXPECT_TRUE(sink.entries[0].text.startsWith(QStringLiteral("No se ha podido leer el fichero\n") + path));
        // An oversized claim is refused from the reported size alone, so the file access counts no
        // read at all.
        if (c.fault == fx::Fault::ClaimsSize) EXPECT_EQ(access.reads, 0) << "refused before it is read";

        // What the program holds in its place: the factory settings, the athlete as
        // it was, or a cleared campaign on today's week; not a file taken as empty.
        switch (c.kind) {
            case Kind::Settings: {
                Settings factory;
                // The expected factory settings keep the athlete file name that is in memory, then
                // take the factory values for the program folder.
                factory.AthleteFileName = s.settings.AthleteFileName;
                setFactorySettings(factory, s.ProgramFolder);
                EXPECT_EQ(s.settings, factory);
                break;
            }
            case Kind::Athlete:
                EXPECT_EQ(s.athlete.campaigns.size(), 1u);
                break;
            case Kind::Campaign: {
                // The cleared campaign points at the mesocycle and week that kToday falls in, and
                // holds no programmed continuous units.
                const MesocycleWeek mw = mesocycleWeekForDate(kToday);
                EXPECT_EQ(s.campaign.CurrentMesocycle, mw.mesocycle);
                EXPECT_EQ(s.campaign.CurrentWeek, mw.week);
                EXPECT_EQ(s.campaign.units.programmed.continuous.count(), 0);
                break;
            }
        }

        // A save of what is in memory is refused, and says why; the mark stays.
        RecordingMessageSink saving;
        // Saving is refused with exactly one message naming the unread path, and the file still
        // holds the bytes SetUp wrote.
        EXPECT_FALSE(save(saving));
        ASSERT_EQ(saving.entries.size(), 1u);
        EXPECT_EQ(saving.entries[0].text, unreadFileSaveText(path));
        EXPECT_EQ(fx::readFile(path), onDisk);
    }
    // Once the file reads again, it is loaded and may be saved.
    RecordingMessageSink again;
    // With the fault gone, the same fixture loads and saves with no messages at all, so the
    // refusal lasts only until the file reads.
    EXPECT_TRUE(load(again));
    EXPECT_TRUE(again.entries.empty());
    EXPECT_TRUE(save(again));
    EXPECT_TRUE(again.entries.empty());
}

// Eight cases: settings with a read error and an oversized claim, then athlete and campaign each
// with a read error, no memory and an oversized claim.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreReadFailure,
    ::testing::Values(FailureCase{Kind::Settings, fx::Fault::ReadError}, FailureCase{Kind::Settings, fx::Fault::ClaimsSize},
                      FailureCase{Kind::Athlete, fx::Fault::ReadError}, FailureCase{Kind::Athlete, fx::Fault::NoMemory},
                      FailureCase{Kind::Athlete, fx::Fault::ClaimsSize},
                      FailureCase{Kind::Campaign, fx::Fault::ReadError}, FailureCase{Kind::Campaign, fx::Fault::NoMemory},
                      FailureCase{Kind::Campaign, fx::Fault::ClaimsSize}));

TEST(StoreReadFailure, FilesOfExactlyTheirLimitAreStillRead) {
    // The limits are the sizes a file of the kind may have; a file that says it has
    // exactly that many bytes is read (here it hands out its real content).
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    const QByteArray content = encodeCampaign(fx::fullCampaign());
    ASSERT_TRUE(fx::writeFile(campaignFilePath(t.stores), content));
    fx::FaultyFileAccess access;
    // A claimed size equal to kMaxCampaignFileBytes is at the limit, not over it, and
    // partialContent supplies the bytes the read hands out.
    access.faults.insert(QStringLiteral("Atleta 2015.Cmp"), {fx::Fault::ClaimsSize, kMaxCampaignFileBytes});
    access.partialContent = content;
    fx::UseFileAccess use(&access);
    RecordingMessageSink sink;
    EXPECT_TRUE(loadCampaign(t.stores, sink, kToday));
    EXPECT_TRUE(sink.entries.empty());
    // Encoding the loaded campaign again gives the same bytes, so the whole content was taken.
    EXPECT_EQ(encodeCampaign(t.stores.campaign), content);
}

TEST(StoreReadFailure, ImportOfAnExchangeFileThatCannotBeReadChangesNothing) {
    fx::TempStores t;
    t.stores.campaign = fx::fullCampaign();
    const Campaign before = t.stores.campaign;
    const QString path = t.dataFile(QStringLiteral("plan.Cam"));
    // The file holds a valid exchange encoding of an empty programmed side, so only the injected
    // read error can make the import fail.
    ASSERT_TRUE(fx::writeFile(path, encodeExchange(exchangeSideOf(Campaign{}, PlanSide::Programmed), PlanSide::Programmed)));
    fx::FaultyFileAccess access;
    access.faults.insert(QStringLiteral("plan.Cam"), {fx::Fault::ReadError});
    fx::UseFileAccess use(&access);
    RecordingMessageSink sink;
    // A read error ends the import as CannotOpen; the campaign and its modified mark stay as they
    // were before.
    EXPECT_EQ(importSide(t.stores, PlanSide::Programmed, path, 1, sink), ImportResult::CannotOpen);
    EXPECT_EQ(t.stores.campaign, before);
    EXPECT_FALSE(t.stores.CampaignModified);
}
