// Physics: what our layer (pose sync, contact tracking and events) costs on top of Bullet.
// Both sides simulate the same 500 balls rolling down the same bumpy height-field slope, with
// the same shapes, broadphase, friction and step, from the same start, for the same number of
// steps, so they see the same contacts.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BenchTargets.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 500;
// 129 samples bound 128 cells, which at kCell = 2 makes a field 256 units long on each side.
constexpr int kGrid = 129; // samples per side
constexpr float kCell = 2.0f;
constexpr float kRadius = 0.5f;
constexpr float kStep = 0.02f;
constexpr int kWarmUp = 25; // every ball has landed
constexpr int kMeasured = 300;

// Stored row by row with x running fastest, so sample (x, z) is at z * kGrid + x. The ground drops
// 0.25 per row, with bumps of at most 1 either way.
std::vector<float> terrainHeights() {
    std::vector<float> h;
    for (int z = 0; z < kGrid; ++z)
        for (int x = 0; x < kGrid; ++x)
            h.push_back(-0.25f * float(z) + std::sin(float(x) * 0.4f) * std::cos(float(z) * 0.3f));
    return h;
}

eng::Vec3 ballStart(int i) {
    const float x = 60.0f + float(i % 25) * 4.0f;
    const float z = 150.0f + float(i / 25) * 4.0f;
    return {x, -0.25f * z / kCell + 2.5f, z};
}

// Our layer, driven the way the World drives it.
struct LayerScene {
    eng::World world;
    // Initialised from world, so it must stay declared after it.
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    int contactEvents = 0;

    struct Counter : eng::Behaviour {
        int* count = nullptr;
        void onCollisionEnter(const eng::Collision&) override { ++*count; }
    };

    // Every Counter keeps a pointer to contactEvents, so the scene must stay where it was built.
    LayerScene() {
        eng::GameObject& land = world.createObject("land");
        auto& hf = land.addComponent<eng::HeightFieldCollider>();
        hf.width = hf.depth = kGrid;
        hf.cellSize = kCell;
        hf.heights = terrainHeights();
        for (int i = 0; i < kBodies; ++i) {
            eng::GameObject& g = world.createObject("ball");
            g.transform().setPosition(ballStart(i));
            g.addComponent<eng::SphereCollider>().radius = kRadius;
            auto& rb = g.addComponent<eng::RigidBody>();
            // Matches the bare bodies, which keep Bullet's default of no angular damping.
            rb.angularDrag = 0;
            g.addComponent<Counter>().count = &contactEvents;
        }
        for (int i = 0; i < kWarmUp; ++i) physics.fixedStep(world, kStep);
    }
};

// The same scene straight on Bullet.
struct BareScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // The terrain shape reads these samples in place, so the vector must not be resized or freed
    // while the shape is in use.
    std::vector<float> heights = terrainHeights();
    std::unique_ptr<btHeightfieldTerrainShape> terrain;
    std::unique_ptr<btRigidBody> ground;
    btSphereShape ball{kRadius};
    std::vector<std::unique_ptr<btRigidBody>> balls;

    BareScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        terrain = std::make_unique<btHeightfieldTerrainShape>(kGrid, kGrid, heights.data(), *lo,
                                                              *hi, 1, true);
        terrain->setLocalScaling(btVector3(kCell, 1, kCell));
        // Bullet centres a height field on its own origin, in height as well. Moving it by mid =
        // 128 * 0.5 * 2 = 128 in x and z, and by the middle of the height range in y, puts sample
        // (0, 0) at the world's origin and each height at its true value, where ballStart()
        // expects it.
        const float mid = float(kGrid - 1) * 0.5f * kCell;
        // Zero mass makes the ground static.
        btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, terrain.get());
        gi.m_startWorldTransform.setOrigin(btVector3(mid, (*lo + *hi) * 0.5f, mid));
        gi.m_friction = 0.6f;
        ground = std::make_unique<btRigidBody>(gi);
        world.addRigidBody(ground.get(), btBroadphaseProxy::StaticFilter,
                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        btVector3 inertia;
        ball.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBodies; ++i) {
            btRigidBody::btRigidBodyConstructionInfo bi(1, nullptr, &ball, inertia);
            const eng::Vec3 p = ballStart(i);
            bi.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            bi.m_friction = 0.6f;
            auto b = std::make_unique<btRigidBody>(bi);
            // Continuous collision starts once a ball moves more than 0.5 units in a step, which
            // is 25 units a second at 0.02 s.
            b->setCcdMotionThreshold(kRadius);
            b->setCcdSweptSphereRadius(kRadius * 0.5f);
            world.addRigidBody(b.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
            balls.push_back(std::move(b));
        }
        // With zero substeps Bullet advances by exactly the time given, in one step, so a call
        // here equals one fixedStep() of the layer.
        for (int i = 0; i < kWarmUp; ++i) world.stepSimulation(kStep, 0, kStep);
    }
    // Counts touching pairs. A manifold can exist for a pair that is merely close, so those
    // without contact points are left out.
    int contacts() const {
        int n = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            n += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
        return n;
    }
};


void BM_PhysicsLayerStep(benchmark::State& state) {
    LayerScene scene;
    for (auto _ : state) scene.physics.fixedStep(scene.world, kStep);
    // Includes the events of the warm-up, when the balls first land.
    state.counters["enter_events"] = scene.contactEvents;
}
// The fixed count makes both sides time the same stretch of motion, the 300 steps after the 25 of
// warm-up. It also becomes part of the benchmark's name.
BENCHMARK(BM_PhysicsLayerStep)->Iterations(kMeasured)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.world.stepSimulation(kStep, 0, kStep);
    state.counters["touching_pairs"] = scene.contacts();
}
BENCHMARK(BM_BareBulletStep)->Iterations(kMeasured)->Unit(benchmark::kMicrosecond);

ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    // These names carry the iteration count, so a change to kMeasured must be made here too, or
    // the target is silently left out.
    if (r.count("BM_PhysicsLayerStep/iterations:300") && r.count("BM_BareBulletStep/iterations:300"))
        t.push_back({"physics.layer_vs_bullet_ratio",
                     r.at("BM_PhysicsLayerStep/iterations:300") /
                         r.at("BM_BareBulletStep/iterations:300"),
                     1.3});
    return t;
});

} // namespace

ZR_BENCH_MAIN()
