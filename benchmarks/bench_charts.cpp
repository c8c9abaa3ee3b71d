// Chart and summary data of a full season (full_campaign.h: every slot of both
// sides filled), with the totals of every session. The yardstick, measured in the
// same run, is encoding the same campaign into its file bytes in memory.
#include <benchmark/benchmark.h>

#include "charts/campaign_summary.h"
#include "charts/daily_charts.h"
#include "charts/loads_by_day.h"
#include "charts/time_charts.h"
#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/files.h"

#include "full_campaign.h"

using namespace trondavel;

namespace {

Stores fullSeason() {
    Stores s;
    CampaignSummary entry;
    entry.Name = QStringLiteral("2015");
    s.athlete.campaigns.push_back(entry);
    s.CurrentCampaign = 1;
    s.campaign = bench::fullToTheBrim();
    s.campaign.macrocycles.push_back({QStringLiteral("Base"), 1, 4, 4});
    bench::recomputeAllSessions(s);
    return s;
}

const Stores& season() {
    static const Stores s = fullSeason();
    return s;
}

// ---------------------------------------------------------------- the yardstick

void BM_Yardstick_EncodeFullCampaign(benchmark::State& state) {
    const Campaign& c = season().campaign;
    for (auto _ : state) benchmark::DoNotOptimize(encodeCampaign(c));
}
BENCHMARK(BM_Yardstick_EncodeFullCampaign)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- one window each

// The loads window: the day map and the level table of every type on both sides.
void BM_LoadsWindowEveryTypeAndSide(benchmark::State& state) {
    const Campaign& c = season().campaign;
    for (auto _ : state)
        for (PlanSide side : kSides)
            for (TrainingType type : kTrainingTypes) {
                benchmark::DoNotOptimize(dayMap(c.units[side], type));
                benchmark::DoNotOptimize(levelWeekTable(c.units[side], type, 6));
            }
    state.counters["views"] = 14;
}
BENCHMARK(BM_LoadsWindowEveryTypeAndSide)->Unit(benchmark::kMicrosecond);

// One chart switch of the charts window, for the slowest kinds.
void BM_ChartsWindowOneWeeklyChart(benchmark::State& state) {
    const Campaign& c = season().campaign;
    for (auto _ : state) benchmark::DoNotOptimize(weeklyTimeChart(c, TimeChart::W3, 6, 2));
}
BENCHMARK(BM_ChartsWindowOneWeeklyChart)->Unit(benchmark::kMicrosecond);

void BM_ChartsWindowOneSeasonChart(benchmark::State& state) {
    const Stores& s = season();
    for (auto _ : state) benchmark::DoNotOptimize(seasonChart(s.campaign, s.athlete.campaigns[0], TimeChart::S1));
}
BENCHMARK(BM_ChartsWindowOneSeasonChart)->Unit(benchmark::kMicrosecond);

// All sixteen charts of the charts window, as a user clicking every option.
void BM_ChartsWindowEveryChart(benchmark::State& state) {
    const Stores& s = season();
    RecordingMessageSink sink;
    TimeCharts charts(s, sink);
    charts.chooseFirstMonth(1);
    charts.chooseLastMonth(13);
    constexpr TimeChart all[] = {TimeChart::W1, TimeChart::W2, TimeChart::W3, TimeChart::M1, TimeChart::M2, TimeChart::M3,
                                 TimeChart::R1, TimeChart::R2, TimeChart::S1, TimeChart::S2, TimeChart::S3, TimeChart::S4,
                                 TimeChart::S5, TimeChart::S6, TimeChart::S7, TimeChart::S8};
    for (auto _ : state)
        for (TimeChart chart : all) {
            charts.draw(chart);
            benchmark::DoNotOptimize(charts.chart().axisMaximum);
        }
    state.counters["charts"] = 16;
}
BENCHMARK(BM_ChartsWindowEveryChart)->Unit(benchmark::kMicrosecond);

// The daily window: both daily charts over the campaign, both load curves and both
// performance indicators.
void BM_DailyWindowEveryView(benchmark::State& state) {
    const Campaign& c = season().campaign;
    for (auto _ : state)
        for (PlanSide side : kSides) {
            benchmark::DoNotOptimize(dailyLoadChart(c, side, true, 1, 13));
            benchmark::DoNotOptimize(dailyLoadChart(c, side, false, 1, 13));
            benchmark::DoNotOptimize(loadCurveChart(c, side, 13800, 1.0, 1, 13));
            benchmark::DoNotOptimize(performanceChart(c, side, 1.0));
        }
    state.counters["views"] = 8;
}
BENCHMARK(BM_DailyWindowEveryView)->Unit(benchmark::kMicrosecond);

// The summary: opening it, then time and distance tables of both sides and both charts.
void BM_SummaryWindowOpenAndEveryTable(benchmark::State& state) {
    Stores s = season();
    for (auto _ : state) {
        CampaignSummaryView view(s);
        view.chooseSide(PlanSide::Realized);
        view.chooseKm();
        view.chooseSide(PlanSide::Programmed);
        view.chooseMacrocycle(1);
        view.chartTrimps(false);
        benchmark::DoNotOptimize(view.work().totalMinutes);
    }
}
BENCHMARK(BM_SummaryWindowOpenAndEveryTable)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- the whole season

// Every figure of the four windows at once: what "computing a whole season's data"
// costs.
void BM_WholeSeasonChartAndSummaryData(benchmark::State& state) {
    Stores s = season();
    RecordingMessageSink sink;
    for (auto _ : state) {
        const Campaign& c = s.campaign;
        for (PlanSide side : kSides)
            for (TrainingType type : kTrainingTypes) benchmark::DoNotOptimize(dayMap(c.units[side], type));
        for (TimeChart chart : {TimeChart::W1, TimeChart::W2, TimeChart::W3})
            benchmark::DoNotOptimize(weeklyTimeChart(c, chart, 6, 2));
        for (TimeChart chart : {TimeChart::M1, TimeChart::M2, TimeChart::M3})
            benchmark::DoNotOptimize(mesocycleTimeChart(c, chart, 6));
        for (PlanSide side : kSides) benchmark::DoNotOptimize(rangeTimeChart(c, side, 1, 13));
        for (TimeChart chart : {TimeChart::S1, TimeChart::S2, TimeChart::S3, TimeChart::S4, TimeChart::S5,
                                TimeChart::S6, TimeChart::S7, TimeChart::S8})
            benchmark::DoNotOptimize(seasonChart(c, s.athlete.campaigns[0], chart));
        for (PlanSide side : kSides) {
            benchmark::DoNotOptimize(dailyLoadChart(c, side, true, 1, 13));
            benchmark::DoNotOptimize(dailyLoadChart(c, side, false, 1, 13));
            benchmark::DoNotOptimize(loadCurveChart(c, side, 13800, 1.0, 1, 13));
            benchmark::DoNotOptimize(performanceChart(c, side, 1.0));
            benchmark::DoNotOptimize(timeTable(c, side, 1, 13));
            benchmark::DoNotOptimize(distanceTable(c, side, 1, 13, 1000.0f));
            benchmark::DoNotOptimize(trimpsTable(c, side, 1000));
        }
        benchmark::DoNotOptimize(mesocycleSummaryChart(c, true));
        benchmark::DoNotOptimize(mesocycleSummaryChart(c, false));
    }
}
BENCHMARK(BM_WholeSeasonChartAndSummaryData)->Unit(benchmark::kMillisecond);

}  // namespace
