// The progress displays: the register's form-index chart and mean, and the
// training index of the realized continuous runs marked for the progress chart.
#include <gtest/gtest.h>

#include <cmath>

#include "competitions/progress_charts.h"
#include "competitions/race_time.h"
#include "model/timevalue.h"

using namespace trondavel;

namespace {

// Builds a complete race: 10 km in 40:00, so a pace of 4.0 minutes per km, at the given heart rate
// and course level. The given value is then written over ProgressIndex as if read from file, so
// tests can tell stored indices from fresh ones.
Competition complete(float index, int heartRate = 160, float difficulty = 1) {
    Competition c;
    c.DistanceMetres = 10000;
    c.TimeText = QStringLiteral("0:40:00,00");
    c.AverageHeartRate = static_cast<int16>(heartRate);
    c.Difficulty = difficulty;
    CalculaVelocidad(c);
    c.ProgressIndex = index;  // as stored
    return c;
}

// The fixture holds one campaign, selected with CurrentCampaign = 1 while its mean is read from
// campaigns[0]. The mean is preset to 42 so each test can see whether a redraw replaced it.
class FormIndex : public ::testing::Test {
protected:
    void SetUp() override {
        stores.athlete.campaigns.push_back(CampaignSummary{QStringLiteral("2015")});
        stores.CurrentCampaign = 1;
        stores.athlete.campaigns[0].AverageProgressIndex = 42.0f;
    }
    float storedMean() const { return stores.athlete.campaigns[0].AverageProgressIndex; }
    Stores stores;
};

}  // namespace

TEST_F(FormIndex, TheMeanOfThreeRaces) {
    for (float i : {70.0f, 75.5f, 80.0f}) stores.campaign.competitions.push_back(complete(i));
    const FormIndexChart chart = redrawFormIndex(stores);
    ASSERT_TRUE(chart.redrawn);
    // (70 + 75.5 + 80) / 3 = 75.1667. The text shows 75.16, so the mean is cut to two decimals,
    // not rounded.
    EXPECT_NEAR(storedMean(), 75.1667, 1e-4);
    EXPECT_EQ(chart.meanText, QStringLiteral("Media de progreso = 75.16"));
    // The optional second argument sets the decimal separator used in the mean text.
    EXPECT_EQ(redrawFormIndex(stores, QLatin1Char(',')).meanText, QStringLiteral("Media de progreso = 75,16"));
}

TEST_F(FormIndex, ANewMeanMarksTheAthleteFileThatHoldsIt) {
    // The mean lives in the athlete's campaign list: a new value must reach that
    // file at the next save, an unchanged one leaves it alone.
    for (float i : {70.0f, 75.5f, 80.0f}) stores.campaign.competitions.push_back(complete(i));
    redrawFormIndex(stores);
    EXPECT_TRUE(stores.AthleteModified);
    stores.AthleteModified = false;
    redrawFormIndex(stores);
    EXPECT_FALSE(stores.AthleteModified);
    // A redraw stopped by an incomplete race changes nothing.
    stores.campaign.competitions.push_back(Competition{});
    redrawFormIndex(stores);
    EXPECT_FALSE(stores.AthleteModified);
}

TEST_F(FormIndex, ALastRaceWithoutAPositiveIndexIsLeftOutOfTheDivisor) {
    for (float i : {70.0f, 75.5f, -3.0f}) stores.campaign.competitions.push_back(complete(i));
    const FormIndexChart chart = redrawFormIndex(stores);
    // 70 + 75.5 - 3 = 142.5, divided by 2 = 71.25. The negative last index still counts in the
    // sum; only the divisor drops.
    EXPECT_FLOAT_EQ(storedMean(), 71.25f);
    EXPECT_EQ(chart.meanText, QStringLiteral("Media de progreso = 71.25"));
    // Only the last one counts so: an earlier race below 0 is in both.
    stores.campaign.competitions = {complete(-3.0f), complete(70.0f), complete(75.5f)};
    redrawFormIndex(stores);
    EXPECT_FLOAT_EQ(storedMean(), 142.5f / 3);
}

TEST_F(FormIndex, MeanRulesForOneOrNoRace) {
    // No race and a single race with index 0 both give no mean, because nothing is left to divide
    // by. A single positive race gives its own index.
    EXPECT_EQ(meanProgressIndex({}), std::nullopt);
    EXPECT_EQ(meanProgressIndex({complete(0)}), std::nullopt);
    EXPECT_EQ(meanProgressIndex({complete(60)}), std::optional<float>(60.0f));
    // No race: an empty chart, and the box and the stored mean stay.
    const FormIndexChart chart = redrawFormIndex(stores);
    EXPECT_TRUE(chart.redrawn);
    EXPECT_EQ(chart.meanText, QString());
    EXPECT_EQ(storedMean(), 42.0f);
    EXPECT_EQ(chart.points.size(), static_cast<std::size_t>(kRegisterPlaces));
    EXPECT_EQ(chart.labels.front(), QStringLiteral("1"));
    EXPECT_EQ(chart.labels.back(), QStringLiteral("50"));
}

TEST_F(FormIndex, AnIncompleteRaceAnywhereStopsTheRedraw) {
    stores.campaign.competitions = {complete(70), complete(75)};
    Competition justAdded;  // appended and not filled in yet
    // Each bad race is put at position 1 in turn: a default race, heart rate 0 and heart rate 220.
    // Each one stops the whole redraw. The erase restores the two good races for the next case.
    for (const Competition& bad : {justAdded, complete(80, 0), complete(80, 220)}) {
        stores.campaign.competitions.insert(stores.campaign.competitions.begin() + 1, bad);
        const FormIndexChart chart = redrawFormIndex(stores);
        EXPECT_FALSE(chart.redrawn);
        EXPECT_EQ(chart.meanText, QString());
        EXPECT_EQ(storedMean(), 42.0f);
        stores.campaign.competitions.erase(stores.campaign.competitions.begin() + 1);
    }
}

TEST_F(FormIndex, PointsAreTheFreshIndicesNotTheStoredOnes) {
    stores.athlete.MaxHeartRate = 190;
    stores.athlete.RestHeartRate = 55;
    // Course level 0 is turned into 1 by the redraw and stored back into the race.
    Competition flat = complete(1.0f, 170, 0);
    stores.campaign.competitions = {flat, complete(2.0f, 150, 3)};
    const FormIndexChart chart = redrawFormIndex(stores);
    ASSERT_TRUE(chart.redrawn);
    EXPECT_EQ(stores.campaign.competitions[0].Difficulty, 1.0f);  // stored by the redraw
    EXPECT_EQ(stores.campaign.competitions[0].ProgressIndex, 1.0f);  // the stored index is not rewritten
    // Fresh index = 4000 / (pace * hr * R / 10) + 5*log10(km) + 4*level, with R = (hr - rest -
    // 4*(level - 1)) / (max - rest). Here R = (170 - 55) / 135 and 5*log10(10) = 5.
    EXPECT_NEAR(*chart.points[0], 4000 / (4.0 * 170 * (115.0 / 135) / 10) + 5 + 4, 1e-3);
    // Level 3 takes 8 beats off: 150 - 55 - 8 = 87, and adds 4*3 = 12.
    EXPECT_NEAR(*chart.points[1], 4000 / (4.0 * 150 * (87.0 / 135) / 10) + 5 + 12, 1e-3);
    EXPECT_FALSE(chart.points[2].has_value());
    // The axis top is at least the highest point, and the bottom stays at 0.
    EXPECT_GE(chart.axisMaximum, *chart.points[0]);
    EXPECT_EQ(chart.axisMinimum, 0);

    // A zero divisor leaves its point empty without stopping the others.
    stores.athlete.RestHeartRate = 170;  // a flat race at the rest rate: R = 0
    const FormIndexChart zero = redrawFormIndex(stores);
    ASSERT_TRUE(zero.redrawn);
    EXPECT_FALSE(zero.points[0].has_value());
    EXPECT_TRUE(zero.points[1].has_value());
}

// ---------------------------------------------------------------- training runs

namespace {

// Builds a realized continuous run at a 1-based Position, marked for the progress chart by
// default. Duration is parsed from "h:mm:ss"; the dereference assumes the text parses.
ContinuousRunUnit run(int position, const char* time, float km, int heartRate, bool marked = true) {
    ContinuousRunUnit u;
    u.Position = static_cast<int16>(position);
    u.Duration = *parseDuration(QString::fromLatin1(time));
    u.Km = km;
    u.AverageHeartRate = static_cast<int16>(heartRate);
    u.ProgressChartFlag = marked ? 1 : 0;
    u.Trimps = 120;
    return u;
}

// Athlete with a 135-beat span (190 - 55) and one route of 5000 m, which RouteIndex 1 points at.
Athlete runner() {
    Athlete a;
    a.MaxHeartRate = 190;
    a.RestHeartRate = 55;
    a.routes.push_back(Route{5000, QStringLiteral("Parque"), QString()});
    return a;
}

}  // namespace

TEST(TrainingProgress, IndexOfAMarkedRun) {
    Campaign c;
    ContinuousRunUnit u = run(140, "0:41:35", 10, 160);
    u.RouteIndex = 1;
    c.units.realized.continuous.append(u);
    const TrainingProgress p = trainingProgress(c, runner());
    // Position 140 is shown as "M-1". The route cell joins the route name with its metres, and the
    // distance cell is 10000 m grouped as "10,000".
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].cells,
              (QStringList{QStringLiteral("1"), QStringLiteral("M-1"), QStringLiteral("Parque (5000 m.)"),
                           QStringLiteral("10,000"), QStringLiteral("0:41:35"), QStringLiteral("0:4:9"),
                           QStringLiteral("160"), QStringLiteral("120"), QStringLiteral("89.52")}));
    ASSERT_TRUE(p.rows[0].index);
    // The pace 41:35 / 10 km is cut to 4:09, so 4.15 minutes per km. R = (160 - 55 - 4) / 135,
    // giving 80.52 + 5 + 4 = 89.52.
    EXPECT_NEAR(*p.rows[0].index, 4000 / (4.15 * 160 * (101.0 / 135) / 10) + 5 + 4, 1e-9);
    EXPECT_EQ(p.points[0], p.rows[0].index);
    // points always has kTrainingRows slots labelled up to "30", whether or not the runs fill
    // them.
    EXPECT_EQ(p.points.size(), static_cast<std::size_t>(kTrainingRows));
    EXPECT_EQ(p.labels.back(), QStringLiteral("30"));
}

TEST(TrainingProgress, RowsFollowTheRunsAsMarked) {
    Campaign c;
    auto& list = c.units.realized.continuous;
    // Heart rate 0 is worked as 170 in the index: (170 - 55 - 4) / 135, at 50:00 / 10 km = 5.0.
    // The cell still shows the stored 0.
    list.append(run(281, "0:50:00", 10, 0));        // no heart rate: 170 counted, 0 shown
    list.append(run(300, "0:30:00", 6, 150, false));  // not marked
    ContinuousRunUnit unknownRoute = run(3640, "1:05:30", 12.5f, 155);
    unknownRoute.RouteIndex = 4;  // beyond the route list
    list.append(unknownRoute);
    c.units.programmed.continuous.append(run(1, "0:41:35", 10, 160));  // the plan does not count
    // With ',' first and '.' second, the index uses ',' as decimal point and the distance groups
    // its metres with '.': 12500 becomes "12.500".
    const TrainingProgress p = trainingProgress(c, runner(), NumberStyle{QLatin1Char(','), QLatin1Char('.')});
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].cells[1], QStringLiteral("M-2"));
    EXPECT_EQ(p.rows[0].cells[5], QStringLiteral("0:5:0"));
    EXPECT_EQ(p.rows[0].cells[6], QStringLiteral("0"));
    EXPECT_NEAR(*p.rows[0].index, 4000 / (5.0 * 170 * (111.0 / 135) / 10) + 5 + 4, 1e-9);
    // Row numbers count only the marked runs shown, so the third run is row 2. A route index past
    // the list leaves the route cell empty.
    EXPECT_EQ(p.rows[1].cells[0], QStringLiteral("2"));
    EXPECT_EQ(p.rows[1].cells[1], QStringLiteral("M-13"));
    EXPECT_EQ(p.rows[1].cells[2], QString());
    EXPECT_EQ(p.rows[1].cells[3], QStringLiteral("12.500"));
    EXPECT_EQ(p.rows[1].cells[5], QStringLiteral("0:5:14"));  // 314.4 s per km, seconds cut
    EXPECT_EQ(p.rows[1].cells[8].indexOf(QLatin1Char(',')), 2);
}

TEST(TrainingProgress, OnlyTheFirstThirtyMarkedRuns) {
    Campaign c;
    for (int i = 1; i <= 35; ++i) c.units.realized.continuous.append(run(i, "0:40:00", 8 + i / 10.0f, 150));
    const TrainingProgress p = trainingProgress(c, runner());
    // Runs 1 to 35 are all marked, and only the first 30 become rows. Run 30 has 8 + 30/10 = 11
    // km.
    ASSERT_EQ(p.rows.size(), 30u);
    EXPECT_EQ(p.rows.back().cells[3], QStringLiteral("11,000"));  // run 30: 11 km
}

TEST(TrainingProgress, NoIndexWhereTheDivisorIsZero) {
    Campaign c;
    c.units.realized.continuous.append(run(1, "0:40:00", 8, 150));
    Athlete a = runner();
    // Here R is zero, so the index is not computed and its cell stays empty instead of showing a
    // number.
    a.RestHeartRate = 146;  // 150 - 146 - 4 = 0
    TrainingProgress p = trainingProgress(c, a);
    EXPECT_FALSE(p.rows[0].index.has_value());
    EXPECT_EQ(p.rows[0].cells[8], QString());
    // A rest rate equal to the maximum makes the span max - rest zero, which also gives no index.
    a.RestHeartRate = 190;  // rest as high as the maximum
    p = trainingProgress(c, a);
    EXPECT_FALSE(p.rows[0].index.has_value());
    EXPECT_EQ(trainingIndex(4, 150, 0, 190, 55), std::nullopt);
}
