// Combat: one headless frame of a busy dogfight — 8 enemy jets, 12 launchers firing, 400 live
// projectiles — and how it compares with the physics step it contains. Frames last exactly
// one physics step, so every measured frame holds one step.

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "BenchTargets.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/Weapons.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/MoverBullet.h"
#include "game/combat/WeaponLauncher.h"

namespace {

constexpr int kJets = 8;
constexpr int kLaunchers = 12;
constexpr std::size_t kProjectiles = 400;
constexpr double kStep = 0.02;

// The physics layer, timed from inside the frame.
struct TimedPhysics : eng::PhysicsWorld {
    double ns = 0;
    void fixedStep(eng::World& world, float dt) override {
        const auto t0 = std::chrono::steady_clock::now();
        PhysicsWorld::fixedStep(world, dt);
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0)
                  .count();
    }
};

struct Dogfight {
    eng::World world;
    TimedPhysics& physics = world.addSubsystem(std::make_unique<TimedPhysics>());
    std::deque<eng::Handle<eng::GameObject>> live;
    std::vector<game::WeaponLauncher*> launchers;

    Dogfight() {
        eng::GameObject& player = world.createObject("player");
        player.setTag("Player");
        player.transform().setPosition({0, 500, -300});
        player.addComponent<eng::RigidBody>().isKinematic = true;
        for (int i = 0; i < kJets; ++i) {
            auto kind = static_cast<content::JetKind>(i % 3);
            eng::GameObject& jet = world.instantiate(content::enemyJetPrefab(kind));
            jet.transform().setPosition({float(i - 4) * 60.0f, 500, 400});
        }
        // Rounds that live long enough for the scene to keep 400 in the air.
        const eng::Prefab round{"Bullet", [this](eng::World& w) -> eng::GameObject& {
                                    eng::GameObject& g = content::gunBulletPrefab().build(w);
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
        while (live.size() < kProjectiles) step();
        physics.ns = 0;
    }

    void step() {
        for (auto* l : launchers) l->Shoot();
        world.frame(kStep);
        while (live.size() > kProjectiles) {
            if (auto* g = live.front().get()) world.destroy(*g);
            live.pop_front();
        }
    }
};

double g_physicsNs = 0;
double g_frames = 0;

void BM_CombatFrame(benchmark::State& state) {
    Dogfight fight;
    for (auto _ : state) fight.step();
    g_physicsNs = fight.physics.ns;
    g_frames = static_cast<double>(state.iterations());
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    if (!r.count("BM_CombatFrame") || g_frames <= 0) return t;
    const double frameNs = r.at("BM_CombatFrame");
    t.push_back({"combat.frame_us", frameNs / 1000.0, 1000});
    t.push_back({"combat.frame_vs_physics_ratio", frameNs / (g_physicsNs / g_frames), 2.0});
    return t;
});

} // namespace

ZR_BENCH_MAIN()
