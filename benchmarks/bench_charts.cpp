// Chart and summary data of a full season: every one of the 3640 slots of both
// sides holds a unit (all seven types mixed), with the totals of every session.
// The yardstick, measured in the same run, is encoding the same campaign into its
// file bytes in memory (bench_storage has it too).
#include <benchmark/benchmark.h>

#include "charts/campaign_summary.h"
#include "charts/daily_charts.h"
#include "charts/loads_by_day.h"
#include "charts/time_charts.h"
#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

double seconds(double s) { return s / 86400.0; }

void fill(SideUnits& u, int p) {
    const auto position = static_cast<int16>(p);
    const auto trimps = static_cast<int16>(20 + p % 180);
    switch (p % 7) {
        case 0: {
            ContinuousRunUnit x;
            x.Position = position;
            x.Duration = seconds(1800 + p);
            x.Km = 6.0f + static_cast<float>(p % 13);
            x.Level = static_cast<byte_t>(1 + p % 4);
            x.Trimps = trimps;
            u.continuous.append(x);
            break;
        }
        case 1: {
            IntervalRunUnit x;
            x.RepDistanceMetres = 400;
            x.RepTimeText = QStringLiteral("01:25");
            x.RecoveryText = QStringLiteral("01:00");
            x.Repetitions = 10;
            x.Series = 2;
            x.SeriesRecoveryText = QStringLiteral("03:00");
            x.Level = 6;
            x.Position = position;
            x.ActiveRecoveryKm = 1.5f;
            x.ActiveRecovery = 1;
            x.Trimps = trimps;
            u.intervals.append(x);
            break;
        }
        case 2: {
            FartlekUnit x;
            for (int i = 1; i <= 5; ++i) {
                x.FastTime[i] = seconds(60.0 * i);
                x.SlowTime[i] = seconds(90);
                x.FastKm[i] = 0.3f * static_cast<float>(i);
                x.FastLevel[i] = 5;
            }
            x.Repetitions = 3;
            x.Position = position;
            x.SlowKm = 2.0f;
            x.Trimps = trimps;
            u.fartlek.append(x);
            break;
        }
        case 3: {
            ProgressiveRunUnit x;
            for (int i = 1; i <= 5; ++i) {
                x.StageTime[i] = seconds(600);
                x.StageKm[i] = 2.0f;
                x.StageLevel[i] = static_cast<byte_t>(i);
            }
            x.Position = position;
            x.Trimps = trimps;
            u.progressive.append(x);
            break;
        }
        case 4: {
            ModularIntervalUnit x;
            for (int i = 1; i <= 8; ++i) {
                x.DistanceKm[i] = 0.2f * static_cast<float>(i);
                x.EffortTime[i] = seconds(40.0 * i);
                x.RecoveryTime[i] = seconds(60);
                x.BlockLevel[i] = static_cast<byte_t>(1 + i % 7);
            }
            x.Series = 2;
            x.SeriesRecoveryTime = seconds(180);
            x.Position = position;
            x.TotalKm = 14.4f;
            x.Trimps = trimps;
            u.modular.append(x);
            break;
        }
        case 5: {
            HillIntervalUnit x;
            x.TotalMinutes = 24;
            x.EffortTimeText = QStringLiteral("00:45");
            x.RecoveryText = QStringLiteral("01:30");
            x.Repetitions = 8;
            x.Series = 2;
            x.SeriesRecoveryText = QStringLiteral("03:00");
            x.Level = 7;
            x.Position = position;
            x.Trimps = trimps;
            u.hills.append(x);
            break;
        }
        default: {
            StrengthCircuitUnit x;
            x.TotalMinutes = 45;
            x.CircuitName = QStringLiteral("Circuito general de fuerza");
            x.Level = 3;
            x.Position = position;
            x.Repetitions = 3;
            x.Trimps = trimps;
            u.strength.append(x);
            break;
        }
    }
}

Stores fullSeason() {
    Stores s;
    CampaignSummary entry;
    entry.Name = QStringLiteral("2015");
    s.athlete.campaigns.push_back(entry);
    s.CurrentCampaign = 1;
    s.campaign.CurrentMesocycle = 6;
    s.campaign.CurrentWeek = 2;
    s.campaign.macrocycles.push_back({QStringLiteral("Base"), 1, 4, 4});
    for (PlanSide side : kSides)
        for (int p = 1; p <= kPositions; ++p) {
            fill(s.campaign.units[side], p);
            s.campaign.slotText(side, p) = QStringLiteral("Carga %1").arg(p);
        }
    for (PlanSide side : kSides)
        for (int m = 1; m <= kMesocycles; ++m)
            for (int w = 1; w <= kWeeksPerMesocycle; ++w)
                for (int r = 1; r <= 14; ++r) {
                    RecomputeSessionKm(s, side, m, w, r);
                    RecomputeSessionTrimps(s, side, m, w, r);
                }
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
