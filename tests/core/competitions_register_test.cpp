// The competition register: race times and paces, the progress index of a race,
// the table's texts, the register's commands and the detail dialog's rules.
#include <gtest/gtest.h>

#include <cmath>

#include "competitions/competition_detail.h"
#include "competitions/competition_register.h"
#include "competitions/race_time.h"
#include "fixtures.h"
#include "model/timevalue.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Builds a race and works out its pace with CalculaVelocidad. Heart rate defaults to 0, which the
// index treats as incomplete, and the course level defaults to 1.
Competition race(float metres, const char* time, int heartRate = 0, float difficulty = 1) {
    Competition c;
    c.DistanceMetres = metres;
    c.TimeText = QString::fromLatin1(time);
    c.AverageHeartRate = static_cast<int16>(heartRate);
    c.Difficulty = difficulty;
    CalculaVelocidad(c);
    return c;
}

// With the default rates, max - rest = 135, the span used in every expected index below.
Athlete athlete(int maxHr = 190, int restHr = 55) {
    Athlete a;
    a.MaxHeartRate = static_cast<int16>(maxHr);
    a.RestHeartRate = static_cast<int16>(restHr);
    return a;
}

}  // namespace

// ---------------------------------------------------------------- times and paces

TEST(RaceTime, SecondsOfTimeTexts) {
    struct Case {
        const char* text;
        double seconds;
    } cases[] = {
        {"0:41:30,00", 2490},
        {"1:02:03,45", 3723.45},
        {"0:00:10,36", 10.36},
        {"2:11:22,00", 7882},
        {"", 0},
        {"0:41:30", 2490},  // no hundredths: the seconds are not read twice
        {"0:4:9,5", 249.05},
        {"x:41:30,00", 2490},  // a piece without a leading number counts 0
    };
    // Pieces are hours:minutes:seconds,hundredths. "0:4:9,5" reads as 4*60 + 9 + 5/100 = 249.05,
    // and an empty text gives 0.
    for (const Case& c : cases) EXPECT_NEAR(raceTimeSeconds(QString::fromLatin1(c.text)), c.seconds, 1e-9) << c.text;
}

TEST(RaceTime, PaceRoundsToWholeSecondsAndCarriesSixty) {
    struct Case {
        float metres;
        const char* time;
        double minutesPerKm;
        const char* pace;
    } cases[] = {
        {10000, "0:41:30,00", 4.15, "04:09"},
        {10000, "0:49:59,70", 299.97 / 60, "05:00"},  // 4:59.97 rounds to 5:00, not 4:60
        {42195, "3:00:00,00", 10800 / 42.195 / 60, "04:16"},
        {5000, "0:20:02,40", 240.48 / 60, "04:00"},
        {50, "0:00:10,00", 0, "00:00"},  // 50 m or less has no pace
    };
    // MinutesPerKm = seconds / 60 / km. The pace text rounds to whole seconds and carries 60 into
    // the minute. Example: 10800 / 42.195 = 255.95 s, which gives 04:16.
    for (const Case& c : cases) {
        const Competition r = race(c.metres, c.time);
        EXPECT_NEAR(r.MinutesPerKm, c.minutesPerKm, 1e-5) << c.time;
        EXPECT_EQ(paceText(r.PacePerKm), QString::fromLatin1(c.pace)) << c.time;
    }
}

TEST(RaceTime, NoTimeOrAnHourPerKmLeavesThePaceAlone) {
    Competition c;
    c.DistanceMetres = 10000;
    c.PacePerKm = secondsToTimeValue(300);
    c.MinutesPerKm = 5;
    // An empty or all-zero time makes CalculaVelocidad return false and leaves both pace fields as
    // they were.
    for (const char* t : {"", "0:00:00,00"}) {
        c.TimeText = QString::fromLatin1(t);
        EXPECT_FALSE(CalculaVelocidad(c));
        EXPECT_EQ(c.MinutesPerKm, 5.0f);
    }
    // 10 h 10 min for 10 km: 61 minutes per km does not fit the pace field.
    c.TimeText = QStringLiteral("9:10:00,00");
    EXPECT_TRUE(CalculaVelocidad(c));
    // 33000 s / 10 km = 3300 s, so 55 minutes per km.
    EXPECT_NEAR(c.MinutesPerKm, 55, 1e-4);
    c.DistanceMetres = 9000;
    EXPECT_TRUE(CalculaVelocidad(c));
    EXPECT_NEAR(c.MinutesPerKm, 61.1111, 1e-3);
    // At 9000 m, MinutesPerKm is updated to 61.11, but the pace field keeps the 55:00 from the run
    // before.
    EXPECT_EQ(paceText(c.PacePerKm), QStringLiteral("55:00"));
}

// ---------------------------------------------------------------- progress index

TEST(ProgressIndex, RatesPaceAgainstHeartRateDistanceAndCourse) {
    const Athlete a = athlete();
    Competition c = race(10000, "0:41:30,00", 170, 1);
    ASSERT_TRUE(updateProgressIndex(c, a));
    // 4.15 * 170 * 115/135 / 10 = 60.098. Then 4000 / 60.098 = 66.558, plus 5 for log10 of 10 km
    // and 4 for level 1, gives 75.558.
    EXPECT_NEAR(c.ProgressIndex, 75.558, 1e-3);
    EXPECT_EQ(indexText(c.ProgressIndex), QStringLiteral("75.56"));

    // A harder course takes 4 beats off per step and adds 4 per step.
    Competition hard = race(10000, "0:41:30,00", 170, 3);
    ASSERT_TRUE(updateProgressIndex(hard, a));
    // Level 3 takes 4*(3 - 1) = 8 beats off the rate before dividing by the span.
    const double r = (170.0 - 55 - 8) / 135;
    EXPECT_NEAR(hard.ProgressIndex, 4000 / (4.15 * 170 * r / 10) + 5 + 12, 1e-3);

    // A longer race adds 5 log10 of its kilometres.
    Competition half = race(21097, "1:27:33,00", 170, 1);
    ASSERT_TRUE(updateProgressIndex(half, a));
    EXPECT_NEAR(half.ProgressIndex, 4000 / (half.MinutesPerKm * 170 * (115.0 / 135) / 10) + 5 * std::log10(21.097) + 4,
                1e-3);
}

TEST(ProgressIndex, IncompleteRacesAndAZeroDivisorKeepTheStoredIndex) {
    struct Case {
        const char* what;
        Competition c;
        Athlete a;
    } cases[] = {
        {"heart rate 100", race(10000, "0:41:30,00", 100), athlete()},
        {"heart rate 220", race(10000, "0:41:30,00", 220), athlete()},
        {"no pace", race(50, "0:00:09,00", 170), athlete()},
        {"101 km", race(101000, "9:00:00,00", 170), athlete()},
        {"rest equals max", race(10000, "0:41:30,00", 170), athlete(150, 150)},
        {"heart rate at rest + 4 per step", race(10000, "0:41:30,00", 163, 3), athlete(190, 155)},
    };
    // Every case returns false and leaves the preset 12.5. The last case's R is (163 - 155 - 8) /
    // 35 = 0.
    for (Case& k : cases) {
        k.c.ProgressIndex = 12.5f;
        EXPECT_FALSE(updateProgressIndex(k.c, k.a)) << k.what;
        EXPECT_EQ(k.c.ProgressIndex, 12.5f) << k.what;
    }
    // Below the rest rate the divisor turns negative: the index is negative and stored.
    Competition low = race(10000, "0:41:30,00", 160, 1);
    // 160 - 165 = -5 gives a negative R. The call still returns true and stores the negative
    // index.
    EXPECT_TRUE(updateProgressIndex(low, athlete(200, 165)));
    EXPECT_LT(low.ProgressIndex, 0);
}

TEST(ProgressIndex, AFlatCourseOfZeroBecomesOneWhenTheIndexIsWorkedOut) {
    Competition c = race(10000, "0:41:30,00", 170, 0);
    ASSERT_TRUE(updateProgressIndex(c, athlete()));
    // A level-0 race is stored as level 1 only when the index can be worked out. The incomplete
    // race below keeps its 0.
    EXPECT_EQ(c.Difficulty, 1.0f);
    EXPECT_NEAR(c.ProgressIndex, 75.558, 1e-3);
    Competition incomplete = race(10000, "0:41:30,00", 0, 0);
    EXPECT_FALSE(updateProgressIndex(incomplete, athlete()));
    EXPECT_EQ(incomplete.Difficulty, 0.0f);
}

TEST(ProgressIndex, ShownRoundedAndCutToFiveCharacters) {
    EXPECT_EQ(indexText(75.558), QStringLiteral("75.56"));
    EXPECT_EQ(indexText(75.5549), QStringLiteral("75.55"));  // integer part of x*100 + 0.5
    EXPECT_EQ(indexText(75.5), QStringLiteral("75.5"));
    // 100.126 becomes 10013 / 100 = 100.13, and the five-character cut leaves "100.1".
    EXPECT_EQ(indexText(100.126), QStringLiteral("100.1"));
    EXPECT_EQ(indexText(-3.456), QStringLiteral("-3.46"));  // the integer part rounds down
    // The optional argument replaces '.' with the given decimal character.
    EXPECT_EQ(indexText(75.558, QLatin1Char(',')), QStringLiteral("75,56"));
}

// ---------------------------------------------------------------- the time mask

TEST(RaceTimeMask, TheFirstDigitLandsWhereTheDistanceSays) {
    struct Case {
        double metres;
        int selected;
        const char* afterTyping4;
    } cases[] = {
        {42195, 0, "4:00:00,00"},   // hours
        {15001, 0, "4:00:00,00"},
        {15000, 2, "0:40:00,00"},   // tens of minutes
        {2500, 2, "0:40:00,00"},
        {400, 2, "0:40:00,00"},
        {399, 3, "0:04:00,00"},     // units of minutes
        {0, 3, "0:04:00,00"},
    };
    // raceTimeStart puts distances over 15000 m on the hours (0), 400 to 15000 m on the tens of
    // minutes (2) and below 400 m on the units of minutes (3). The first 4 typed lands there.
    for (const Case& c : cases) {
        RaceTimeMask m;
        m.enter(raceTimeStart(c.metres));
        EXPECT_EQ(m.position(), c.selected) << c.metres;
        EXPECT_TRUE(m.typeDigit(4));
        EXPECT_EQ(m.text(), QString::fromLatin1(c.afterTyping4)) << c.metres;
    }
}

TEST(RaceTimeMask, WalksOverTheSeparatorsAndRefusesWhatBreaksTheMask) {
    RaceTimeMask m;
    m.enter(raceTimeStart(10000));
    // From position 2 the digits fill 2, 3, 5, 6, 8 and 9, stepping over ':' and ','. After the
    // last hundredth the caret wraps to 0.
    for (int d : {4, 1, 3, 0, 2, 5}) m.typeDigit(d);
    EXPECT_EQ(m.text(), QStringLiteral("0:41:30,25"));
    EXPECT_EQ(m.position(), 0);  // after the last hundredth it wraps to the hours
    m.typeDigit(1);
    EXPECT_EQ(m.text(), QStringLiteral("1:41:30,25"));
    EXPECT_EQ(m.position(), 2);
    EXPECT_FALSE(m.typeDigit(7));  // tens of minutes above 5
    EXPECT_EQ(m.text(), QStringLiteral("1:41:30,25"));
    EXPECT_EQ(m.position(), 3);  // the key still walks on
    // The arrows skip the separators as typing does: 3 goes to 2, then to 0, and back from 0 wraps
    // to 9.
    m.arrowBackward();
    EXPECT_EQ(m.position(), 2);
    m.arrowBackward();
    EXPECT_EQ(m.position(), 0);
    m.arrowBackward();
    EXPECT_EQ(m.position(), 9);
    m.arrowForward();
    EXPECT_EQ(m.position(), 0);
    EXPECT_FALSE(m.otherKey());
    // Seconds above 59 and a text longer than the pattern are both refused.
    EXPECT_FALSE(RaceTimeMask::acceptable(QStringLiteral("0:41:60,00")));
    EXPECT_FALSE(RaceTimeMask::acceptable(QStringLiteral("0:41:30,000")));
    EXPECT_TRUE(RaceTimeMask::acceptable(QStringLiteral("0:41")));  // a shorter text is never an error
}

TEST(RaceTimeMask, AShortStoredTimeIsCompletedFromThePattern) {
    RaceTimeMask m;
    m.setText(QStringLiteral("0:41:30"));
    m.enter(5);  // the first step selects the hundredths' tens
    EXPECT_EQ(m.position(), 6);
    m.typeDigit(1);
    m.typeDigit(5);
    // The short stored text is padded from the pattern, so the ",00" hundredths exist to be typed
    // over.
    EXPECT_EQ(m.text(), QStringLiteral("0:41:31,50"));
}

// ---------------------------------------------------------------- table texts

TEST(RegisterTable, RowTextsFollowTheColumns) {
    // The grid format lists one '|'-separated entry per register column, the same count as the row
    // texts.
    EXPECT_EQ(registerGridFormat().split(QLatin1Char('|')).size(), kRegisterColumns);
    Competition c = race(10000, "0:41:30,00", 170, 2);
    c.CompetitionDate = dateToTimeValue(QDate(2015, 3, 5));
    c.CompetitionName = QStringLiteral("San Silvestre");
    c.Place = QStringLiteral("Vallecas");
    c.CircuitDescription = QStringLiteral("Urbano");
    c.OverallPosition = QStringLiteral("120");
    c.CategoryPosition = QStringLiteral("12");
    c.Trophy = QStringLiteral("Medalla");
    c.Remarks = QStringLiteral("Frío");
    c.ProgressIndex = 75.558f;
    // With ',' first and '.' second, the index uses ',' as decimal point (75,56) and the metres
    // are grouped with '.' (10.000). The pace is rounded to 04:09.
    const QStringList row = competitionRowTexts(c, 3, NumberStyle{QLatin1Char(','), QLatin1Char('.')});
    EXPECT_EQ(row, (QStringList{QStringLiteral("3"), QStringLiteral("05/03/2015"), QStringLiteral("San Silvestre"),
                                QStringLiteral("Vallecas"), QStringLiteral("Urbano"), QStringLiteral("2"),
                                QStringLiteral("10.000"), QStringLiteral("0:41:30,00"), QStringLiteral("04:09"),
                                QStringLiteral("170"), QStringLiteral("120"), QStringLiteral("12"),
                                QStringLiteral("Medalla"), QStringLiteral("Frío"), QStringLiteral("75,56")}));

    const QStringList empty = competitionRowTexts(Competition{}, 1);
    // An empty race leaves the date, level, distance, pace and heart rate columns blank, while the
    // index column shows "0".
    for (int column : {1, 5, 6, 8, 9}) EXPECT_EQ(empty[column], QString()) << column;
    EXPECT_EQ(empty[14], QStringLiteral("0"));
    EXPECT_EQ(competitionNameLine(3, [] { Competition m; m.CompetitionName = QStringLiteral("Media maratón"); return m; }()),
              QStringLiteral("Nº3: Media maratón"));
}

TEST(RegisterTable, DatesAndMetres) {
    EXPECT_EQ(shortDateText(0), QString());
    EXPECT_EQ(shortDateText(dateToTimeValue(QDate(2015, 12, 25))), QStringLiteral("25/12/2015"));
    struct Case {
        const char* text;
        QDate date;
    } cases[] = {
        {"25/12/2015", QDate(2015, 12, 25)}, {"5-3-15", QDate(2015, 3, 5)},  {" 1.9.1999 ", QDate(1999, 9, 1)},
        {"1/1/30", QDate(1930, 1, 1)},       {"29/2/2015", QDate()},          {"31/04/2015", QDate()},
        {"2015-03-05", QDate()},             {"", QDate()},                   {"hoy", QDate()},
    };
    for (const Case& c : cases) {
        const auto d = readDateText(QString::fromLatin1(c.text));
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
    }
    EXPECT_EQ(groupedMetres(10000, QLatin1Char(',')), QStringLiteral("10,000"));
    // Metres are rounded to whole numbers before grouping: 1234567.6 becomes 1234568.
    EXPECT_EQ(groupedMetres(1234567.6, QLatin1Char('.')), QStringLiteral("1.234.568"));
    // 9.2f * 1000 is not exactly 9200 in float, but the text still comes out as 9,200.
    EXPECT_EQ(groupedMetres(9.2f * 1000, QLatin1Char(',')), QStringLiteral("9,200"));
    // The third argument pads with zeros to that width.
    EXPECT_EQ(groupedMetres(5, QLatin1Char(','), 2), QStringLiteral("05"));
}

TEST(RegisterTable, PhotosLargerThanTheFrameAreStretchedToIt) {
    const QSize frame(kPhotoFrameWidth, kPhotoFrameHeight);
    // A photo wider or taller than the frame is shown at the frame's size, with its proportions
    // not kept. One that fits is shown at its own size.
    EXPECT_EQ(photoDisplaySize(QSize(6000, 2000), frame), frame);
    EXPECT_EQ(photoDisplaySize(QSize(3000, 4000), frame), frame);
    EXPECT_EQ(photoDisplaySize(QSize(3000, 2000), frame), QSize(3000, 2000));
    EXPECT_EQ(photoDisplaySize(frame, frame), frame);
}

// ---------------------------------------------------------------- the register

class Register : public ::testing::Test {
protected:
    // The stores live in a fixtures TempStores, so files saved by the register go to its folder.
    // The sink records any messages the commands send.
    void SetUp() override { stores = &temp.stores; }
    void addRaces(int n) {
        for (int i = 1; i <= n; ++i) {
            // Race i covers i km in 30:00 at 160 beats, so every race is complete enough for an
            // index.
            Competition c = race(1000.0f * static_cast<float>(i), "0:30:00,00", 160);
            c.CompetitionName = QStringLiteral("Carrera %1").arg(i);
            stores->campaign.competitions.push_back(c);
        }
    }
    QStringList names() const {
        QStringList out;
        for (const Competition& c : stores->campaign.competitions) out << c.CompetitionName;
        return out;
    }
    fx::TempStores temp;
    Stores* stores = nullptr;
    RecordingMessageSink sink;
};

TEST_F(Register, AnEmptyRegisterDoesNothingOnNavigationModifyDeleteAndPhotos) {
    CompetitionRegister reg(*stores);
    reg.open();
    // With no race, current is 0, and every command leaves it there: navigation, modify, delete
    // and photos. No command marks the campaign modified.
    EXPECT_EQ(reg.current(), 0);
    EXPECT_EQ(reg.nameLine(), QString());
    reg.next();
    reg.last();
    reg.previous();
    reg.first();
    EXPECT_EQ(reg.current(), 0);
    EXPECT_FALSE(reg.modify());
    EXPECT_FALSE(reg.doubleClick());
    EXPECT_EQ(reg.removeCurrent(), 0);
    EXPECT_FALSE(reg.setPhoto(QStringLiteral("/tmp/foto.jpg")));
    EXPECT_FALSE(reg.removePhoto());
    EXPECT_FALSE(stores->CampaignModified);
}

TEST_F(Register, OpensOnTheLastRaceAndNavigatesWithinTheList) {
    addRaces(3);
    CompetitionRegister reg(*stores);
    auto h = reg.open();
    // open selects the last race. The returned highlight move names the row it goes to.
    EXPECT_EQ(h.to, 3);
    EXPECT_EQ(reg.nameLine(), QStringLiteral("Nº3: Carrera 3"));
    h = reg.next();
    // Next on the last race and previous on the first stay where they are.
    EXPECT_EQ(reg.current(), 3);
    h = reg.previous();
    EXPECT_EQ(h.from, 3);
    EXPECT_EQ(h.to, 2);
    reg.first();
    reg.previous();
    EXPECT_EQ(reg.current(), 1);
    reg.last();
    EXPECT_EQ(reg.current(), 3);
    // A row beyond the list takes the highlight; the name line keeps the last race.
    h = reg.select(7);
    EXPECT_EQ(h.from, 3);
    EXPECT_EQ(reg.highlightedRow(), 7);
    EXPECT_EQ(reg.nameLine(), QStringLiteral("Nº3: Carrera 3"));
    EXPECT_FALSE(reg.modify());
    EXPECT_EQ(reg.removeCurrent(), 0);
    reg.previous();  // back into the list
    EXPECT_EQ(reg.current(), 3);
    reg.select(2);
    EXPECT_EQ(reg.nameLine(), QStringLiteral("Nº2: Carrera 2"));
}

TEST_F(Register, AddingSavesAMarkedCampaignFirstAndCancelDropsTheNewRace) {
    addRaces(2);
    stores->CampaignModified = true;
    CompetitionRegister reg(*stores);
    reg.open();
    // add first saves the marked campaign. The file then holds only the two old races, while the
    // register counts the pending third and selects it.
    ASSERT_TRUE(reg.add(sink).messages.empty());
    EXPECT_FALSE(stores->CampaignModified);  // written before the new race was appended
    const Campaign onDisk = decodeCampaign(fx::readFile(campaignFilePath(*stores)), true);
    EXPECT_EQ(onDisk.competitions.size(), 2u);
    EXPECT_EQ(reg.count(), 3);
    EXPECT_EQ(reg.current(), 3);
    EXPECT_TRUE(reg.newCompetitionPending());
    EXPECT_TRUE(reg.editFromButton());
    {
        CompetitionDetail d(reg, QDate(2015, 3, 5));
        d.setName(QStringLiteral("Nueva"));
        // Cancelling a pending new race removes it from the list and brings the name line back to
        // the last old race.
        d.cancel();
    }
    EXPECT_EQ(reg.count(), 2);
    EXPECT_FALSE(reg.newCompetitionPending());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Carrera 1"), QStringLiteral("Carrera 2")}));
    EXPECT_EQ(reg.nameLine(), QStringLiteral("Nº2: Carrera 2"));
}

TEST_F(Register, AFullRegisterRefusesAnotherRaceAndKeepsEveryOne) {
    addRaces(kRegisterPlaces);
    CompetitionRegister reg(*stores);
    reg.open();
    const std::vector<Competition> before = stores->campaign.competitions;
    const Outcome out = reg.add(sink);
    // A full register returns exactly one message, registerFullText. The list and the current race
    // stay as they were.
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, registerFullText());
    EXPECT_EQ(stores->campaign.competitions, before);
    EXPECT_FALSE(reg.newCompetitionPending());
    EXPECT_EQ(reg.current(), kRegisterPlaces);
}

TEST_F(Register, DeletingTheMiddleRaceMovesTheLaterOnesUp) {
    addRaces(3);
    stores->campaign.competitions[2].PhotoPath = QStringLiteral("/fotos/3.jpg");
    CompetitionRegister reg(*stores);
    reg.open();
    reg.select(2);
    // removeCurrent returns the old last row number, 3, which the table must now clear. Race 3
    // moves up together with its photo path.
    EXPECT_EQ(reg.removeCurrent(), 3);  // the row to clear
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Carrera 1"), QStringLiteral("Carrera 3")}));
    EXPECT_EQ(stores->campaign.competitions[1].PhotoPath, QStringLiteral("/fotos/3.jpg"));
    EXPECT_EQ(reg.current(), 2);
    EXPECT_TRUE(stores->CampaignModified);
}

TEST_F(Register, PhotosBelongToTheHighlightedRace) {
    addRaces(2);
    CompetitionRegister reg(*stores);
    reg.open();
    reg.select(1);
    // Photos go to the highlighted race. Setting and removing one both mark the campaign modified.
    EXPECT_TRUE(reg.setPhoto(QStringLiteral("/fotos/1.jpg")));
    EXPECT_EQ(reg.photoPath(), QStringLiteral("/fotos/1.jpg"));
    EXPECT_TRUE(stores->CampaignModified);
    stores->CampaignModified = false;
    EXPECT_TRUE(reg.removePhoto());
    EXPECT_EQ(stores->campaign.competitions[0].PhotoPath, QString());
    EXPECT_TRUE(stores->CampaignModified);
}

TEST_F(Register, ExitPrunesTrailingRacesWithoutTimeAndDistanceOnce) {
    addRaces(1);
    Competition distanceOnly;
    distanceOnly.DistanceMetres = 5000;
    Competition empty1;
    Competition empty2;
    empty2.TimeText = raceTimePattern();
    // The list is: race 1, empty, distance only, empty, pattern time. On exit the trailing races
    // without time and distance are removed; the pattern counts as no time. The list keeps 3
    // races, and the inner empty race stays because a kept one follows it.
    stores->campaign.competitions.push_back(empty1);  // an empty race before a kept one stays
    stores->campaign.competitions.push_back(distanceOnly);
    stores->campaign.competitions.push_back(empty1);
    stores->campaign.competitions.push_back(empty2);
    CompetitionRegister reg(*stores);
    reg.open();
    reg.exit();
    EXPECT_EQ(reg.count(), 3);
    EXPECT_EQ(stores->campaign.competitions.back().DistanceMetres, 5000.0f);
    EXPECT_TRUE(stores->CampaignModified);
    stores->campaign.competitions.push_back(empty1);
    // Pruning runs once for each opening, so the race added after it stays.
    reg.exit();  // already done for this opening
    EXPECT_EQ(reg.count(), 4);

    Stores none;
    CompetitionRegister emptyReg(none);
    // An empty register has nothing to prune and does not mark the campaign.
    emptyReg.open();
    emptyReg.exit();
    EXPECT_FALSE(none.CampaignModified);
}

TEST_F(Register, ActivationSavesTheCampaignOnlyWhenMarked) {
    addRaces(1);
    CompetitionRegister reg(*stores);
    // With the campaign not marked, activate writes no file. Once marked, it writes the file,
    // clears the flag and sends no message.
    reg.activate(sink);
    EXPECT_FALSE(QFile::exists(campaignFilePath(*stores)));
    stores->CampaignModified = true;
    reg.activate(sink);
    EXPECT_TRUE(QFile::exists(campaignFilePath(*stores)));
    EXPECT_FALSE(stores->CampaignModified);
    EXPECT_TRUE(sink.entries.empty());
}

// ---------------------------------------------------------------- the detail dialog

class Detail : public Register {
protected:
    CompetitionDetail* openNew(CompetitionRegister& reg) {
        EXPECT_TRUE(reg.add(sink).messages.empty());
        // The detail is built with 5 March 2015 as today's date, which a new race takes as its
        // date.
        detail = std::make_unique<CompetitionDetail>(reg, QDate(2015, 3, 5));
        return detail.get();
    }
    std::unique_ptr<CompetitionDetail> detail;
};

TEST_F(Detail, ANewRaceIsTypedIntoItsRecordWithPaceAndIndex) {
    CompetitionRegister reg(*stores);
    reg.open();
    CompetitionDetail& d = *openNew(reg);
    EXPECT_EQ(d.heading(), QStringLiteral("COMPETITION Nº 1"));
    EXPECT_EQ(d.dateText(), QStringLiteral("05/03/2015"));
    EXPECT_EQ(d.timeText(), raceTimePattern());
    EXPECT_EQ(d.paceLabel(), QString());
    EXPECT_EQ(d.indexLabel(), QString());
    EXPECT_EQ(d.distanceText(), QString());

    // Each take... call with true returns the name of the box that gets the focus next, following
    // the enter order checked at the end.
    EXPECT_EQ(d.takeDate(true).focus, QStringLiteral("TextNombre"));
    d.setName(QStringLiteral("10 km de la Villa"));
    d.setDistanceText(QStringLiteral("10000 metros"));
    EXPECT_EQ(d.takeDistance(true).focus, QStringLiteral("TextTiempo"));
    // A 10 km race starts the time mask at 0.
    EXPECT_EQ(d.timeStart(), 0);
    d.timeEdited(QStringLiteral("0:41:30,00"));
    EXPECT_EQ(d.paceLabel(), QStringLiteral("04:09"));
    // The pace appears as soon as the time is edited. The index waits for a heart rate.
    EXPECT_EQ(d.indexLabel(), QString());  // no heart rate yet
    EXPECT_EQ(d.takeTime(true).focus, QStringLiteral("TextRCMedia"));
    // "170.8" is accepted and stored as 170.
    d.setHeartRateText(QStringLiteral("170.8"));
    const Outcome hr = d.takeHeartRate(true);
    EXPECT_TRUE(hr.messages.empty());
    EXPECT_EQ(hr.focus, QStringLiteral("TextCircuito"));
    // An empty course counts as level 1: (170 - 55) / 135 gives the 75.56 checked above.
    EXPECT_EQ(d.indexLabel(), QStringLiteral("75.56"));
    EXPECT_EQ(d.difficultyText(), QStringLiteral("1"));  // an empty course counts flat
    d.setDifficultyText(QStringLiteral("2"));
    EXPECT_EQ(d.takeDifficulty(true).focus, QStringLiteral("TextPuestoG"));
    d.accept();

    const Competition& c = stores->campaign.competitions.at(0);
    EXPECT_EQ(c.CompetitionName, QStringLiteral("10 km de la Villa"));
    EXPECT_EQ(c.CompetitionDate, dateToTimeValue(QDate(2015, 3, 5)));
    EXPECT_EQ(c.DistanceMetres, 10000.0f);
    EXPECT_EQ(c.TimeText, QStringLiteral("0:41:30,00"));
    EXPECT_EQ(c.AverageHeartRate, 170);
    EXPECT_EQ(c.Difficulty, 2.0f);
    // Level 2 takes 4 beats off (111) and adds 8.
    EXPECT_NEAR(c.ProgressIndex, 4000 / (4.15 * 170 * (111.0 / 135) / 10) + 5 + 8, 1e-3);
    EXPECT_FALSE(reg.newCompetitionPending());
    EXPECT_TRUE(stores->CampaignModified);
}

TEST_F(Detail, RefusedBoxesShowTheirMessageAndKeepTheRecord) {
    addRaces(1);
    CompetitionRegister reg(*stores);
    reg.open();
    ASSERT_TRUE(reg.doubleClick());
    CompetitionDetail d(reg, QDate(2015, 3, 5));
    const Competition before = stores->campaign.competitions[0];

    // Rates of 100 and 220, text and an empty box are all refused with one message. The box is
    // emptied and the focus returns to the heart rate box.
    for (const char* rate : {"100", "220", "abc", ""}) {
        d.setHeartRateText(QString::fromLatin1(rate));
        const Outcome out = d.takeHeartRate(true);
        EXPECT_EQ(out.texts(), QStringList{heartRateRefusedText()}) << rate;
        EXPECT_EQ(out.focus, QStringLiteral("TextRCMedia"));
        EXPECT_EQ(d.heartRateText(), QString());
    }
    d.setHeartRateText(QStringLiteral("230"));
    // With false, as when the focus leaves the box, a refused rate returns no focus name.
    EXPECT_EQ(d.takeHeartRate(false).focus, QString());  // leaving: the focus goes on
    // A refused level returns the focus to the course box even when the focus was leaving it.
    for (const char* level : {"0", "4", "x"}) {
        d.setDifficultyText(QString::fromLatin1(level));
        const Outcome out = d.takeDifficulty(false);
        EXPECT_EQ(out.texts(), QStringList{difficultyRefusedText()}) << level;
        EXPECT_EQ(out.focus, QStringLiteral("TextCircuito"));
        EXPECT_EQ(d.difficultyText(), QString());
    }
    d.setDateText(QStringLiteral("31/02/2015"));
    Outcome date = d.takeDate(false);
    EXPECT_EQ(date.texts(), QStringList{QStringLiteral("31/02/2015 no es una fecha válida.")});
    EXPECT_EQ(date.focus, QStringLiteral("TextFecha"));
    // None of the refused boxes reached the record, and the messages carry kAppTitle as their
    // title.
    EXPECT_EQ(stores->campaign.competitions[0], before);
    EXPECT_EQ(date.messages[0].title, kAppTitle);
}

TEST_F(Detail, AnUntouchedHeartRateOrCourseIsNotCheckedAgain) {
    Competition c = race(10000, "0:41:30,00", 0, 0);
    stores->campaign.competitions.push_back(c);
    CompetitionRegister reg(*stores);
    reg.open();
    reg.modify();
    CompetitionDetail d(reg, QDate(2015, 3, 5));
    // An existing race shows its stored 0 rate and level. Taking them unchanged gives no message
    // even though both values are out of range.
    EXPECT_EQ(d.heartRateText(), QStringLiteral("0"));
    EXPECT_EQ(d.difficultyText(), QStringLiteral("0"));
    EXPECT_TRUE(d.takeHeartRate(false).messages.empty());
    EXPECT_TRUE(d.takeDifficulty(false).messages.empty());
}

TEST_F(Detail, ATimeThatIsNotATimeIsReportedOnEnter) {
    CompetitionRegister reg(*stores);
    reg.open();
    CompetitionDetail& d = *openNew(reg);
    d.timeEdited(QStringLiteral("0:41:3x"));
    const Outcome out = d.takeTime(true);
    // A time the mask cannot read is reported on Enter, and the focus stays on the time box.
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("0:41:3x no es un tiempo válido")});
    EXPECT_EQ(out.focus, QStringLiteral("TextTiempo"));
}

TEST_F(Detail, AnExistingRaceOpensWithItsFiguresAndCancelKeepsWhatWasTaken) {
    Competition c = race(21097, "1:30:00,00", 165, 2);
    c.CompetitionDate = dateToTimeValue(QDate(2014, 11, 16));
    ASSERT_TRUE(updateProgressIndex(c, stores->athlete));
    stores->campaign.competitions.push_back(c);
    CompetitionRegister reg(*stores);
    reg.open();
    reg.doubleClick();
    CompetitionDetail d(reg, QDate(2015, 3, 5));
    EXPECT_EQ(d.dateText(), QStringLiteral("16/11/2014"));
    EXPECT_EQ(d.distanceText(), QStringLiteral("21097"));
    EXPECT_EQ(d.difficultyText(), QStringLiteral("2"));
    EXPECT_EQ(d.heartRateText(), QStringLiteral("165"));
    EXPECT_EQ(d.paceLabel(), QStringLiteral("04:16"));
    EXPECT_EQ(d.indexLabel(), indexText(c.ProgressIndex));
    // An existing race gives -2 here, where the new 10 km race above gave 0.
    EXPECT_EQ(d.timeStart(), -2);
    d.setDistanceText(QStringLiteral("21000"));
    // takeDistance writes into the record at once. cancel removes only a pending new race, so
    // 21000 stays.
    d.takeDistance(false);
    d.cancel();
    EXPECT_EQ(reg.count(), 1);
    EXPECT_EQ(stores->campaign.competitions[0].DistanceMetres, 21000.0f);

    // A zero date opens on today's date.
    stores->campaign.competitions[0].CompetitionDate = 0;
    // A zero date opens on the date passed as today.
    CompetitionDetail today(reg, QDate(2015, 3, 5));
    EXPECT_EQ(today.dateText(), QStringLiteral("05/03/2015"));
}

TEST_F(Detail, AcceptTakesOverWhatIsStillInTheBoxes) {
    CompetitionRegister reg(*stores);
    reg.open();
    CompetitionDetail& d = *openNew(reg);
    d.setDistanceText(QStringLiteral("5000"));
    d.timeEdited(QStringLiteral("0:20:00,00"));
    d.setHeartRateText(QStringLiteral("175"));
    // accept reads every box that is still open, including the heart rate, and works out the index
    // with the course level defaulted to 1.
    d.accept();  // closed by its frame while the heart rate box had the focus
    const Competition& c = stores->campaign.competitions.at(0);
    EXPECT_EQ(c.DistanceMetres, 5000.0f);
    EXPECT_EQ(c.AverageHeartRate, 175);
    EXPECT_EQ(c.CompetitionDate, dateToTimeValue(QDate(2015, 3, 5)));
    EXPECT_GT(c.ProgressIndex, 0);
    EXPECT_EQ(c.Difficulty, 1.0f);
}

TEST(DetailOrder, EnterWalksTheBoxesToTheAcceptButton) {
    QStringList walk{QStringLiteral("TextFecha")};
    // The walk ends at the accept button. The 20-name bound ends the loop even if the order never
    // reaches it.
    while (walk.back() != QStringLiteral("BotónAceptar") && walk.size() < 20)
        walk << CompetitionDetail::nextInEnterOrder(walk.back());
    EXPECT_EQ(walk, (QStringList{QStringLiteral("TextFecha"), QStringLiteral("TextNombre"), QStringLiteral("TextLugar"),
                                 QStringLiteral("TextTipo"), QStringLiteral("TextDistancia"),
                                 QStringLiteral("TextTiempo"), QStringLiteral("TextRCMedia"),
                                 QStringLiteral("TextCircuito"), QStringLiteral("TextPuestoG"),
                                 QStringLiteral("TextPuestoC"), QStringLiteral("TextTrofeo"),
                                 QStringLiteral("TextObservaciones"), QStringLiteral("BotónAceptar")}));
}
