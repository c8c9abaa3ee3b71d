// The stores: unit lists, clearing a campaign, ensuring a campaign, time values.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "model/model.h"
#include "model/timevalue.h"

using namespace trondavel;

namespace {
// Positions 10, 20 and 30, told apart by their second argument so comparisons can see which record
// was returned.
UnitList<HillIntervalUnit> threeHills() {
    UnitList<HillIntervalUnit> list;
    list.append(fx::hillUnit(10, 1));
    list.append(fx::hillUnit(20, 2));
    list.append(fx::hillUnit(30, 3));
    return list;
}
}  // namespace

// Indexes are 1-based, and find gives 0 when no record holds the position. The duplicate at 20 is
// appended fourth, yet find still returns 2, the earliest one.
TEST(UnitList, FindReturnsTheFirstRecordAtThePosition) {
    UnitList<HillIntervalUnit> list = threeHills();
    list.append(fx::hillUnit(20, 9));  // a second unit at 20 (a damaged file could hold one)
    EXPECT_EQ(list.find(20), 2);
    EXPECT_EQ(list.find(30), 3);
    EXPECT_EQ(list.find(11), 0);
    EXPECT_EQ(list.at(list.find(20)).Trimps, fx::hillUnit(20, 2).Trimps);
}

// append returns the new record's 1-based index. It overwrites TypeCode with the list's own code,
// 8 for strength circuits, whatever the caller set.
TEST(UnitList, AppendSetsTheTypeCodeOfTheList) {
    UnitList<StrengthCircuitUnit> list;
    StrengthCircuitUnit unit = fx::strengthUnit(5, 0);
    unit.TypeCode = 3;
    EXPECT_EQ(list.append(unit), 1);
    EXPECT_EQ(list.at(1).TypeCode, 8);
}

// Removing index 2 shifts the record at 30 down to index 2. Removing the only record leaves a list
// where find returns 0. Index 0 and count + 1 are both outside the 1-based range.
TEST(UnitList, RemovingKeepsTheOrderOfTheOthers) {
    UnitList<HillIntervalUnit> list = threeHills();
    list.removeAt(2);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1), fx::hillUnit(10, 1));
    EXPECT_EQ(list.at(2), fx::hillUnit(30, 3));

    UnitList<HillIntervalUnit> single;
    single.append(fx::hillUnit(1, 0));
    single.removeAt(1);
    EXPECT_EQ(single.count(), 0);
    EXPECT_EQ(single.find(1), 0);

    // Out-of-range indexes change nothing.
    list.removeAt(0);
    list.removeAt(3);
    EXPECT_EQ(list.count(), 2);
}

// After clearing, the campaign equals a default one except for the shown mesocycle and week, which
// are kept. Both protection flags are reset while the rest of the athlete, such as the name,
// stays.
TEST(ClearCampaign, EmptiesEverythingAndLiftsBothProtections) {
    Campaign c = fx::fullCampaign();
    Athlete a;
    a.ProtectProgrammed = 1;
    a.ProtectRealized = 1;
    a.FirstName = QStringLiteral("Juan");
    clearCampaign(c, a);

    Campaign empty;
    empty.CurrentMesocycle = c.CurrentMesocycle;
    empty.CurrentWeek = c.CurrentWeek;
    EXPECT_EQ(c, empty);
    for (PlanSide side : kSides)
        for (int w = 1; w <= kWeeks; ++w) EXPECT_TRUE(c.WeekNote[side][w].isEmpty());
    EXPECT_EQ(c.TestCount, 0);
    EXPECT_EQ(a.ProtectProgrammed, 0);
    EXPECT_EQ(a.ProtectRealized, 0);
    EXPECT_EQ(a.FirstName, QStringLiteral("Juan"));
}

// A campaign is created only when the list is empty, named after the given year and made current
// at 1-based index 1. A later call neither adds a campaign nor renames the existing one.
TEST(EnsureCampaign, EmptyListGetsTheYearAsName) {
    Stores s;
    ensureCampaign(s, 2026);
    ASSERT_EQ(s.athlete.campaigns.size(), 1u);
    EXPECT_EQ(s.athlete.campaigns[0].Name, QStringLiteral("2026"));
    EXPECT_EQ(s.CurrentCampaign, 1);
    EXPECT_EQ(currentCampaignName(s), QStringLiteral("2026"));

    s.athlete.campaigns[0].Name = QStringLiteral("Cross");
    ensureCampaign(s, 2027);
    EXPECT_EQ(s.athlete.campaigns.size(), 1u);
    EXPECT_EQ(currentCampaignName(s), QStringLiteral("Cross"));
}

// A CurrentCampaign of 2 with one campaign, like the default Stores, gives an empty name and a
// null summary. A valid index gives a pointer into the athlete's list.
TEST(EnsureCampaign, CurrentCampaignOutsideTheListHasNoNameAndNoSummary) {
    Stores s;
    EXPECT_EQ(currentCampaignName(s), QString());
    EXPECT_EQ(currentCampaignSummary(s), nullptr);
    ensureCampaign(s, 2015);
    s.CurrentCampaign = 2;
    EXPECT_EQ(currentCampaignName(s), QString());
    EXPECT_EQ(currentCampaignSummary(s), nullptr);
    s.CurrentCampaign = 1;
    EXPECT_EQ(currentCampaignSummary(s), &s.athlete.campaigns[0]);
}

TEST(DefaultNames, TypesAndLevels) {
    EXPECT_EQ(defaultTrainingTypeNames(), fx::strings({"CONTINUA", "INTERVALOS", "FARTLEK", "PROGRESIVOS",
                                                       "MODULARES", "CUESTAS", "EJERCICIOS"}));
    EXPECT_EQ(defaultLevelNames(), fx::strings({"Aeróbico 1", "Aeróbico 2", "Aeróbico 3", "Mixto", "Láctico 1",
                                                "Láctico 2", "Aláctico"}));
}

// One day is 1.0, so 3600 s is 1/24. Seconds are rounded, so 1e-9 of noise still reads 3600.
// formatHms does not wrap hours at 24, and formatMmSs lets minutes pass 59 (3725 s is 62:05). NaN
// and a huge value both give 0 seconds.
TEST(TimeValue, DurationsAreFractionsOfADay) {
    EXPECT_DOUBLE_EQ(secondsToTimeValue(3600), 1.0 / 24);
    EXPECT_EQ(timeValueToSeconds(330.0 / 86400.0), 330);
    EXPECT_EQ(timeValueToSeconds(1.0 / 24 + 1e-9), 3600);  // rounding noise of stored values
    EXPECT_EQ(formatHms(secondsToTimeValue(3930)), QStringLiteral("1:05:30"));
    EXPECT_EQ(formatHms(secondsToTimeValue(26 * 3600 + 5)), QStringLiteral("26:00:05"));
    EXPECT_EQ(formatMmSs(secondsToTimeValue(270)), QStringLiteral("04:30"));
    EXPECT_EQ(formatMmSs(secondsToTimeValue(3725)), QStringLiteral("62:05"));
    EXPECT_EQ(timeValueToSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(timeValueToSeconds(1e300), 0);
}

// Both h:mm:ss and mm:ss are accepted. Empty text, 60 minutes, non-digits, four parts and a
// negative part all give no value.
TEST(TimeValue, ParseDuration) {
    EXPECT_EQ(parseDuration(QStringLiteral("1:05:30")), std::optional<double>(secondsToTimeValue(3930)));
    EXPECT_EQ(parseDuration(QStringLiteral("05:30")), std::optional<double>(secondsToTimeValue(330)));
    EXPECT_FALSE(parseDuration(QString()).has_value());
    EXPECT_FALSE(parseDuration(QStringLiteral("1:60:00")).has_value());
    EXPECT_FALSE(parseDuration(QStringLiteral("a:05")).has_value());
    EXPECT_FALSE(parseDuration(QStringLiteral("1:2:3:4")).has_value());
    EXPECT_FALSE(parseDuration(QStringLiteral("1:-5")).has_value());
}

TEST(TimeValue, DatesCountDaysFrom30December1899) {
    EXPECT_EQ(dateToTimeValue(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(dateToTimeValue(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(dateToTimeValue(QDate(2015, 9, 1)), 42248.0);
    EXPECT_EQ(timeValueToDate(42248.75), QDate(2015, 9, 1));
    EXPECT_FALSE(timeValueToDate(std::numeric_limits<double>::infinity()).isValid());
}
