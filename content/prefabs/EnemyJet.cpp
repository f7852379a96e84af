#include "content/prefabs/EnemyJet.h"

#include "content/prefabs/JetRoll.h"

#include <memory>

#include "content/prefabs/DamageSmoke.h"
#include "content/prefabs/Flares.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/JetModel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Motion.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/EnemyJetAI.h"
#include "game/combat/FlightSystem.h"

namespace content {

namespace {

using eng::Vec3;

} // namespace

// A short orange fireball and dark smoke puff, left behind where the jet dies.
eng::Prefab enemyJetDeathEffect() {
    return {"Enemy Jet Explosion", [](eng::World& world) -> eng::GameObject& {
                eng::GameObject& fx = world.createObject("Enemy Jet Explosion");
                auto& fire = fx.addComponent<eng::ParticleSystem>();
                fire.duration = 0.4f;
                fire.looping = false;
                fire.startLifetime = 1.2f;
                fire.startSpeed = 18;
                fire.startSize = 9;
                fire.startColor = {1.0f, 0.55f, 0.15f, 1.0f};
                fire.emission.rateOverTime = 0;
                fire.emission.bursts = {{0.0f, 60}};
                fire.shape.type = eng::ParticleShape::Sphere;
                fire.shape.radius = 3;
                fire.simulationSpace = eng::SimulationSpace::World;
                fire.sizeOverLifetime.enabled = true;
                fire.sizeOverLifetime.start = 0.6f;
                fire.sizeOverLifetime.end = 2.0f;
                fire.colorOverLifetime.enabled = true;
                world.destroy(fx, 3.0f);
                return fx;
            }};
}

namespace {

// The jinking box in the carrier's space: wide sideways, and kept well above the carrier's
// floor so a level that flies carriers at 40 or more never puts a jet into the ground.
void setUpJinking(game::EnemyJetAI& ai) {
    ai.LowerX = -60;
    ai.UpperX = 60;
    ai.LowerY = -15;
    ai.UpperY = 25;
    ai.FixedTime = 2.5f;
    ai.RandomTime = 1.5f;
}

void foldGear(eng::GameObject& model) {
    for (const char* leg : {"Gear_Front", "Gear_L", "Gear_R"})
        if (eng::Transform* t = findPart(model.transform(), leg)) t->gameObject().setActive(false);
}

} // namespace

eng::GameObject& buildEnemyJetModel(eng::World& world, JetKind kind, eng::Transform& parent) {
    eng::GameObject& model = buildEnemyJet(world, kind);
    model.transform().setParent(&parent, false);
    foldGear(model);
    model.addComponent<eng::Animator>().controller = jetRollController(1.0f);
    return model;
}

EnemyJet buildEnemyJetCarrier(eng::World& world, JetKind kind, eng::GameObject* player) {
    EnemyJet e;
    e.carrier = &world.createObject("Enemy Carrier");
    auto& body = e.carrier->addComponent<eng::RigidBody>();
    body.useGravity = false; // the flight model holds it up
    body.mass = 12000;
    body.angularDrag = 1;
    // The simulation only moves bodies with a solid shape: a small core at the carrier's centre
    // gives it one. Tagged as an effect, projectiles pass it by and go for the jet's hull.
    eng::GameObject& coreObject = world.createObject("Carrier Core", &e.carrier->transform());
    coreObject.setTag("Particle");
    auto& core = coreObject.addComponent<eng::SphereCollider>();
    core.radius = 0.25f;
    e.flight = &e.carrier->addComponent<game::FlightSystem>();
    e.distance = &e.carrier->addComponent<game::DistanceManager>();
    e.distance->player = player;

    e.jet = &world.createObject("Enemy Jet", &e.carrier->transform());
    e.jet->setTag("EnemyJet");
    // Its own kinematic body lets the hull collider follow the jinking instead of being
    // welded into the carrier's body.
    auto& hullBody = e.jet->addComponent<eng::RigidBody>();
    hullBody.isKinematic = true;
    hullBody.useGravity = false;
    auto& hull = e.jet->addComponent<eng::BoxCollider>();
    hull.size = {9.0f, 2.6f, 14.0f};
    hull.center = {0, 0.4f, 0};
    // The jet jinks through the carrier's centre; it must never shove its own carrier.
    if (eng::PhysicsWorld* physics = eng::PhysicsWorld::of(world))
        physics->ignoreCollision(core, hull);
    e.damage = &e.jet->addComponent<game::DamageManager>();
    e.damage->Effect = enemyJetDeathEffect();

    e.model = &buildEnemyJetModel(world, kind, e.jet->transform());
    addDamageSmoke(world, *e.jet, e.jet->transform());

    addFlares(world, *e.jet);
    e.ai = &e.jet->addComponent<game::EnemyJetAI>();
    e.ai->jet = e.model->getComponent<eng::Animator>();
    setUpJinking(*e.ai);
    return e;
}

eng::Prefab enemyJetPrefab(JetKind kind) {
    return {"Enemy Jet", [kind](eng::World& world) -> eng::GameObject& {
                eng::BuildScope scope(world);
                return *buildEnemyJetCarrier(world, kind, world.findWithTag("Player")).carrier;
            }};
}

} // namespace content
