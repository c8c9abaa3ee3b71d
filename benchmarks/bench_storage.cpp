// Campaign storage and totals on a full campaign (full_campaign.h).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/file_io.h"
#include "storage/files.h"

#include "full_campaign.h"

using namespace trondavel;
using trondavel::bench::fullCampaign;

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
    s.campaign = fullCampaign();
    return s;
}

// The same stores with the full campaign already saved in the folder, for the loads.
Stores storesWithSavedCampaign(const QTemporaryDir& dir) {
    Stores s = storesOver(dir);
    RecordingMessageSink sink;
    s.CampaignModified = true;
    saveCampaign(s, sink);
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
    Stores s = storesWithSavedCampaign(dir);
    RecordingMessageSink sink;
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
    const Campaign c = fullCampaign();
    for (auto _ : state) benchmark::DoNotOptimize(encodeCampaign(c));
}
BENCHMARK(BM_EncodeFullCampaign)->Unit(benchmark::kMillisecond);

void BM_DecodeFullCampaign(benchmark::State& state) {
    const QByteArray bytes = encodeCampaign(fullCampaign());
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

// ------------------------------------------------------------ against the raw floor
//
// The load and the save of the full campaign each against the least any program
// must do with the same bytes, measured side by side: every iteration is one pair,
// the program's way and the raw way one right after the other (the order
// alternates), and the counters give the median of each side and the median of the
// pairs' ratios, so that a machine that slows down during the run weighs on both
// sides of a pair alike. Run with --benchmark_filter=Raw.

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `reset`, untimed, runs before each pair.
template <typename Ours, typename Raw, typename Reset>
void pairedRuns(benchmark::State& state, clockid_t clock, Ours ours, Raw raw, Reset reset) {
    std::vector<double> a, b, ratio;
    bool oursFirst = true;
    for (auto _ : state) {
        reset();
        double tOurs = 0, tRaw = 0;
        auto timeOurs = [&] {
            const double t0 = seconds(clock);
            ours();
            tOurs = seconds(clock) - t0;
        };
        auto timeRaw = [&] {
            const double t0 = seconds(clock);
            raw();
            tRaw = seconds(clock) - t0;
        };
        if (oursFirst) {
            timeOurs();
            timeRaw();
        } else {
            timeRaw();
            timeOurs();
        }
        oursFirst = !oursFirst;
        a.push_back(tOurs * 1e3);
        b.push_back(tRaw * 1e3);
        ratio.push_back(tOurs / tRaw);
    }
    state.counters["ours_ms"] = median(a);
    state.counters["raw_ms"] = median(b);
    state.counters["ratio"] = median(ratio);
}

// Reading the file and decoding it against one fread of the same file, in CPU
// time of the process (the file is in the page cache for both).
void BM_LoadAgainstRawRead(benchmark::State& state) {
    QTemporaryDir dir;
    Stores s = storesWithSavedCampaign(dir);
    RecordingMessageSink sink;
    const Campaign expected = s.campaign;
    const QByteArray path = QFile::encodeName(campaignFilePath(s));
    pairedRuns(
        state, CLOCK_PROCESS_CPUTIME_ID,
        [&] {
            if (!loadCampaign(s, sink, QDate(2015, 9, 1))) state.SkipWithError("the campaign could not be loaded");
            benchmark::DoNotOptimize(s.campaign.units.realized.strength.count());
        },
        [&] {
            std::FILE* f = std::fopen(path.constData(), "rb");
            if (!f) return;
            std::fseek(f, 0, SEEK_END);
            std::vector<char> bytes(static_cast<std::size_t>(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
            std::fclose(f);
            benchmark::DoNotOptimize(bytes.data());
        },
        // The program loads into a campaign it has cleared before.
        [&] { s.campaign = Campaign{}; });
    if (!(s.campaign == expected)) state.SkipWithError("the campaign read back differs");
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(campaignFilePath(s)).size());
}
BENCHMARK(BM_LoadAgainstRawRead)->Iterations(41)->Unit(benchmark::kMillisecond);

// Encoding and saving against writing the same bytes, already encoded, to a
// temporary file, fdatasync and rename, in wall time (the disk counts).
void BM_SaveAgainstRawWrite(benchmark::State& state) {
    QTemporaryDir dir;
    Stores s = storesOver(dir);
    const QByteArray bytes = encodeCampaign(s.campaign);
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("raw.Cmp")));
    const QByteArray temporary = target + ".tmp";
    RecordingMessageSink sink;
    pairedRuns(
        state, CLOCK_MONOTONIC,
        [&] {
            s.CampaignModified = true;
            if (!saveCampaign(s, sink)) state.SkipWithError("the campaign could not be saved");
        },
        [&] {
            const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) != bytes.size() ||
                ::fdatasync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0)
                state.SkipWithError("the raw save failed");
        },
        [] {});
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveAgainstRawWrite)->Iterations(41)->Unit(benchmark::kMillisecond);

}  // namespace
