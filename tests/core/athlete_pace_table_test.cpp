// The pace and heart-rate table: the list lines, editing one level, the VO2max and
// Cooper paths, the condition factor and the working copy.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "athlete/pace_table.h"
#include "model/timevalue.h"
#include "physiology/paces.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// The temporary folder serves as the program folder, with a trailing '/' added. Factory settings
// are applied so the tests can rely on the factory paces and heart rates.
class PaceTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        stores.ProgramFolder = folder.path() + QLatin1Char('/');
        setFactorySettings(stores.settings, stores.ProgramFolder);
    }
    // Turns a stored pace value into whole seconds. Stored paces are fractions of a day, as the
    // multiplication by kSecondsPerDay further down shows.
    static long long seconds(double timeValue) { return timeValueToSeconds(timeValue); }
    QTemporaryDir folder;
    Stores stores;
};

// There is one line per level, seven in all. The heart rate follows "RC- ", and levels 5 to 7 show
// 0, which is their factory heart rate.
TEST_F(PaceTable, ListLinesFollowTheirExactFormat) {
    PaceTableEditor e(stores);
    const QStringList lines = e.lines();
    ASSERT_EQ(lines.size(), 7);
    // Three blanks, the name, three blanks, the level's filler, " a ritmo de   ".
    auto line = [](const char* name, int blanks, const char* rest) {
        return QStringLiteral("   ") + QString::fromUtf8(name) + QString(blanks, QLatin1Char(' ')) +
               QStringLiteral("a ritmo de   ") + QString::fromLatin1(rest);
    };
    EXPECT_EQ(lines[0], line("Aeróbico 1", 4, "05:30   RC- 150"));
    EXPECT_EQ(lines[2], line("Aeróbico 3", 4, "04:30   RC- 170"));
    EXPECT_EQ(lines[3], line("Mixto", 14, "04:00   RC- 180"));
    EXPECT_EQ(lines[4], line("Láctico 1", 7, "03:30   RC- 0"));
    EXPECT_EQ(lines[5], line("Láctico 2", 7, "03:00   RC- 0"));
    EXPECT_EQ(lines[6], line("Aláctico", 9, "02:30   RC- 0"));
}

// Before a line is chosen, the boxes are disabled and the pace box reads "00:00". chooseLine takes
// the level number: level 2 fills in its factory 05:00 and 160.
TEST_F(PaceTable, ChoosingALineFillsAndEnablesTheBoxes) {
    PaceTableEditor e(stores);
    EXPECT_FALSE(e.boxesEnabled());
    EXPECT_EQ(e.paceText(), QStringLiteral("00:00"));
    const Outcome out = e.chooseLine(2);
    EXPECT_TRUE(e.boxesEnabled());
    EXPECT_EQ(e.paceText(), QStringLiteral("05:00"));
    EXPECT_EQ(e.heartRateText(), QStringLiteral("160"));
    EXPECT_EQ(out.focus, QStringLiteral("TextRitmo"));
}

// The rest and maximum heart rates bound the heart rate for levels 1 to 4. The pace must lie
// between 2:00 and 10:00 inclusive. Level 4 refuses an empty heart rate, and level 6 requires one.
TEST_F(PaceTable, ModifyChecksThePaceRangeAndTheHeartRatePerLevel) {
    stores.athlete.RestHeartRate = 55;
    stores.athlete.MaxHeartRate = 190;
    struct Case {
        int level;
        const char* pace;
        const char* heartRate;
        const char* message;  // "" = taken
    } cases[] = {
        {1, "02:00", "150", ""},
        {1, "10:00", "150", ""},
        {1, "01:59", "150", "Ritmo inadecuado"},
        {1, "10:01", "150", "Ritmo inadecuado"},
        {2, "05:00", "55", ""},
        {2, "05:00", "190", ""},
        {2, "05:00", "54", "Pulsaciones mas bajas o altas de lo normal"},
        {2, "05:00", "191", "Pulsaciones mas bajas o altas de lo normal"},
        {4, "04:00", "", "Pulsaciones mas bajas o altas de lo normal"},
        {6, "03:00", "", ""},
        {6, "03:00", "150", "A este ritmo no se tiene en cuenta las pulsaciones"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since every accepted case sets the mark.
        stores.SettingsModified = false;
        PaceTableEditor e(stores);
        e.chooseLine(c.level);
        e.setPaceText(QString::fromLatin1(c.pace));
        e.setHeartRateText(QString::fromLatin1(c.heartRate));
        const Outcome out = e.modify();
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(out.messages.empty()) << c.level << " " << c.pace << " " << c.heartRate;
            // minuteBoxSeconds reads the "mm:ss" text as seconds, so the working pace is compared
            // in seconds.
            EXPECT_EQ(seconds(e.workingPace(c.level)), minuteBoxSeconds(QString::fromLatin1(c.pace)).value());
            // An empty heart-rate text converts to 0, which is what level 6 stores.
            EXPECT_EQ(e.workingHeartRate(c.level), QString::fromLatin1(c.heartRate).toInt());
            EXPECT_FALSE(e.boxesEnabled());
            // After an accepted change the pace box reads "0:00", not the "00:00" it shows before
            // any line is chosen.
            EXPECT_EQ(e.paceText(), QStringLiteral("0:00"));
            EXPECT_TRUE(stores.SettingsModified);
        } else {
            ASSERT_EQ(out.messages.size(), 1u) << c.level << " " << c.pace << " " << c.heartRate;
            EXPECT_EQ(out.messages[0].text, message);
            EXPECT_TRUE(e.boxesEnabled());
            // A refused change leaves the working copy at the stored pace and sets no mark.
            EXPECT_EQ(e.workingPace(c.level), stores.settings.LevelPace[c.level]);
            EXPECT_FALSE(stores.SettingsModified);
        }
    }
}

// A refused pace uses the information icon and a title without exclamation marks, unlike the
// record card's error messages. Focus returns to the pace box.
TEST_F(PaceTable, ARefusedPaceIsAnInformationMessageWithItsOwnTitle) {
    PaceTableEditor e(stores);
    e.chooseLine(1);
    e.setPaceText(QStringLiteral("11:00"));
    const Outcome out = e.modify();
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(out.messages[0].title, QStringLiteral("Aviso de trondavel"));
    EXPECT_EQ(out.focus, QStringLiteral("TextRitmo"));
}

// With no chosen line, modify shows no message and sets no mark.
TEST_F(PaceTable, ModifyWithoutAChosenLineDoesNothing) {
    PaceTableEditor e(stores);
    e.setPaceText(QStringLiteral("01:00"));
    EXPECT_TRUE(e.modify().messages.empty());
    EXPECT_FALSE(stores.SettingsModified);
}

// VO2max 50 gives 14.595 km/h, which is 3600 / 14.595 = 246.66 s per km. Level 4 takes that pace
// cut to 246 s (4:06) and the full maximum of 190.
TEST_F(PaceTable, Vo2Max50GivesTheWorkedPacesAndHeartRates) {
    stores.athlete.MaxHeartRate = 190;
    const AerobicSpeed speed = aerobicSpeedFor(50);
    EXPECT_FLOAT_EQ(speed.kmh, 14.595f);
    EXPECT_NEAR(speed.paceSeconds, 246.66, 0.01);

    PaceTableEditor e(stores);
    e.setVo2Text(QStringLiteral("50"));
    EXPECT_TRUE(e.adjustFromVo2Max().messages.empty());
    const int paces[7] = {5 * 60 + 45, 5 * 60 + 20, 4 * 60 + 55, 4 * 60 + 6, 3 * 60 + 29, 3 * 60 + 4, 2 * 60 + 40};
    // Levels 5 to 7 keep their factory heart rate of 0.
    const int heartRates[7] = {156, 163, 172, 190, 0, 0, 0};  // levels 5..7 keep theirs
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(seconds(e.workingPace(level)), paces[level - 1]) << "level " << level;
        EXPECT_EQ(e.workingHeartRate(level), heartRates[level - 1]) << "level " << level;
    }
    EXPECT_TRUE(stores.SettingsModified);
    // The list is rebuilt from the working copy, so the new level 1 values appear at once.
    EXPECT_TRUE(e.lines()[0].endsWith(QStringLiteral("a ritmo de   05:45   RC- 156")));
}

// An absurd VO2max is capped at 30.995 km/h instead of producing an ever larger speed.
TEST_F(PaceTable, AVo2MaxNoSpeedReachesStopsAt31) {
    const AerobicSpeed speed = aerobicSpeedFor(1000);
    EXPECT_FLOAT_EQ(speed.kmh, 30.995f);
}

// Both points fit 0.0224 × metres − 11.43. The Cooper path writes the VO2max into its box as
// "51.29" and then builds the same table as entering 51.29 directly.
TEST_F(PaceTable, CooperDistanceGivesTheVo2MaxInTheBoxAndTheSameTable) {
    EXPECT_DOUBLE_EQ(cooperVo2Max(2800), 51.29);
    EXPECT_DOUBLE_EQ(cooperVo2Max(3000), 55.77);

    PaceTableEditor cooper(stores);
    cooper.setDistanceText(QStringLiteral("2800"));
    EXPECT_TRUE(cooper.adjustFromCooper().messages.empty());
    EXPECT_EQ(cooper.vo2Text(), QStringLiteral("51.29"));

    PaceTableEditor direct(stores);
    direct.setVo2Text(QStringLiteral("51.29"));
    direct.adjustFromVo2Max();
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(cooper.workingPace(level), direct.workingPace(level));
        EXPECT_EQ(cooper.workingHeartRate(level), direct.workingHeartRate(level));
    }
}

// VO2max is accepted from 1 to 90 and the Cooper distance from 1000 to 6000, inclusive. Zero,
// text, and values just outside the bounds are refused with a message and focus tied to the path
// used.
TEST_F(PaceTable, Vo2MaxAndCooperBoxesOutsideTheirRangesAreRefused) {
    struct Case {
        bool cooper;
        const char* text;
        bool taken;
    } cases[] = {
        {false, "1", true},   {false, "90", true},  {false, "0.9", false}, {false, "91", false},
        {false, "0", false},  {false, "abc", false}, {false, "45,5", true},
        {true, "1000", true}, {true, "6000", true}, {true, "999", false},  {true, "6001", false},
        {true, "0", false},   {true, "doce", false},
    };
    for (const Case& c : cases) {
        PaceTableEditor e(stores);
        Outcome out;
        if (c.cooper) {
            e.setDistanceText(QString::fromUtf8(c.text));
            out = e.adjustFromCooper();
        } else {
            e.setVo2Text(QString::fromUtf8(c.text));
            out = e.adjustFromVo2Max();
        }
        if (c.taken) {
            EXPECT_TRUE(out.messages.empty()) << c.text;
            // An accepted value must actually change the level 1 pace in the working copy.
            EXPECT_NE(e.workingPace(1), stores.settings.LevelPace[1]) << c.text;
        } else {
            ASSERT_EQ(out.messages.size(), 1u) << c.text;
            EXPECT_EQ(out.messages[0].text, c.cooper ? QStringLiteral("Distancia muy baja o elevada de lo normal")
                                                     : QStringLiteral("VO2Max mas bajo o alto de lo normal"));
            EXPECT_EQ(out.focus, c.cooper ? QStringLiteral("TextDist") : QStringLiteral("TextVo2max"));
            EXPECT_EQ(e.workingPace(1), stores.settings.LevelPace[1]) << c.text;
        }
    }
}

// A comma in the VO2max box is rewritten as a point, and the result matches the value typed with a
// point.
TEST_F(PaceTable, ADecimalCommaInTheVo2MaxBoxBecomesAPoint) {
    PaceTableEditor comma(stores);
    comma.setVo2Text(QStringLiteral("45,5"));
    comma.adjustFromVo2Max();
    EXPECT_EQ(comma.vo2Text(), QStringLiteral("45.5"));
    PaceTableEditor point(stores);
    point.setVo2Text(QStringLiteral("45.5"));
    point.adjustFromVo2Max();
    EXPECT_EQ(comma.workingPace(1), point.workingPace(1));
}

// Empty boxes are not an error: there is no message and no mark.
TEST_F(PaceTable, EmptyBoxesDoNothing) {
    PaceTableEditor e(stores);
    EXPECT_TRUE(e.adjustFromVo2Max().messages.empty());
    EXPECT_TRUE(e.adjustFromCooper().messages.empty());
    EXPECT_FALSE(stores.SettingsModified);
}

// With a factor of 1.1, level 1 is shown as 330 × 1.1 = 363 s ("06:03"). On accept the shown
// values are divided by the factor again, so an unchanged level keeps 330 s. Accept with nothing
// modified does not count as accepted.
TEST_F(PaceTable, TheConditionFactorIsShownAndTakenOutAgainOnAccept) {
    stores.athlete.ConditionFactor = 1.1f;
    PaceTableEditor e(stores);
    EXPECT_TRUE(e.lines()[0].contains(QStringLiteral("06:03")));
    // Nothing changed: "Aceptar" does nothing, the table keeps 5:30.
    const Outcome idle = e.accept();
    EXPECT_FALSE(idle.accepted());
    EXPECT_EQ(seconds(stores.settings.LevelPace[1]), 330);

    e.chooseLine(2);
    e.setPaceText(QStringLiteral("05:30"));
    e.setHeartRateText(QStringLiteral("165"));
    e.modify();
    const Outcome out = e.accept();
    EXPECT_TRUE(out.accepted());
    EXPECT_EQ(seconds(stores.settings.LevelPace[1]), 330);
    // The level 2 value entered, 5:30, is stored as 330 / 1.1 ≈ 300 s. The factor is single
    // precision, so the expected value divides by 1.1f, not 1.1.
    EXPECT_NEAR(stores.settings.LevelPace[2] * kSecondsPerDay, 330 / static_cast<double>(1.1f), 1e-6);
    // Heart rates are stored as entered; the factor does not touch them.
    EXPECT_EQ(stores.settings.LevelHeartRate[2], 165);
    // The settings file was written and the mark cleared.
    EXPECT_FALSE(stores.SettingsModified);
    EXPECT_TRUE(QFile::exists(settingsFilePath(stores)));
}

// The editor works on a copy. Destroying it without accept leaves the settings exactly as they
// were.
TEST_F(PaceTable, TheStoresChangeOnlyOnAccept) {
    const Settings before = stores.settings;
    {
        PaceTableEditor e(stores);
        e.setVo2Text(QStringLiteral("60"));
        e.adjustFromVo2Max();
        // Left without "Aceptar".
    }
    EXPECT_EQ(stores.settings, before);
    PaceTableEditor e(stores);
    e.setVo2Text(QStringLiteral("60"));
    e.adjustFromVo2Max();
    e.accept();
    // The unit editors read the new table at once (no test in the campaign).
    EXPECT_EQ(std::lround(effectivePaceSeconds(stores, 1)), seconds(e.workingPace(1)));
    EXPECT_NE(stores.settings, before);
}

// The note changes wording once the campaign has at least one test.
TEST_F(PaceTable, TheNoteSaysWhenATestOverridesTheTable) {
    EXPECT_TRUE(PaceTableEditor(stores).note().startsWith(QStringLiteral("A falta del \"test progresivo")));
    stores.campaign.TestCount = 1;
    EXPECT_EQ(PaceTableEditor(stores).note(),
              QStringLiteral("Los ritmos introducidos no se toman en cuenta si existe un test progresivo efectuado"));
}

}  // namespace
