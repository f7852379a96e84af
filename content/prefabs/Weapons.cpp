/*
 * Turns small specs into projectiles and effects, each exposed as a prefab that pairs a name with
 * a builder function. Rounds and missiles share one path: projectile() makes the tagged, layered
 * body, and the builder then adds the mover, the damage and the trail. Damage parts and bombs hold
 * further prefabs, so a missile leads to an explosion and an explosion to debris. The visual
 * effects all go through burst(), which makes a one-shot particle system. Collision rules between
 * the two projectile layers belong to the physics world, not to single shots.
 */
#include "content/prefabs/Weapons.h"

#include "content/meshes/DefenceMeshes.h"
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
#include "game/combat/Bullet.h"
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

// The mesh is built on the first call and kept in a static, so all missiles share it and must not
// alter it.
eng::MeshPtr missileMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("missile");
        const eng::Color body = rgb(220, 222, 226);
        // The second vector is a length, not an end point: the body runs from -1.4 to 1.0, exactly
        // where the nose cone starts before it tapers to nothing at 1.45.
        b.cylinder({0, 0, -1.4f}, {0, 0, 2.4f}, 0.12f, 0.12f, 10, body);
        b.cylinder({0, 0, 1.0f}, {0, 0, 0.45f}, 0.12f, 0.0f, 10, rgb(60, 62, 66));
        // Two flat plates crossed at 0 and 90 degrees make the four tail fins.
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
    // The rule is set on the whole world, so repeating it for each new projectile changes nothing
    // further. A world without physics is skipped. Missiles may still meet other missiles, as that
    // pair is left alone.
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
        // This part goes on before the caller adds its Damage, which gives it the earlier place
        // among the object's components. Adding damage inside this function first would reverse
        // that order.
        auto& feedback = g.addComponent<game::HittexOn>();
        feedback.hit = hitPicture();
        feedback.mis = missPicture();
    }
    return g;
}

eng::GameObject& buildRound(eng::World& w, const RoundSpec& spec) {
    eng::BuildScope scope(w);
    // Rounds share a layer: a stream of them would otherwise be swept against itself.
    eng::GameObject& g = projectile(w, "Bullet", "Bullet", kRoundsLayer, 0.05f, 0.3f, spec.playerShot);
    g.getComponent<eng::RigidBody>()->projectile = true;
    auto& mover = g.addComponent<game::MoverBullet>();
    // The mover takes whole seconds, so a fraction is cut off: 2.7 becomes 2, and anything below 1
    // becomes 0. The flak timing below uses the uncut value.
    mover.Lifetime = static_cast<int>(spec.lifetime);
    mover.Speed = mover.SpeedMax = spec.speed;
    auto& damage = g.addComponent<game::Damage>();
    // Inside game::Damage the name Damage means the class itself and hides the inherited field, so
    // the field is reached through the base class.
    static_cast<game::DamageBase&>(damage).Damage = spec.damage;
    if (spec.flak) {
        // Flak gets a time limit shorter than its flight: a lifetime of 2 s gives 1.6 s. Other
        // rounds keep the component's default timing.
        damage.TimeActive = spec.lifetime * 0.8f;
        damage.RandomTimeActive = true;
        damage.Effect = flakBurstPrefab();
        damage.LifeTimeEffect = 2.5f;
    }
    auto& tracer = g.addComponent<eng::TrailRenderer>();
    tracer.time = spec.tracerTime;
    tracer.startWidth = spec.tracerWidth;
    // The streak narrows to a fifth of its width, so 0.25 ends at 0.05, while its colour fades to
    // fully transparent.
    tracer.endWidth = spec.tracerWidth * 0.2f;
    tracer.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    tracer.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
    tracer.blend = eng::BlendMode::Additive;
    return g;
}

eng::GameObject& buildMissile(eng::World& w, const MissileSpec& spec) {
    eng::BuildScope scope(w);
    eng::GameObject& g = projectile(w, "Missile", spec.tag.c_str(), kMissileLayer, 80, 0.5f, spec.playerShot);
    auto& renderer = g.addComponent<eng::MeshRenderer>();
    renderer.mesh = missileMesh();
    auto& mover = g.addComponent<game::MoverMissile>();
    // The mover scales its speed by the physics step: 15000 flies at 300 m/s.
    mover.Speed = 12000;
    // By the same ratio of 50 to 1, the launch value of 12000 is 240 m/s, which leaves the missile
    // 60 m/s to gain.
    mover.SpeedMax = 15000;
    mover.SpeedMult = 6000;
    mover.Noise = eng::Vec3(1.5f);
    mover.Damping = spec.damping;
    mover.LifeTime = 6;
    // With no tag to seek, Seeker and TargetTag keep the mover's own defaults.
    if (!spec.seeks.empty()) {
        mover.Seeker = true;
        mover.TargetTag = {spec.seeks};
    }
    auto& dmg = g.addComponent<game::Damage>();
    static_cast<game::DamageBase&>(dmg).Damage = spec.damage;
    dmg.Explosive = true;
    dmg.ExplosionRadius = spec.radius;
    dmg.ExplosionForce = 1000;
    // The fireball carries an Explosion of its own with force 800 and radius 15. Those numbers are
    // separate from the blast radius and force set here, so tuning a MissileSpec does not change
    // them.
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

// Bombs fall under gravity from the push their rack gives them; a bomb that lands bursts into
// a small blast and wrecks the crates it falls on.
eng::GameObject& buildBomb(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = w.createObject("Bomb");
    g.setTag("Bullet");
    // Sharing the missile layer lets gun rounds pass through falling bombs too.
    g.layer = kMissileLayer;
    keepShotsApart(w);
    // The body is set up by hand because flyingBody() would switch gravity off.
    auto& body = g.addComponent<eng::RigidBody>();
    body.mass = 250;
    body.drag = 0.05f;
    g.addComponent<eng::SphereCollider>().radius = 0.4f;
    g.addComponent<eng::MeshRenderer>().mesh = bombMesh();
    g.addComponent<game::Bullet>().miniExplosion = miniExplosionPrefab();
    return g;
}

// A bright additive flash with a puff of smoke after it, on a new object tagged "Particle".
struct Puff {
    // The field order matters, since the builders fill this with plain braces: {24, 12, 3, colour,
    // 0.6f} means 24 particles at speed 12 and size 3, living 0.6 s.
    int count;
    float speed, size;
    eng::Color colour;
    float life;
};
// Built inside the caller's build scope.
eng::GameObject& fireAndSmoke(eng::World& w, const char* name, const Puff& fire, const Puff& smoke) {
    eng::GameObject& g = w.createObject(name);
    g.setTag("Particle");
    burst(g, fire.count, fire.speed, fire.size, fire.colour, fire.life).blend = eng::BlendMode::Additive;
    // Smoke needs its own object because it blends differently from the flash. As a child it
    // follows the flash, so callers handle one object.
    eng::GameObject& s = w.createObject("Smoke", &g.transform());
    s.setTag("Particle");
    burst(s, smoke.count, smoke.speed, smoke.size, smoke.colour, smoke.life).blend = eng::BlendMode::Alpha;
    return g;
}

eng::GameObject& buildMiniExplosion(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = fireAndSmoke(w, "Mini Explosion", {24, 12, 3, {1.0f, 0.65f, 0.2f, 1.0f}, 0.6f},
                                      {12, 4, 5, {0.3f, 0.28f, 0.25f, 0.8f}, 0.9f});
    auto& blast = g.addComponent<game::Explosion>();
    blast.Force = 500;
    blast.Radius = 10;
    blast.Sounds = {soundKit().explosion};
    return g;
}

eng::GameObject& buildFlakBurst(eng::World& w) {
    eng::BuildScope scope(w);
    // No Explosion is added here, so this burst is only a picture; the harm comes from the round's
    // Damage.
    return fireAndSmoke(w, "Flak", {6, 6, 3, {1.0f, 0.7f, 0.3f, 1.0f}, 0.25f},
                        {10, 3, 6, {0.16f, 0.15f, 0.15f, 0.85f}, 2.2f});
}

eng::GameObject& buildExplosion(eng::World& w) {
    eng::BuildScope scope(w);
    eng::GameObject& g = fireAndSmoke(w, "Explosion", {40, 18, 4, {1.0f, 0.6f, 0.15f, 1.0f}, 0.8f},
                                      {25, 6, 6, {0.25f, 0.24f, 0.23f, 0.8f}, 2.5f});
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
    // The collider's size is twice the numbers debrisMesh() gives its box, 0.25 against 0.5 and so
    // on. Resize both together.
    g.addComponent<eng::BoxCollider>().size = {0.5f, 0.16f, 0.36f};
    g.addComponent<eng::MeshRenderer>().mesh = debrisMesh();
    return g;
}

eng::GameObject& buildMuzzleFlash(eng::World& w, float size) {
    eng::BuildScope scope(w);
    eng::GameObject& g = w.createObject("MuzzleFlash");
    g.setTag("Particle");
    // Speed grows with size to keep the flash in proportion: the default 0.8 gives speed 4, and
    // 1.6 gives 8.
    burst(g, 6, 4 * size / 0.8f, size, {1.0f, 0.8f, 0.4f, 1.0f}, 0.08f).blend = eng::BlendMode::Additive;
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
    // Steady emission is off, so all the particles come from the single burst at time zero, and
    // without looping it fires once.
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

eng::Prefab gunBulletPrefab(bool playerShot) { return roundPrefab(RoundSpec{.playerShot = playerShot}); }
// Rounds are fired by the thousand: spent ones are recycled.
eng::Prefab roundPrefab(const RoundSpec& spec) {
    // The spec is captured by value because the builder runs after the caller's reference may be
    // gone. Recycled rounds therefore all come from the same settings.
    return eng::pooled(
        {"Bullet", [spec](eng::World& w) -> eng::GameObject& { return buildRound(w, spec); }});
}
eng::Prefab missilePrefab(bool playerShot) { return missilePrefab(MissileSpec{.playerShot = playerShot}); }
eng::Prefab missilePrefab(const MissileSpec& spec) {
    // This also keeps its own copy of the spec, but unlike rounds it is not wrapped in a pool.
    return {"Missile", [spec](eng::World& w) -> eng::GameObject& { return buildMissile(w, spec); }};
}
eng::Prefab flakBurstPrefab() { return {"Flak", buildFlakBurst}; }
eng::Prefab bombPrefab() { return {"Bomb", buildBomb}; }
eng::Prefab miniExplosionPrefab() { return {"Mini Explosion", buildMiniExplosion}; }
eng::Prefab explosionPrefab() { return {"Explosion", buildExplosion}; }
eng::Prefab debrisPrefab() { return {"Debris", buildDebris}; }
eng::Prefab muzzleFlashPrefab(float size) {
    return {"MuzzleFlash", [size](eng::World& w) -> eng::GameObject& { return buildMuzzleFlash(w, size); }};
}

} // namespace content
