// The overwrite rules of the masked "h:mm:ss" and "mm:ss" boxes.
#include <gtest/gtest.h>

#include "units/time_mask.h"

using namespace trondavel;

namespace {

TEST(TimeMask, CaretWalksOverTheDigitsSkippingColonsAndWraps) {
    struct Case {
        TimeMask::Kind kind;
        std::vector<int> expected;
    } cases[] = {{TimeMask::Kind::HoursMinutesSeconds, {2, 3, 5, 6, 0, 2}},
                 {TimeMask::Kind::MinutesSeconds, {1, 3, 4, 0, 1}}};
    for (const Case& c : cases) {
        TimeMask mask(c.kind);
        mask.enter();
        std::vector<int> seen{mask.caret()};
        for (std::size_t i = 1; i < c.expected.size(); ++i) {
            mask.typeDigit(0);
            seen.push_back(mask.caret());
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(TimeMask, TypingOverwritesAFullTime) {
    TimeMask hms(TimeMask::Kind::HoursMinutesSeconds);
    EXPECT_EQ(hms.text(), QStringLiteral("0:00:00"));
    hms.enter();
    for (int d : {4, 5, 3, 0, 1}) hms.typeDigit(d);  // minutes 45, seconds 30, hours 1
    EXPECT_EQ(hms.text(), QStringLiteral("1:45:30"));

    TimeMask ms(TimeMask::Kind::MinutesSeconds);
    ms.enter();
    for (int d : {2, 3, 0, 1}) ms.typeDigit(d);  // units of minutes first
    EXPECT_EQ(ms.text(), QStringLiteral("12:30"));
}

TEST(TimeMask, TensAboveFiveRestoreTheLastValidText) {
    struct Case {
        TimeMask::Kind kind;
        QString start;
        int walkSteps;  // digits typed (0) before the refused one
        int digit;
    } cases[] = {
        {TimeMask::Kind::HoursMinutesSeconds, QStringLiteral("0:12:34"), 0, 6},  // tens of minutes
        {TimeMask::Kind::HoursMinutesSeconds, QStringLiteral("0:12:34"), 2, 7},  // tens of seconds
        {TimeMask::Kind::MinutesSeconds, QStringLiteral("12:34"), 3, 6},         // tens of minutes
        {TimeMask::Kind::MinutesSeconds, QStringLiteral("12:34"), 1, 9},         // tens of seconds
    };
    for (const Case& c : cases) {
        TimeMask mask(c.kind);
        mask.setText(c.start);
        mask.enter();
        for (int i = 0; i < c.walkSteps; ++i) mask.arrowForward();
        EXPECT_FALSE(mask.typeDigit(c.digit));
        EXPECT_EQ(mask.text(), c.start);
    }
}

TEST(TimeMask, OtherKeysAndBadTextsGoBackToTheLastValidText) {
    TimeMask mask(TimeMask::Kind::MinutesSeconds);
    mask.setText(QStringLiteral("01:30"));
    mask.setText(QStringLiteral("01:30:00"));  // longer than the mask
    EXPECT_EQ(mask.text(), QStringLiteral("01:30"));
    mask.setText(QStringLiteral("a1:30"));
    EXPECT_EQ(mask.text(), QStringLiteral("01:30"));
    EXPECT_FALSE(mask.otherKey());
    EXPECT_EQ(mask.text(), QStringLiteral("01:30"));
    EXPECT_TRUE(mask.isValid(QStringLiteral("59:59")));
    EXPECT_FALSE(mask.isValid(QStringLiteral("60:00")));
}

TEST(TimeMask, ArrowsWalkBothWays) {
    TimeMask mask(TimeMask::Kind::HoursMinutesSeconds);
    mask.enter();
    mask.arrowBackward();
    EXPECT_EQ(mask.caret(), 0);
    mask.arrowForward();
    mask.arrowForward();
    EXPECT_EQ(mask.caret(), 3);
}

TEST(PaceMasks, CaretWalksOfThePaceBoxes) {
    struct Case {
        TimeMask::Kind kind;
        const char* start;
        std::vector<int> expected;
    } cases[] = {{TimeMask::Kind::LevelPace, "05:30", {0, 1, 3, 4, 0}},
                 {TimeMask::Kind::TestStartPace, "5:30", {0, 2, 3, 0}},
                 {TimeMask::Kind::TestPace, "4:30", {0, 2, 3, 0}}};
    for (const Case& c : cases) {
        TimeMask mask(c.kind);
        mask.setText(QString::fromLatin1(c.start));
        mask.enter();
        std::vector<int> seen{mask.caret()};
        for (std::size_t i = 1; i < c.expected.size(); ++i) {
            mask.arrowForward();
            seen.push_back(mask.caret());
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(PaceMasks, DigitLimitsOfThePaceBoxes) {
    struct Case {
        TimeMask::Kind kind;
        const char* start;
        int steps;  // caret moves before the digit
        int digit;
        const char* result;  // the start text when refused
    } cases[] = {
        {TimeMask::Kind::LevelPace, "05:30", 0, 9, "95:30"},  // minutes are not limited here
        {TimeMask::Kind::LevelPace, "05:30", 2, 6, "05:30"},  // tens of seconds
        {TimeMask::Kind::LevelPace, "05:30", 3, 9, "05:39"},
        {TimeMask::Kind::TestStartPace, "5:30", 0, 3, "3:30"},
        {TimeMask::Kind::TestStartPace, "5:30", 0, 2, "5:30"},  // a start below 3 minutes
        {TimeMask::Kind::TestStartPace, "5:30", 1, 6, "5:30"},
        {TimeMask::Kind::TestPace, "4:30", 0, 2, "2:30"},
        {TimeMask::Kind::TestPace, "4:30", 0, 1, "4:30"},
        {TimeMask::Kind::TestPace, "4:30", 2, 9, "4:39"},
    };
    for (const Case& c : cases) {
        TimeMask mask(c.kind);
        mask.setText(QString::fromLatin1(c.start));
        mask.enter();
        for (int i = 0; i < c.steps; ++i) mask.arrowForward();
        mask.typeDigit(c.digit);
        EXPECT_EQ(mask.text(), QString::fromLatin1(c.result)) << c.start << " digit " << c.digit;
    }
}

TEST(PaceMasks, TheProgramMayWriteADisabledPaceBox) {
    TimeMask mask(TimeMask::Kind::LevelPace);
    mask.setText(QStringLiteral("0:00"));  // what a reset box shows
    EXPECT_EQ(mask.text(), QStringLiteral("0:00"));
    mask.setText(QStringLiteral("04:10"));
    EXPECT_EQ(mask.text(), QStringLiteral("04:10"));
}

}  // namespace
