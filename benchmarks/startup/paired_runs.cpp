// Runs two programs alternately, as pairs, and compares them: wall time from the
// moment before each is started to its end, the marks it prints, its peak memory.
//
//   trondavel-paired-runs [--runs N] [--warmup K] [--mark NAME]... -- PROGRAM A... -- PROGRAM B...
//
// A mark is a line "NAME NANOSECONDS" on a program's standard output, read on the
// monotonic clock: its time counts from the moment before the program was started,
// so loading the program and its libraries counts. Without --mark the programs'
// output goes to /dev/null.
//
// The pairs alternate which program goes first. Each figure is reported as the
// median of each program's runs and as the median of the ratios A / B of the pairs
// (and, for memory, the median of the differences A − B), so that a machine that
// slows down or speeds up during the run affects both sides of a pair alike.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kTimeoutSeconds = 60;
volatile pid_t running = 0;

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void onAlarm(int) {
    if (running > 0) kill(running, SIGKILL);
}

struct Run {
    double wallMs = 0;
    double peakMb = 0;
    std::map<std::string, double> marksMs;
};

// Runs the program once; exits the whole benchmark when it fails.
Run runOnce(const std::vector<char*>& argv, bool captureMarks) {
    int out[2] = {-1, -1};
    if (captureMarks && pipe(out) != 0) std::exit(3);
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(captureMarks ? out[1] : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (captureMarks) {
            close(out[0]);
            close(out[1]);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0) std::exit(3);
    running = pid;
    alarm(kTimeoutSeconds);
    std::string text;
    if (captureMarks) {
        close(out[1]);
        char buf[4096];
        for (;;) {
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n > 0) {
                text.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        close(out[0]);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = nowNs();
    alarm(0);
    running = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end well (status %d)\n", argv[0], status);
        std::exit(1);
    }
    Run r;
    r.wallMs = static_cast<double>(end - start) / 1e6;
    r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        const std::string line = text.substr(at, eol - at);
        at = eol + 1;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const long long t = std::atoll(line.c_str() + space + 1);
        r.marksMs[line.substr(0, space)] = static_cast<double>(t - start) / 1e6;
    }
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void usage() {
    std::fprintf(stderr,
                 "usage: trondavel-paired-runs [--runs N] [--warmup K] [--mark NAME]... -- A... -- B...\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    int warmup = 1;
    std::vector<std::string> marks;
    std::vector<char*> commands[2];
    int part = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            if (++part > 1) usage();
            continue;
        }
        if (part >= 0) {
            commands[part].push_back(argv[i]);
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (a == "--warmup" && i + 1 < argc) {
            warmup = std::atoi(argv[++i]);
        } else if (a == "--mark" && i + 1 < argc) {
            marks.push_back(argv[++i]);
        } else {
            usage();
        }
    }
    if (part != 1 || commands[0].empty() || commands[1].empty() || runs < 1) usage();
    for (auto& c : commands) c.push_back(nullptr);
    struct sigaction alarmAction {};
    alarmAction.sa_handler = onAlarm;
    sigaction(SIGALRM, &alarmAction, nullptr);

    const bool capture = !marks.empty();
    for (int i = 0; i < warmup; ++i) {
        runOnce(commands[0], capture);
        runOnce(commands[1], capture);
    }
    std::vector<Run> a, b;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            a.push_back(runOnce(commands[0], capture));
            b.push_back(runOnce(commands[1], capture));
        } else {
            b.push_back(runOnce(commands[1], capture));
            a.push_back(runOnce(commands[0], capture));
        }
        std::fprintf(stderr, "pair %2d: A %.1f ms %.1f MB, B %.1f ms %.1f MB", i + 1, a.back().wallMs,
                     a.back().peakMb, b.back().wallMs, b.back().peakMb);
        for (const std::string& m : marks) {
            if (a.back().marksMs.count(m)) std::fprintf(stderr, "; A %s %.1f ms", m.c_str(), a.back().marksMs[m]);
            if (b.back().marksMs.count(m)) std::fprintf(stderr, "; B %s %.1f ms", m.c_str(), b.back().marksMs[m]);
        }
        std::fprintf(stderr, "\n");
    }

    auto report = [&](const char* what, auto get, bool difference) {
        std::vector<double> va, vb, ratio, diff;
        for (int i = 0; i < runs; ++i) {
            const double x = get(a[i]), y = get(b[i]);
            if (x < 0 || y < 0) continue;
            va.push_back(x);
            vb.push_back(y);
            ratio.push_back(x / y);
            diff.push_back(x - y);
        }
        if (va.empty()) return;
        std::printf("%-24s A %9.2f   B %9.2f   ratio A/B %6.2f", what, median(va), median(vb), median(ratio));
        if (difference) std::printf("   A-B %+8.2f", median(diff));
        std::printf("   (%zu pairs)\n", va.size());
    };
    std::printf("medians of %d pairs (A: %s, B: %s)\n", runs, commands[0][0], commands[1][0]);
    report("wall time (ms)", [](const Run& r) { return r.wallMs; }, false);
    for (const std::string& m : marks) {
        auto get = [m](const Run& r) {
            const auto it = r.marksMs.find(m);
            return it == r.marksMs.end() ? -1.0 : it->second;
        };
        report((m + " (ms)").c_str(), get, false);
        std::vector<double> onlyA;
        bool inB = false;
        for (int i = 0; i < runs; ++i) {
            if (get(a[i]) >= 0) onlyA.push_back(get(a[i]));
            inB = inB || get(b[i]) >= 0;
        }
        if (!inB && !onlyA.empty()) std::printf("%-24s A %9.2f   (A only)\n", (m + " (ms)").c_str(), median(onlyA));
    }
    report("peak memory (MB)", [](const Run& r) { return r.peakMb; }, true);
    return 0;
}
