// Reading time texts as seconds, and the pace factor of each intensity level.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "metrics/time_text.h"

using namespace trondavel;

// One parse case: the text, the seconds expected (nullopt when the text is refused) and whether a
// long-time warning is expected.
struct TimeCase {
    const char* text;
    std::optional<float> seconds;
    bool warns;
};
class ParseTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ParseTime, SecondsOfTheText) {
    const TimeCase c = GetParam();
    RecordingMessageSink sink;
    const QString text = QString::fromUtf8(c.text);
    // The sink collects the warning; each case checks both the value and the number of messages.
    EXPECT_EQ(ParseTimeToSeconds(text, &sink), c.seconds) << c.text;
    ASSERT_EQ(sink.entries.size(), c.warns ? 1u : 0u) << c.text;
    // The warning quotes the text as typed, with two blanks before the rest of the sentence.
    if (c.warns)
        EXPECT_EQ(sink.entries[0].text,
                  fx::u("¡ojo! ") + text + fx::u("  parece un tiempo excesivo, revise el tiempo introducido"));
}

// Hours run 0 to 23 and minutes and seconds 0 to 59, and one-digit fields are allowed: 1:05:30
// gives 3600 + 300 + 30 = 3930. Two fields read as hours and minutes, so 1:05 gives 3900. From
// 10:00:00 the value still comes back but is warned about. A unit, another separator, a fourth
// field or non-ASCII digits give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTime,
    ::testing::Values(TimeCase{"1:05:30", 3930.0f, false}, TimeCase{"0:4:30", 270.0f, false},
                      TimeCase{"0:04:30", 270.0f, false}, TimeCase{"9:59:59", 35999.0f, false},
                      TimeCase{"10:00:00", 36000.0f, true}, TimeCase{"23:59:59", 86399.0f, true},
                      TimeCase{"0:00:00", 0.0f, false}, TimeCase{"1:05", 3900.0f, false},
                      TimeCase{"", std::nullopt, false}, TimeCase{"   ", std::nullopt, false},
                      TimeCase{"abc", std::nullopt, false}, TimeCase{"12", std::nullopt, false},
                      TimeCase{"1:65:00", std::nullopt, false}, TimeCase{"24:00:00", std::nullopt, false},
                      TimeCase{"-1:00:00", std::nullopt, false}, TimeCase{"1.05.30", std::nullopt, false},
                      TimeCase{"1:05:30 h", std::nullopt, false},  // the first seven read, the whole does not
                      TimeCase{"1:05:3x", std::nullopt, false}, TimeCase{"::", std::nullopt, false},
                      TimeCase{"1:2:3:4", std::nullopt, false}, TimeCase{"١:٠٥:٣٠", std::nullopt, false}));

TEST(ParseTime, TheExactWarningOfTenHours) {
    RecordingMessageSink sink;
    EXPECT_EQ(ParseTimeToSeconds(QStringLiteral("10:00:00"), &sink), std::optional<float>(36000.0f));
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].text,
              fx::u("¡ojo! 10:00:00  parece un tiempo excesivo, revise el tiempo introducido"));
}

// With no sink the value still comes back (12 × 3600 = 43200), and the warning has nowhere to go.
TEST(ParseTime, WorksWithoutASink) {
    EXPECT_EQ(ParseTimeToSeconds(QStringLiteral("12:00:00")), std::optional<float>(43200.0f));
    EXPECT_EQ(ParseTimeToSeconds(QStringLiteral("x")), std::nullopt);
}

// Levels 1 to 7 map to percentages of a reference pace, above 100 for the low levels. The
// out-parameter form and the optional form give the same table.
TEST(LevelPaceFactor, TableOfTheSevenLevels) {
    const int expected[] = {140, 130, 120, 100, 85, 75, 65};
    for (int level = 1; level <= 7; ++level) {
        int factor = -1;
        LevelPaceFactor(level, factor);
        EXPECT_EQ(factor, expected[level - 1]) << level;
        EXPECT_EQ(levelPaceFactor(level), std::optional<int>(expected[level - 1]));
    }
}

// For a level outside 1 to 7, the out-parameter form leaves the caller's factor unchanged and the
// optional form gives nullopt.
TEST(LevelPaceFactor, OtherLevelsLeaveThePreviousFactor) {
    for (int level : {0, 8, -1, 255}) {
        int factor = 85;
        LevelPaceFactor(level, factor);
        EXPECT_EQ(factor, 85) << level;
        EXPECT_EQ(levelPaceFactor(level), std::nullopt) << level;
    }
}

TEST(LevelPaceFactor, LevelPacesFromAReferencePace) {
    // Reference pace 5:00 per km, read as "0:" + pace.
    const float reference = *ParseTimeToSeconds(QStringLiteral("0:5:00"));
    ASSERT_EQ(reference, 300.0f);
    int factor = 0;
    LevelPaceFactor(4, factor);
    // A level's pace is the reference times the factor over 100, cut to an int: 300 × 65 / 100 =
    // 195 for level 7, and 300 × 140 / 100 = 420 for level 1.
    EXPECT_EQ(static_cast<int>(reference * factor / 100), 300);
    LevelPaceFactor(7, factor);
    EXPECT_EQ(static_cast<int>(reference * factor / 100), 195);
    LevelPaceFactor(1, factor);
    EXPECT_EQ(static_cast<int>(reference * factor / 100), 420);
}
