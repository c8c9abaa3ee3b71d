// Campaign storage and totals on a campaign filled to the brim (full_campaign.h).
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/file_io.h"
#include "storage/files.h"

#include "full_campaign.h"

using namespace trondavel;
using trondavel::bench::fullToTheBrim;

namespace {

Stores storesOver(const QTemporaryDir& dir) {
    Stores s;
    s.ProgramFolder = dir.path();
    s.settings.DataFolder = dir.path();
    s.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
    s.settings.CampaignStamp = kFormatVersion;
    CampaignSummary entry;
    entry.Name = QStringLiteral("2015");
    s.athlete.campaigns.push_back(entry);
    s.CurrentCampaign = 1;
    s.campaign = fullToTheBrim();
    for (PlanSide side : kSides)
        for (int m = 1; m <= kMesocycles; ++m)
            for (int w = 1; w <= kWeeksPerMesocycle; ++w)
                for (int r = 1; r <= 14; ++r) {
                    RecomputeSessionKm(s, side, m, w, r);
                    RecomputeSessionTrimps(s, side, m, w, r);
                }
    return s;
}

void BM_EncodeAndSaveFullCampaign(benchmark::State& state) {
    QTemporaryDir dir;
    Stores s = storesOver(dir);
    RecordingMessageSink sink;
    for (auto _ : state) {
        s.CampaignModified = true;
        if (!saveCampaign(s, sink)) state.SkipWithError("the campaign could not be saved");
    }
    const auto size = static_cast<double>(QFileInfo(campaignFilePath(s)).size());
    state.counters["file_bytes"] = size;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeAndSaveFullCampaign)->Unit(benchmark::kMillisecond);

void BM_LoadAndDecodeFullCampaign(benchmark::State& state) {
    QTemporaryDir dir;
    Stores s = storesOver(dir);
    RecordingMessageSink sink;
    s.CampaignModified = true;
    saveCampaign(s, sink);
    const Campaign expected = s.campaign;
    for (auto _ : state) {
        s.campaign = Campaign{};
        if (!loadCampaign(s, sink, QDate(2015, 9, 1))) state.SkipWithError("the campaign could not be loaded");
        benchmark::DoNotOptimize(s.campaign.units.realized.strength.count());
    }
    if (!(s.campaign == expected)) state.SkipWithError("the campaign read back differs");
    const auto size = static_cast<double>(QFileInfo(campaignFilePath(s)).size());
    state.counters["file_bytes"] = size;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_LoadAndDecodeFullCampaign)->Unit(benchmark::kMillisecond);

// The same two directions in memory only, to tell the codec from the file system.
void BM_EncodeFullCampaign(benchmark::State& state) {
    const Campaign c = fullToTheBrim();
    for (auto _ : state) benchmark::DoNotOptimize(encodeCampaign(c));
}
BENCHMARK(BM_EncodeFullCampaign)->Unit(benchmark::kMillisecond);

void BM_DecodeFullCampaign(benchmark::State& state) {
    const QByteArray bytes = encodeCampaign(fullToTheBrim());
    for (auto _ : state) benchmark::DoNotOptimize(decodeCampaign(bytes, true));
}
BENCHMARK(BM_DecodeFullCampaign)->Unit(benchmark::kMillisecond);

// One edit's worth of totals: the distance and TRIMPS of one session and its rollups.
void BM_RecomputeOneSessionOfAFullCampaign(benchmark::State& state) {
    QTemporaryDir dir;
    Stores s = storesOver(dir);
    for (auto _ : state) {
        RecomputeSessionKm(s, PlanSide::Realized, 13, 4, 14);
        RecomputeSessionTrimps(s, PlanSide::Realized, 13, 4, 14);
        benchmark::DoNotOptimize(s.campaign.SessionKm.realized[kSessions]);
    }
    state.counters["units_per_side"] = 3640;
}
BENCHMARK(BM_RecomputeOneSessionOfAFullCampaign)->Unit(benchmark::kMicrosecond);

}  // namespace
