// Engine core: the cost of calling behaviours and of servicing delayed calls.

#include <memory>
#include <vector>

#include "BenchTargets.h"
#include "engine/core/World.h"

namespace {

struct Ticker : eng::Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};

constexpr int kBehaviours = 10000;

struct TickerWorld {
    eng::World world;
    std::vector<eng::Behaviour*> all;
    TickerWorld() {
        for (int i = 0; i < kBehaviours; ++i)
            all.push_back(&world.createObject("t").addComponent<Ticker>());
        world.frame(0.016); // start them all
    }
};

void BM_WorldUpdateDispatch(benchmark::State& state) {
    // Built before the loop, so creating and starting the 10,000 behaviours is not timed.
    TickerWorld tw;
    for (auto _ : state) tw.world.dispatchUpdate();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_WorldUpdateDispatch);

// The baseline: the same virtual update() calls through a plain vector, so the ratio between the
// two benchmarks shows what the world's dispatch adds.
void BM_BareVirtualLoop(benchmark::State& state) {
    TickerWorld tw;
    for (auto _ : state)
        for (eng::Behaviour* b : tw.all) b->update();
    benchmark::DoNotOptimize(tw.all.data());
}
BENCHMARK(BM_BareVirtualLoop);

struct Noop : eng::Behaviour {
    long calls = 0;
    void bump() { ++calls; }
};

void BM_DelayedCallsFrame(benchmark::State& state) {
    constexpr int kPending = 100000;
    constexpr double kSpacing = 0.001; // 100 come due every 0.1 s
    eng::World world;
    auto& owner = world.createObject("o").addComponent<Noop>();
    eng::DelayedCalls& calls = world.delayedCalls();
    // First due times run from 0.001 s to 100 s and each call repeats after 100 s, so one that
    // fires goes to the back and the load per frame stays even.
    for (int i = 0; i < kPending; ++i)
        calls.add(owner, "bump", [&owner] { owner.bump(); }, (i + 1) * kSpacing,
                  kPending * kSpacing); // repeating: the queue stays 100,000 long
    double now = 0;
    for (auto _ : state) {
        now += 0.1;
        calls.runDue(now);
    }
    // Expect about 100, since each 0.1 s advance passes due times 0.001 s apart.
    state.counters["calls_per_frame"] =
        static_cast<double>(owner.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DelayedCallsFrame);

// Each target checks for its results first: under a name filter some benchmarks do not run, and
// at() would throw.
ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    if (r.count("BM_WorldUpdateDispatch") && r.count("BM_BareVirtualLoop"))
        t.push_back({"core.update_dispatch_ratio",
                     r.at("BM_WorldUpdateDispatch") / r.at("BM_BareVirtualLoop"), 2.0});
    // Results are in nanoseconds, so 50,000 ns reads as 50 us, just within the limit.
    if (r.count("BM_DelayedCallsFrame"))
        t.push_back({"core.delayed_calls_frame_us", r.at("BM_DelayedCallsFrame") / 1000.0, 50});
    return t;
});

} // namespace

ZR_BENCH_MAIN()
