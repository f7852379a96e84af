/*
 * Assembles an enemy jet from a physics body, a model with its effects, two weapon mounts and the
 * flight and pilot components. The root is placed and turned first, because the flight system's
 * starting rotation and first target point are read back from its transform. Both weapons and the
 * pilot get the tag "Player" as their target. The returned struct holds plain pointers to objects
 * made in the world, so it does not keep the jet alive.
 */
#include "content/prefabs/AIJet.h"

#include "content/prefabs/DamageSmoke.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/Exhaust.h"
#include "content/prefabs/Flares.h"
#include "content/prefabs/JetModel.h"
#include "content/prefabs/Weapons.h"
#include "content/sounds/SoundKit.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/AIController.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponLauncher.h"

namespace content {

namespace {

// Hangs a launcher on a child object of its own, so `at` is in the jet's local space and the mount
// moves and turns with the jet.
game::WeaponLauncher& mount(eng::World& world, eng::GameObject& jet, const char* name,
                            const eng::Vec3& at) {
    eng::GameObject& g = world.createObject(name, &jet.transform());
    g.transform().setLocalPosition(at);
    auto& l = g.addComponent<game::WeaponLauncher>();
    l.TargetTag = {"Player"};
    l.ShowHUD = false;
    return l;
}

game::WeaponLauncher& addGun(eng::World& world, eng::GameObject& jet, const AIJetOptions& o) {
    // The hull box is 14 long and centred on z, so its front face is at 7; the gun sits 1.5 ahead
    // of it.
    game::WeaponLauncher& gun = mount(world, jet, "Gun", {0, 0.2f, 8.5f});
    gun.WeaponName = "Cannon";
    gun.Missile = roundPrefab({.damage = o.roundDamage, .speed = 650, .lifetime = 2});
    gun.FireRate = 0.05f;
    gun.Spread = 0.8f;
    gun.Ammo = gun.AmmoMax = 40;
    gun.ReloadTime = 2.5f;
    gun.Muzzle = muzzleFlashPrefab();
    gun.MuzzleLifeTime = 0.1f;
    gun.SoundGun = {soundKit().gunShot};
    return gun;
}

game::WeaponLauncher& addMissiles(eng::World& world, eng::GameObject& jet, const AIJetOptions& o) {
    // The hull box reaches down to 0.4 - 1.3 = -0.9, so a rail at -1 hangs just below it.
    game::WeaponLauncher& rail = mount(world, jet, "Missile Rail", {0, -1.0f, 2.0f});
    rail.WeaponName = "Seeker missiles";
    rail.Missile = missilePrefab({o.missileDamage, 12, 2.0f, "Player", "EnemyMissile"});
    rail.Seeker = true;
    rail.DistanceLock = 900;
    rail.AimDirection = 0.92f;
    rail.TimeToLock = 2.0f;
    rail.FireRate = 2.0f;
    rail.Spread = 0;
    rail.Ammo = rail.AmmoMax = o.missiles;
    rail.FiniteAmmo = true; // two missiles a sortie
    rail.SoundGun = {soundKit().missileLaunch};
    return rail;
}

} // namespace

AIJet placeAIJet(eng::World& world, const eng::Vec3& at, const AIJetOptions& o) {
    eng::BuildScope scope(world);
    AIJet j;
    j.root = &world.createObject("AI Jet");
    eng::GameObject& jet = *j.root;
    jet.setTag("EnemyJet");
    jet.transform().setPosition(at);
    jet.transform().setEulerAngles({0, o.yaw, 0});
    auto& body = jet.addComponent<eng::RigidBody>();
    body.useGravity = false; // the flight model holds it up
    body.mass = 12000;
    body.angularDrag = 1;
    auto& hull = jet.addComponent<eng::BoxCollider>();
    hull.size = {9.0f, 2.6f, 14.0f};
    hull.center = {0, 0.4f, 0};
    j.damage = &jet.addComponent<game::DamageManager>();
    j.damage->Effect = enemyJetDeathEffect();

    eng::GameObject& model = buildEnemyJetModel(world, o.kind, jet.transform());
    // A model with no part named "Exhaust" simply gets no flame.
    if (eng::Transform* nozzle = findPart(model.transform(), "Exhaust"))
        addExhaustFlame(nozzle->gameObject());
    addFlares(world, jet);
    addDamageSmoke(world, jet, jet.transform());

    auto& weapons = jet.addComponent<game::WeaponController>();
    // A braced list is evaluated left to right, so the gun is mounted first and takes index 0, and
    // the missiles take index 1. Swapping them changes both orders.
    weapons.WeaponLists = {&addGun(world, jet, o), &addMissiles(world, jet, o)};

    j.flight = &jet.addComponent<game::FlightSystem>();
    j.flight->Speed = o.speed;
    j.flight->SpeedMax = o.speedMax;
    j.flight->MoveSpeed = o.speed;
    j.flight->RotationSpeed = o.agility;
    j.flight->mainRot = jet.transform().rotation();
    // The transform is already turned by now, so this point lies 500 units straight ahead and the
    // jet starts out along its own yaw. Moving this above setEulerAngles would aim it along the
    // unturned heading.
    j.flight->PositionTarget = j.flight->positionTarget = at + jet.transform().forward() * 500.0f;

    j.pilot = &jet.addComponent<game::AIController>();
    j.pilot->TargetTag = {"Player"};
    j.pilot->CenterOfBattle = o.battleCentre;
    j.pilot->FlyDistance = o.flyDistance;
    j.pilot->TimeToLock = o.timeToLock;
    j.pilot->AttackRate = o.attackRate;
    j.pilot->DistanceAttack = 450;
    return j;
}

} // namespace content
