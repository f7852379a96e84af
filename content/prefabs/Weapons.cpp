#include "content/prefabs/Weapons.h"

#include "content/meshes/MeshBuilder.h"
#include "content/prefabs/Radio.h"
#include "content/sounds/SoundKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Damage.h"
#include "game/combat/Explosion.h"
#include "game/combat/ExplosionObject.h"
#include "game/combat/HittexOn.h"
#include "game/combat/MoverBullet.h"
#include "game/combat/MoverMissile.h"

namespace content {

namespace {

// Projectiles are flown by their movers, never by gravity.
eng::RigidBody& flyingBody(eng::GameObject& g, float mass) {
    auto& body = g.addComponent<eng::RigidBody>();
    body.mass = mass;
    body.useGravity = false;
    body.drag = 0;
    return body;
}

eng::MeshPtr missileMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("missile");
        const eng::Color body = rgb(220, 222, 226);
        b.cylinder({0, 0, -1.4f}, {0, 0, 2.4f}, 0.12f, 0.12f, 10, body);
        b.cylinder({0, 0, 1.0f}, {0, 0, 0.45f}, 0.12f, 0.0f, 10, rgb(60, 62, 66));
        for (float a : {0.0f, 90.0f})
            b.box({0, 0, -1.2f}, {0.35f, 0.02f, 0.18f}, body,
                  eng::math::euler({0, 0, a}));
        return b.share();
    }();
    return mesh;
}

eng::MeshPtr debrisMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("debris");
        b.box({0, 0, 0}, {0.25f, 0.08f, 0.18f}, rgb(48, 46, 44));
        return b.share();
    }();
    return mesh;
}

constexpr int kRoundsLayer = 8;  // gun rounds: they never hit one another
constexpr int kMissileLayer = 9; // missiles: the gun's rounds pass through them

// Projectiles of the jet's own weapons never meet: its gun cannot shoot down its missiles.
void keepShotsApart(eng::World& w) {
    if (auto* physics = eng::PhysicsWorld::of(w)) {
        physics->setLayerCollision(kRoundsLayer, kRoundsLayer, false);
        physics->setLayerCollision(kRoundsLayer, kMissileLayer, false);
    }
}

// A projectile's object: its tag and layer, a flying body and a ball collider. A player's shot
// hears its contact before its damage part sets it off and it is gone, so it can tell the HUD
// whether it struck an enemy jet.
eng::GameObject& projectile(eng::World& w, const char* name, const char* tag, int layer,
                            float mass, float radius, bool playerShot) {
    eng::GameObject& g = w.createObject(name);
    g.setTag(tag);
    g.layer = layer;
    keepShotsApart(w);
    flyingBody(g, mass);
    g.addComponent<eng::SphereCollider>().radius = radius;
    if (playerShot) {
        auto& feedback = g.addComponent<game::HittexOn>();
        feedback.hit = hitPicture();
        feedback.mis = missPicture();
    }
    return g;
}

eng::GameObject& buildBullet(eng::World& w, bool playerShot) {
    eng::BuildScope scope(w);
    // Rounds share a layer: a stream of them would otherwise be swept against itself.
    eng::GameObject& g = projectile(w, "Bullet", "Bullet", kRoundsLayer, 0.05f, 0.3f, playerShot);
    auto& mover = g.addComponent<game::MoverBullet>();
    mover.Lifetime = 2;
    mover.Speed = mover.SpeedMax = 600;
    static_cast<game::DamageBase&>(g.addComponent<game::Damage>()).Damage = 10;
    auto& tracer = g.addComponent<eng::TrailRenderer>();
    tracer.time = 0.06f;
    tracer.startWidth = 0.25f;
    tracer.endWidth = 0.05f;
    tracer.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    tracer.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
    tracer.blend = eng::BlendMode::Additive;
    return g;
}

eng::GameObject& buildMissile(eng::World& w, bool playerShot) {
    eng::BuildScope scope(w);
    eng::GameObject& g = projectile(w, "Missile", "missile", kMissileLayer, 80, 0.5f, playerShot);
    auto& renderer = g.addComponent<eng::MeshRenderer>();
    renderer.mesh = missileMesh();
    auto& mover = g.addComponent<game::MoverMissile>();
    // The mover scales its speed by the physics step: 15000 flies at 300 m/s.
    mover.Speed = 12000;
    mover.SpeedMax = 15000;
    mover.SpeedMult = 6000;
    mover.Noise = eng::Vec3(1.5f);
    mover.Damping = 3;
    mover.LifeTime = 6;
    auto& dmg = g.addComponent<game::Damage>();
    static_cast<game::DamageBase&>(dmg).Damage = 60;
    dmg.Explosive = true;
    dmg.ExplosionRadius = 20;
    dmg.ExplosionForce = 1000;
    dmg.Effect = explosionPrefab();
    dmg.LifeTimeEffect = 3;
    auto& smoke = g.addComponent<eng::TrailRenderer>();
    smoke.time = 1.5f;
    smoke.minVertexDistance = 1.0f;
    smoke.startWidth = 0.6f;
    smoke.endWidth = 3.0f;
    smoke.startColor = {0.9f, 0.9f, 0.9f, 0.7f};
    smoke.endColor = {0.6f, 0.6f, 0.6f, 0.0f};
    return g;
}

eng::GameObject& buildExplosion(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = w.createObject("Explosion");
    g.setTag("Particle");
    burst(g, 40, 18, 4, {1.0f, 0.6f, 0.15f, 1.0f}, 0.8f).blend = eng::BlendMode::Additive;
    eng::GameObject& smoke = w.createObject("Smoke", &g.transform());
    smoke.setTag("Particle");
    burst(smoke, 25, 6, 6, {0.25f, 0.24f, 0.23f, 0.8f}, 2.5f).blend = eng::BlendMode::Alpha;
    auto& blast = g.addComponent<game::Explosion>();
    blast.Force = 800;
    blast.Radius = 15;
    blast.Sounds = {soundKit().explosion};
    auto& debris = g.addComponent<game::ExplosionObject>();
    debris.Debris = debrisPrefab();
    debris.Num = 8;
    debris.Scale = 4;
    debris.RandomScale = true;
    debris.Force = {400, 600, 400};
    debris.LifeTimeObject = 3;
    return g;
}

eng::GameObject& buildDebris(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = w.createObject("Debris");
    g.setTag("Particle");
    auto& body = g.addComponent<eng::RigidBody>();
    body.mass = 2;
    g.addComponent<eng::BoxCollider>().size = {0.5f, 0.16f, 0.36f};
    g.addComponent<eng::MeshRenderer>().mesh = debrisMesh();
    return g;
}

eng::GameObject& buildMuzzleFlash(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = w.createObject("MuzzleFlash");
    g.setTag("Particle");
    burst(g, 6, 4, 0.8f, {1.0f, 0.8f, 0.4f, 1.0f}, 0.08f).blend = eng::BlendMode::Additive;
    return g;
}

} // namespace

eng::ParticleSystem& burst(eng::GameObject& g, int count, float speed, float size,
                           const eng::Color& colour, float life) {
    auto& p = g.addComponent<eng::ParticleSystem>();
    p.looping = false;
    p.duration = life;
    p.startLifetime = life;
    p.startSpeed = speed;
    p.startSize = size;
    p.startColor = colour;
    p.emission.rateOverTime = 0;
    p.emission.bursts = {{0.0f, count}};
    p.shape.type = eng::ParticleShape::Sphere;
    p.shape.radius = 1;
    p.colorOverLifetime.enabled = true;
    p.sizeOverLifetime.enabled = true;
    p.sizeOverLifetime.start = 0.6f;
    p.sizeOverLifetime.end = 1.6f;
    return p;
}

eng::Prefab gunBulletPrefab(bool playerShot) {
    return {"Bullet", [playerShot](eng::World& w) -> eng::GameObject& { return buildBullet(w, playerShot); }};
}
eng::Prefab missilePrefab(bool playerShot) {
    return {"Missile", [playerShot](eng::World& w) -> eng::GameObject& { return buildMissile(w, playerShot); }};
}
eng::Prefab explosionPrefab() { return {"Explosion", buildExplosion}; }
eng::Prefab debrisPrefab() { return {"Debris", buildDebris}; }
eng::Prefab muzzleFlashPrefab() { return {"MuzzleFlash", buildMuzzleFlash}; }

} // namespace content
