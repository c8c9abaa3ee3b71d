// Calendar dates of the plan: the first Monday (default and kept per campaign)
// and the days of the 52 weeks.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "exchange/plan_calendar.h"
#include "fixtures.h"

using namespace trondavel;

// A campaign name that is a year, even with spaces around it, gives the Monday on or before 1
// September of that year. For example, 1 September 2024 was a Sunday, so the result is 26 August,
// not 2 September. Any other name uses today instead: before 1 September it takes the previous
// year, and from that day on the current one.
TEST(PlanCalendar, DefaultFirstMondayFromTheCampaignNameOrToday) {
    struct Case {
        const char* name;
        QDate today;
        QDate monday;
    };
    const Case cases[] = {
        {"2015", QDate(2025, 3, 1), QDate(2015, 8, 31)},       // 1 September 2015 was a Tuesday
        {"2025", QDate(2020, 1, 1), QDate(2025, 9, 1)},        // a Monday itself
        {" 2024 ", QDate(2020, 1, 1), QDate(2024, 8, 26)},     // 1 September 2024 was a Sunday
        {"Temporada", QDate(2025, 10, 15), QDate(2025, 9, 1)},  // autumn: this year's September
        {"Temporada", QDate(2026, 8, 31), QDate(2025, 9, 1)},   // summer: last year's September
        {"Temporada", QDate(2026, 9, 1), QDate(2026, 8, 31)},
        {"2015/16", QDate(2025, 10, 1), QDate(2025, 9, 1)},     // not a year
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultStartMonday(QString::fromUtf8(c.name), c.today), c.monday) << c.name;
}

// Each mesocycle is 4 weeks of 7 days, so offset 27 is (1, 4, 7) and 28 starts mesocycle 2. Offset
// 363 is the last day (13, 4, 7), and both -1 and 364 fall outside the plan.
TEST(PlanCalendar, DaysOfTheFiftyTwoWeeks) {
    const QDate monday(2025, 9, 1);
    struct Case {
        int offset;
        std::optional<PlanDay> day;
    };
    const Case cases[] = {
        {-1, std::nullopt},       {0, PlanDay{1, 1, 1}},  {6, PlanDay{1, 1, 7}},   {7, PlanDay{1, 2, 1}},
        {27, PlanDay{1, 4, 7}},   {28, PlanDay{2, 1, 1}}, {363, PlanDay{13, 4, 7}}, {364, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(planDayOf(monday, monday.addDays(c.offset)), c.day) << c.offset;
    // The last date is the Monday plus 363 days.
    EXPECT_EQ(lastPlanDate(monday), QDate(2026, 8, 30));
    // dateOfPlanDay must invert planDayOf on every plan day; dereferencing the optional relies on
    // each offset below kPlanDays being inside the plan.
    for (int offset = 0; offset < kPlanDays; ++offset) {
        const QDate date = monday.addDays(offset);
        ASSERT_EQ(dateOfPlanDay(monday, *planDayOf(monday, date)), date) << offset;
    }
}

// Before anything is stored, startMondayFor falls back to the default from the campaign name. A
// stored date overrides it and is moved back to its week's Monday (Wednesday 17 September becomes
// 15 September). Entries are kept in Calendario.json as the campaign key mapped to an ISO date.
TEST(PlanCalendar, FirstMondayIsKeptPerCampaignBesideTheCampaignFiles) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    EXPECT_FALSE(storedStartMonday(folder, QStringLiteral("Atleta 2025")));
    EXPECT_EQ(startMondayFor(folder, QStringLiteral("Atleta 2025"), QStringLiteral("2025"), QDate(2026, 1, 1)),
              QDate(2025, 9, 1));

    ASSERT_TRUE(storeStartMonday(folder, QStringLiteral("Atleta 2025"), QDate(2025, 9, 8)));
    ASSERT_TRUE(storeStartMonday(folder, QStringLiteral("Atleta Temporada"), QDate(2025, 9, 17)));  // a Wednesday
    EXPECT_EQ(storedStartMonday(folder, QStringLiteral("Atleta 2025")), QDate(2025, 9, 8));
    EXPECT_EQ(storedStartMonday(folder, QStringLiteral("Atleta Temporada")), QDate(2025, 9, 15));
    EXPECT_EQ(startMondayFor(folder, QStringLiteral("Atleta 2025"), QStringLiteral("2025"), QDate(2026, 1, 1)),
              QDate(2025, 9, 8));
    EXPECT_TRUE(fx::readFile(calendarFilePath(folder)).contains("\"Atleta 2025\": \"2025-09-08\""));
    EXPECT_TRUE(calendarFilePath(folder).endsWith(QStringLiteral("/Calendario.json")));

    // A damaged file gives the default and is replaced by the next store.
    ASSERT_TRUE(fx::writeFile(calendarFilePath(folder), "{ \"primerLunes\": { \"Atleta 2025\": "));
    EXPECT_FALSE(storedStartMonday(folder, QStringLiteral("Atleta 2025")));
    ASSERT_TRUE(storeStartMonday(folder, QStringLiteral("Atleta 2025"), QDate(2025, 9, 1)));
    EXPECT_EQ(storedStartMonday(folder, QStringLiteral("Atleta 2025")), QDate(2025, 9, 1));
}

TEST(PlanCalendar, CampaignKeyIsTheCampaignFileName) {
    // The key joins the file's base name and the campaign name with a space. A name containing
    // path parts such as "../x" gives an empty key.
    EXPECT_EQ(campaignKey(QStringLiteral("Atleta.Prg"), QStringLiteral("2015")), QStringLiteral("Atleta 2015"));
    EXPECT_EQ(campaignKey(QStringLiteral("Atleta.Prg"), QStringLiteral("../x")), QString());
}
