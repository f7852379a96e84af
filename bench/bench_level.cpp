// A level: one headless frame of "Scene5d" with its five raiders circling the base and the
// player's jet up among them, as the game runs it (the engine systems, the level HUD, the
// radio, the countdown). The take-off driver flies the jet so nothing is shot down and all
// five stay in the fight.

#include <memory>

#include "BenchTargets.h"
#include "app/Systems.h"
#include "content/Scenes.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct LevelRun {
    eng::World world{content::buildScenes(), seeded()};

    static eng::WorldOptions seeded() {
        eng::WorldOptions o;
        o.seed = 1;
        return o;
    }

    LevelRun() {
        app::installEngineSystems(world, nullptr);
        world.loadSceneNow(*world.scenes().find("Scene5d"));
        content::startAutopilot(world, "takeoff");
        world.run(static_cast<int>(25 / kFrame), kFrame); // off the runway and up to them
    }
};

double g_enemies = 0;

void BM_LevelFrame(benchmark::State& state) {
    LevelRun level;
    for (auto _ : state) level.world.frame(kFrame);
    g_enemies = static_cast<double>(level.world.findGameObjectsWithTag("EnemyJet").size());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    if (!r.count("BM_LevelFrame")) return t;
    t.push_back({"level.frame_us", r.at("BM_LevelFrame") / 1000.0, 1500});
    // Every raider was still flying when the frames were measured.
    t.push_back({"level.enemies_in_the_fight", g_enemies, 5, true});
    return t;
});

} // namespace

ZR_BENCH_MAIN()
