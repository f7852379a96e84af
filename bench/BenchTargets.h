#pragma once
// Each benchmark program measures with Google Benchmark, then prints its targets, one line
// each: "target NAME MEASURED LIMIT ok|over". Register targets with ZR_BENCH_TARGETS and end
// the file with ZR_BENCH_MAIN(). A limit is a ceiling (times, sizes) unless the target says
// it is a floor (rates such as frames per second).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zrbench {

// Nanoseconds per iteration of each benchmark that ran, by benchmark name.
using Results = std::map<std::string, double>;

struct Target {
    std::string name;
    double measured;
    double limit;
    bool atLeast = false; // ok when measured >= limit, instead of <=

    bool ok() const { return atLeast ? measured >= limit : measured <= limit; }
};

using TargetFn = std::function<std::vector<Target>(const Results&)>;

inline std::vector<TargetFn>& targetFns() {
    static std::vector<TargetFn> fns;
    return fns;
}

struct RegisterTargets {
    explicit RegisterTargets(TargetFn fn) { targetFns().push_back(std::move(fn)); }
};

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the target lines are read back by a script.
    CollectingReporter() : ConsoleReporter(OO_Tabular) {}
    // A benchmark run several times is known by its median under its plain name, and so is
    // each of its counters ("NAME.counter").
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = median ? r.run_name.function_name : r.benchmark_name();
            results[name] = r.GetAdjustedRealTime() * multiplier(r.time_unit);
            if (median)
                for (auto& [counter, value] : r.counters) results[name + "." + counter] = value;
        }
    }
    Results results;

private:
    static double multiplier(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1.0;
        }
    }
};

inline int runMain(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int over = 0;
    for (auto& fn : targetFns())
        for (auto& t : fn(reporter.results)) {
            const bool ok = t.ok();
            over += ok ? 0 : 1;
            std::printf("target %s %.4g %.4g %s\n", t.name.c_str(), t.measured, t.limit,
                        ok ? "ok" : "over");
        }
    std::fflush(stdout);
    return 0;
}

} // namespace zrbench

#define ZR_BENCH_CONCAT2(a, b) a##b
#define ZR_BENCH_CONCAT(a, b) ZR_BENCH_CONCAT2(a, b)
#define ZR_BENCH_TARGETS(fn)                                                                    \
    static ::zrbench::RegisterTargets ZR_BENCH_CONCAT(zr_targets_, __LINE__)(fn)
#define ZR_BENCH_MAIN()                                                                         \
    int main(int argc, char** argv) { return ::zrbench::runMain(argc, argv); }
