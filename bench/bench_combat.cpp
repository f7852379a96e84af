// Combat: one headless frame of a busy dogfight in the combat test level — its HUD, radio and
// terrain, the input, UI, audio and physics systems of a real run — with more enemy jets,
// launchers firing and live projectiles on top; and how it compares with the physics step it
// contains. Frames last exactly one physics step, so every measured frame holds one step.
//
// Nobody flies the player's jet, which meets the ground some 20 s in; from then on the level
// runs without it (no flak at it, no HUD of a living jet) and a frame costs far less. So every
// benchmark measures a fixed run of frames from the start, all of them before that, whatever
// the speed of the build (a faster one must not be credited with the cheap frames after the
// crash), and runs five times from a fresh level; the targets take the medians.

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "BenchTargets.h"
#include "content/Scenes.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/Weapons.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/MoverBullet.h"
#include "game/combat/WeaponLauncher.h"

namespace {

constexpr int kLaunchers = 12;
constexpr double kStep = 0.02;

// The physics layer, timed from inside the frame.
struct TimedPhysics : eng::PhysicsWorld {
    double ns = 0;
    void fixedStep(eng::World& world, float dt) override {
        const auto t0 = std::chrono::steady_clock::now();
        PhysicsWorld::fixedStep(world, dt);
        ns +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
};

struct Dogfight {
    eng::World world{content::buildScenes()};
    TimedPhysics* physics = nullptr;
    std::deque<eng::Handle<eng::GameObject>> live;
    std::vector<game::WeaponLauncher*> launchers;
    std::size_t projectiles;

    Dogfight(int jets, std::size_t projectileCount) : projectiles(projectileCount) {
        // The systems of a headless run, in their order, with the physics timed.
        world.addSubsystem(std::make_unique<eng::Input>(world));
        world.addSubsystem(std::make_unique<eng::Device>(world, eng::Device::Mode::Headless));
        world.addSubsystem(std::make_unique<eng::UiSystem>());
        physics = &world.addSubsystem(std::make_unique<TimedPhysics>());
        eng::Audio::install(world, {.device = false});
        world.loadSceneNow(*world.scenes().find("combattest"));

        for (int i = 0; i < jets; ++i) {
            auto kind = static_cast<content::JetKind>(i % 3);
            eng::GameObject& jet = world.instantiate(content::enemyJetPrefab(kind));
            jet.transform().setPosition(
                {float(i % 10 - 5) * 60.0f, 500.0f + float(i / 10) * 40, 400});
        }
        // Rounds that live long enough for the scene to keep its count in the air, recycled
        // as in the game.
        const eng::Prefab bullet = content::gunBulletPrefab();
        const eng::Prefab round{"Bullet", [this, bullet](eng::World& w) -> eng::GameObject& {
                                    eng::GameObject& g = bullet.build(w);
                                    g.getComponent<game::MoverBullet>()->Lifetime = 30;
                                    live.push_back(&g);
                                    return g;
                                }};
        // Guns on a ring around the fight, each firing outward from its own spot (rounds of one
        // volley never overlap); a third of them seek targets.
        for (int i = 0; i < kLaunchers; ++i) {
            eng::GameObject& gun = world.createObject("gun");
            const float yaw = float(i) * 30.0f + 15.0f;
            gun.transform().setEulerAngles({0, yaw, 0});
            gun.transform().setPosition(eng::Vec3(0, 520, 0) + gun.transform().forward() * 40.0f);
            auto& l = gun.addComponent<game::WeaponLauncher>();
            l.Missile = round;
            l.InfinityAmmo = true;
            l.FireRate = 0.0f;
            l.Seeker = i % 3 == 0;
            l.TargetTag = {"EnemyJet"};
            launchers.push_back(&l);
        }
        // Each volley fires once per launcher; larger counts fire several volleys a frame.
        const std::size_t perFrame = std::max<std::size_t>(1, projectiles / 400);
        volleys = static_cast<int>(perFrame);
        while (live.size() < projectiles)
            step();
        physics->ns = 0;
    }

    int volleys = 1;

    void step() {
        for (int v = 0; v < volleys; ++v)
            for (auto* l : launchers)
                l->Shoot();
        world.frame(kStep);
        while (live.size() > projectiles) {
            if (auto* g = live.front().get()) world.destroy(*g);
            live.pop_front();
        }
    }
};

// Frames measured per run: the player's jet lives through about 985 frames of the busy fight
// and 1,040 to 1,460 of the bigger ones (after the rounds are in the air).
constexpr int kBusyFrames = 900;
constexpr int kBigFrames = 600;
constexpr int kRuns = 5;

// The physics step's share of a frame, shown next to the frame's time.
void countPhysics(benchmark::State& state, const Dogfight& fight) {
    state.counters["physics_us"] =
        fight.physics->ns / 1000.0 / std::max<double>(1, double(state.iterations()));
}

void BM_CombatFrame(benchmark::State& state) {
    Dogfight fight(8, 400);
    for (auto _ : state)
        fight.step();
    countPhysics(state, fight);
}

void BM_CombatFrame4000(benchmark::State& state) {
    Dogfight fight(40, 4000);
    for (auto _ : state)
        fight.step();
    countPhysics(state, fight);
}

// The same 40 jets with a tenth of the rounds: the cost a round adds is the difference.
void BM_CombatFrame400(benchmark::State& state) {
    Dogfight fight(40, 400);
    for (auto _ : state)
        fight.step();
    countPhysics(state, fight);
}

// The frame with the jets alone, no rounds in the air.
void BM_CombatFrame0(benchmark::State& state) {
    Dogfight fight(40, 0);
    for (auto _ : state)
        fight.step();
    countPhysics(state, fight);
}

void measured(benchmark::internal::Benchmark* b, int frames) {
    b->Iterations(frames)->Repetitions(kRuns)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMicrosecond);
}
void busyRuns(benchmark::internal::Benchmark* b) { measured(b, kBusyFrames); }
void bigRuns(benchmark::internal::Benchmark* b) { measured(b, kBigFrames); }
BENCHMARK(BM_CombatFrame)->Apply(busyRuns);
BENCHMARK(BM_CombatFrame4000)->Apply(bigRuns);
BENCHMARK(BM_CombatFrame400)->Apply(bigRuns);
BENCHMARK(BM_CombatFrame0)->Apply(bigRuns);

ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    if (r.count("BM_CombatFrame") && r.count("BM_CombatFrame.physics_us")) {
        const double frameUs = r.at("BM_CombatFrame") / 1000.0;
        t.push_back({"combat.frame_us", frameUs, 1000});
        t.push_back({"combat.frame_vs_physics_ratio", frameUs / r.at("BM_CombatFrame.physics_us"),
                     2.0});
    }
    if (r.count("BM_CombatFrame4000"))
        t.push_back({"combat.frame_4000_us", r.at("BM_CombatFrame4000") / 1000.0, 2000});
    if (r.count("BM_CombatFrame4000") && r.count("BM_CombatFrame400") &&
        r.count("BM_CombatFrame0")) {
        const double base = r.at("BM_CombatFrame0");
        const double at4000 = (r.at("BM_CombatFrame4000") - base) / 4000.0;
        const double at400 = (r.at("BM_CombatFrame400") - base) / 400.0;
        t.push_back({"combat.per_projectile_growth", at4000 / at400, 1.2});
    }
    return t;
});

} // namespace

ZR_BENCH_MAIN()
