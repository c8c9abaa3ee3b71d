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

// Types keys from the start position, as after clicking into the box.
QString typeInto(TimeMask& mask, const QString& keys) {
    mask.enter();
    for (QChar c : keys) {
        if (c == QLatin1Char(':'))
            mask.typeColon();
        else
            mask.typeDigit(c.digitValue());
    }
    return mask.text();
}

TEST(TimeMask, ATimeTypedAsShownGivesThatTime) {
    using K = TimeMask::Kind;
    struct Case {
        K kind;
        const char* before;
        const char* keys;
        const char* expected;
    } cases[] = {
        // With or without the hours, with or without the colons.
        {K::HoursMinutesSeconds, "0:00:00", "0:45:00", "0:45:00"},
        {K::HoursMinutesSeconds, "0:00:00", "45:00", "0:45:00"},
        {K::HoursMinutesSeconds, "0:00:00", "4500", "0:45:00"},
        {K::HoursMinutesSeconds, "0:00:00", "04500", "0:45:00"},
        {K::HoursMinutesSeconds, "0:00:00", "1:05:30", "1:05:30"},
        {K::HoursMinutesSeconds, "0:00:00", "10530", "1:05:30"},
        {K::HoursMinutesSeconds, "0:00:00", "01:05:30", "1:05:30"},
        {K::HoursMinutesSeconds, "0:00:00", "7:30:00", "7:30:00"},  // 7 cannot be tens of minutes
        {K::HoursMinutesSeconds, "0:00:00", "1:30", "0:01:30"},
        // A whole time replaces the one already there.
        {K::HoursMinutesSeconds, "1:10:10", "45:00", "0:45:00"},
        {K::HoursMinutesSeconds, "1:10:10", "4500", "0:45:00"},
        {K::MinutesSeconds, "00:00", "45:00", "45:00"},
        {K::MinutesSeconds, "00:00", "4500", "45:00"},
        {K::MinutesSeconds, "00:00", "01:30", "01:30"},
        {K::MinutesSeconds, "00:00", "1:30", "01:30"},
        {K::MinutesSeconds, "00:00", ":30", "00:30"},
        {K::MinutesSeconds, "12:34", "0130", "01:30"},
        // Fewer digits keep to the caret rules: tens of minutes first in
        // "h:mm:ss", units of minutes first in "mm:ss"; the rest stays.
        {K::HoursMinutesSeconds, "0:00:00", "45", "0:45:00"},
        {K::HoursMinutesSeconds, "1:10:10", "45", "1:45:10"},
        {K::HoursMinutesSeconds, "0:00:00", "453", "0:45:30"},
        {K::MinutesSeconds, "00:00", "130", "01:30"},
        {K::MinutesSeconds, "10:00", "2", "12:00"},
    };
    for (const Case& c : cases) {
        TimeMask mask(c.kind);
        mask.setText(QString::fromLatin1(c.before));
        EXPECT_EQ(typeInto(mask, QString::fromLatin1(c.keys)), QString::fromLatin1(c.expected))
            << c.before << " + " << c.keys;
    }
}

TEST(TimeMask, KeysThatCannotBeATimeFallBackToTheCaretRules) {
    TimeMask hms(TimeMask::Kind::HoursMinutesSeconds);
    // A seventh digit is no time of the box: it overwrites the digit at the caret.
    EXPECT_EQ(typeInto(hms, QStringLiteral("0045001")), QStringLiteral("0:41:00"));
    // Minutes above 59 with a colon: the colon is refused like any other key.
    TimeMask ms(TimeMask::Kind::MinutesSeconds);
    EXPECT_EQ(typeInto(ms, QStringLiteral("75:")), QStringLiteral("07:50"));
    // Once the caret was moved by hand the digits follow the caret alone, round
    // to the hours digit after the seconds.
    hms.setText(QStringLiteral("0:00:00"));
    hms.enter();
    hms.arrowForward();
    hms.arrowBackward();
    for (int d : {4, 5, 3, 0, 1}) hms.typeDigit(d);
    EXPECT_EQ(hms.text(), QStringLiteral("1:45:30"));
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
