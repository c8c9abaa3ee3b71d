// The athlete record card: defaults on opening, write-through with the leading
// number rule, the range checks and their resets, the condition, the sex and the photo.
#include <gtest/gtest.h>

#include "athlete/record_card.h"

using namespace trondavel;

namespace {

// Box numbers are 1-based, and the card has boxes 1 to 19. Box 15 holds the club town, as
// OpeningShowsTheAthleteUnchanged shows.
enum { kName = 1, kSurnames = 2, kAge = 9, kMax = 16, kRest = 17, kWeight = 18, kHeight = 19 };

class RecordCardTest : public ::testing::Test {
protected:
    Stores stores;
};

// On opening, zero body values are replaced by 30, 190, 55, 70 and 175. These are written into the
// athlete too, which sets AthleteModified.
TEST_F(RecordCardTest, AnAthleteWithZerosOpensWithTheDefaultsStoredAndMarked) {
    Athlete& a = stores.athlete;
    a.Age = 0;
    a.MaxHeartRate = 0;
    a.RestHeartRate = 0;
    a.Weight = 0;
    a.Height = 0;
    RecordCard card(stores);
    EXPECT_EQ(card.text(kAge), QStringLiteral("30"));
    EXPECT_EQ(card.text(kMax), QStringLiteral("190"));
    EXPECT_EQ(card.text(kRest), QStringLiteral("55"));
    EXPECT_EQ(card.text(kWeight), QStringLiteral("70"));
    EXPECT_EQ(card.text(kHeight), QStringLiteral("175"));
    EXPECT_EQ(a.Age, 30);
    EXPECT_EQ(a.MaxHeartRate, 190);
    EXPECT_EQ(a.RestHeartRate, 55);
    EXPECT_EQ(a.Weight, 70.0f);
    EXPECT_EQ(a.Height, 175.0f);
    EXPECT_TRUE(stores.AthleteModified);
}

// Non-zero values are shown as they are and written back unchanged, so opening alone does not
// alter the athlete.
TEST_F(RecordCardTest, OpeningShowsTheAthleteUnchanged) {
    Athlete& a = stores.athlete;
    a.FirstName = QStringLiteral("Ana");
    a.ClubTown = QStringLiteral("Soria");
    a.Weight = 72.5f;
    a.Height = 168.3f;
    const Athlete before = a;
    RecordCard card(stores);
    EXPECT_EQ(card.text(kName), QStringLiteral("Ana"));
    EXPECT_EQ(card.text(15), QStringLiteral("Soria"));
    EXPECT_EQ(card.text(kWeight), QStringLiteral("72.5"));
    EXPECT_EQ(a, before);  // filling the boxes writes back what was there
}

// An edit stores the leading number of the text: leading spaces are skipped, parsing stops at a
// comma, and an exponent is accepted. Whole-number fields round halves to even, so 60.5 gives 60
// and 61.5 gives 62. Empty or non-numeric text stores 0.
TEST_F(RecordCardTest, BoxesWriteThroughByTheLeadingNumberRule) {
    struct Case {
        int box;
        const char* text;
        double stored;
    } cases[] = {
        {kWeight, "72.5", 72.5},  {kWeight, "72,5", 72},     {kWeight, " 80 kg", 80},
        {kRest, "60.5", 60},      {kRest, "61.5", 62},       {kAge, "35 años", 35},
        {kAge, "", 0},            {kMax, "abc", 0},          {kHeight, "1.5e2", 150},
    };
    for (const Case& c : cases) {
        RecordCard card(stores);
        // Cleared after opening so each case shows that the edit itself sets the mark.
        stores.AthleteModified = false;
        card.edit(c.box, QString::fromUtf8(c.text));
        const Athlete& a = stores.athlete;
        const double got = c.box == kWeight ? a.Weight : c.box == kHeight ? a.Height : c.box == kRest ? a.RestHeartRate
                           : c.box == kAge  ? a.Age
                                            : a.MaxHeartRate;
        EXPECT_DOUBLE_EQ(got, c.stored) << c.box << " " << c.text;
        EXPECT_TRUE(stores.AthleteModified);
    }
    RecordCard card(stores);
    card.edit(kSurnames, QStringLiteral(" Pérez  Gil "));
    // Text boxes are stored verbatim, spaces included.
    EXPECT_EQ(stores.athlete.Surnames, QStringLiteral(" Pérez  Gil "));
}

// Checks run on leaving a box. The inclusive ranges are 150 to 230 for the maximum, 30 to 120 for
// rest, 20 to 150 for weight and 100 to 260 for height. The age gets no range check on leaving,
// even for -3.
TEST_F(RecordCardTest, MeasuresOutsideTheirRangesAreResetOnLeaving) {
    struct Case {
        int box;
        const char* text;
        const char* message;  // "" = accepted
        const char* reset;
    } cases[] = {
        {kMax, "150", "", ""},
        {kMax, "230", "", ""},
        {kMax, "149", "Pulsaciones máximas muy altas o bajas", "190"},
        {kMax, "231", "Pulsaciones máximas muy altas o bajas", "190"},
        {kRest, "30", "", ""},
        {kRest, "120", "", ""},
        {kRest, "29", "Pulsaciones mínimas muy altas o bajas", "55"},
        {kRest, "121", "Pulsaciones mínimas muy altas o bajas", "55"},
        {kWeight, "20", "", ""},
        {kWeight, "150", "", ""},
        {kWeight, "19.9", "Peso muy alto o bajo", "70"},
        {kWeight, "150.1", "Peso muy alto o bajo", "70"},
        {kHeight, "100", "", ""},
        {kHeight, "260", "", ""},
        {kHeight, "99", "Altura muy alta o baja", "175"},
        {kHeight, "261", "Altura muy alta o baja", "175"},
        {kAge, "-3", "", ""},  // the age has no range
        {kAge, "150", "", ""},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh athlete, so resets and shown texts do not leak between
        // cases.
        stores.athlete = Athlete{};
        RecordCard card(stores);
        card.edit(c.box, QString::fromLatin1(c.text));
        const Outcome out = card.leave(c.box);
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(out.messages.empty()) << c.box << " " << c.text;
            EXPECT_EQ(card.text(c.box), QString::fromLatin1(c.text));
        } else {
            ASSERT_EQ(out.messages.size(), 1u) << c.box << " " << c.text;
            EXPECT_EQ(out.messages[0].text, message);
            EXPECT_EQ(out.messages[0].icon, MessageIcon::Error);
            EXPECT_EQ(out.messages[0].title, QStringLiteral("¡Aviso de Trondavel!"));
            EXPECT_EQ(card.text(c.box), QString::fromLatin1(c.reset));
            // The focus goes to the object name of the offending box, taken from recordCardBoxes
            // at index box - 1.
            EXPECT_EQ(out.focus, QString::fromUtf8(recordCardBoxes()[static_cast<std::size_t>(c.box - 1)].objectName));
        }
    }
}

// The reset maximum is 220 minus the age: 180 at age 40. At the default age of 30 this gives the
// 190 seen elsewhere.
TEST_F(RecordCardTest, TheMaximumResetFollowsTheAge) {
    RecordCard card(stores);
    card.edit(kAge, QStringLiteral("40"));
    card.edit(kMax, QStringLiteral("240"));
    card.leave(kMax);
    EXPECT_EQ(stores.athlete.MaxHeartRate, 180);
    EXPECT_EQ(card.text(kMax), QStringLiteral("180"));
}

// 65686 − 65536 = 150, so a plain 16-bit store would land in range. Instead the edit leaves the
// field unchanged, and leaving the box reports the error and shows the kept value.
TEST_F(RecordCardTest, WholeNumbersBeyondTheFieldAreRefusedNotWrapped) {
    struct Case {
        int box;
        const char* message;
        int16 reset;
    } cases[] = {
        {kAge, "Edad muy alta o baja", 30},
        {kMax, "Pulsaciones máximas muy altas o bajas", 190},
        {kRest, "Pulsaciones mínimas muy altas o bajas", 55},
    };
    for (const Case& c : cases) {
        stores.athlete = Athlete{};
        RecordCard card(stores);
        // 65686 would wrap to 150, a valid maximum.
        card.edit(c.box, QStringLiteral("65686"));
        const int16 kept = c.box == kAge ? stores.athlete.Age
                           : c.box == kMax ? stores.athlete.MaxHeartRate
                                           : stores.athlete.RestHeartRate;
        EXPECT_EQ(kept, c.reset) << c.box;  // the field kept its value
        const Outcome out = card.leave(c.box);
        ASSERT_EQ(out.messages.size(), 1u) << c.box;
        EXPECT_EQ(out.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(card.text(c.box), QString::number(c.reset));
    }
}

// Conditions are matched in single precision: 0.9f maps to condition 2. A factor matching no
// option, such as 0.95f, shows kMediumCondition but stays stored until another condition is
// chosen. Choosing 0 stores 1.1f and choosing 1 stores 1.0f.
TEST_F(RecordCardTest, TheConditionIsSetAndComparedInSinglePrecision) {
    stores.athlete.ConditionFactor = 0.9f;
    EXPECT_EQ(RecordCard(stores).condition(), 2);
    stores.athlete.ConditionFactor = 0.95f;  // from an old file
    RecordCard card(stores);
    EXPECT_EQ(card.condition(), kMediumCondition);
    EXPECT_EQ(stores.athlete.ConditionFactor, 0.95f);
    card.chooseCondition(0);
    EXPECT_EQ(stores.athlete.ConditionFactor, 1.1f);
    card.chooseCondition(1);
    EXPECT_EQ(stores.athlete.ConditionFactor, 1.0f);
}

// A sex of 1 ticks the man box and 0 the woman box, and any other value ticks neither. Opening
// never changes Sex. Closing stores 1 if the man box is ticked and otherwise 0, so 7 becomes 0.
TEST_F(RecordCardTest, TheSexIsAppliedOnClosingOnly) {
    struct Case {
        byte_t before;
        bool man, woman;  // as shown
        bool tickedOnClose;
        byte_t after;
    } cases[] = {{1, true, false, true, 1}, {0, false, true, false, 0}, {7, false, false, false, 0},
                 {0, false, true, true, 1}};
    for (const Case& c : cases) {
        stores.athlete.Sex = c.before;
        RecordCard card(stores);
        EXPECT_EQ(card.manTicked(), c.man);
        EXPECT_EQ(card.womanTicked(), c.woman);
        EXPECT_EQ(stores.athlete.Sex, c.before);
        card.close(c.tickedOnClose);
        EXPECT_EQ(stores.athlete.Sex, c.after);
    }
}

// Setting and removing the photo path each set AthleteModified.
TEST_F(RecordCardTest, PhotoPathIsSetAndRemoved) {
    RecordCard card(stores);
    stores.AthleteModified = false;
    card.setPhoto(QStringLiteral("/fotos/ana.jpg"));
    EXPECT_EQ(stores.athlete.PhotoPath, QStringLiteral("/fotos/ana.jpg"));
    EXPECT_TRUE(stores.AthleteModified);
    stores.AthleteModified = false;
    card.removePhoto();
    EXPECT_TRUE(stores.athlete.PhotoPath.isEmpty());
    EXPECT_TRUE(stores.AthleteModified);
}

// Enter moves to the next box and wraps from 19 to 1. boxOf maps a box's object name to its number
// and gives 0 for any other control.
TEST_F(RecordCardTest, EnterWalksTheBoxesAndWrapsRound) {
    EXPECT_EQ(RecordCard::nextBox(1), 2);
    EXPECT_EQ(RecordCard::nextBox(19), 1);
    EXPECT_EQ(RecordCard::boxOf(QStringLiteral("TextRcMáximas")), kMax);
    EXPECT_EQ(RecordCard::boxOf(QStringLiteral("Salir")), 0);
}

}  // namespace
