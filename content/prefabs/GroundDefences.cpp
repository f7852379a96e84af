/*
 * Assembles ground targets and props from a few common builders. A destructible root comes from
 * target, and turret adds a head, barrels and an aiming object to it; the gun and the missile site
 * then tune the brain and launcher they get back and add their launch points. The command tower
 * uses target without a weapon. Crates and racks go through prop, which gives them a collision box
 * but no hit points.
 */
#include "content/prefabs/GroundDefences.h"

#include "content/behaviours/TurretRig.h"
#include "content/meshes/DefenceMeshes.h"
#include "content/prefabs/Weapons.h"
#include "content/sounds/SoundKit.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageManager.h"
#include "game/combat/Turretfire.h"
#include "game/combat/WeaponLauncher.h"

namespace content {

namespace {

using eng::Vec3;

// The material is set on each renderer, while the mesh is shared between the objects that use it.
eng::GameObject& meshPart(eng::World& world, const char* name, eng::Transform* parent,
                          const eng::MeshPtr& mesh, const Vec3& at) {
    eng::GameObject& g = world.createObject(name, parent);
    g.transform().setLocalPosition(at);
    auto& r = g.addComponent<eng::MeshRenderer>();
    r.mesh = mesh;
    r.material.shininess = 0.25f;
    return g;
}

// A destructible object on the ground: its box, its hit points and its fireball.
eng::GameObject& target(eng::World& world, const char* name, const std::string& tag,
                        const Vec3& at, float yaw, const Vec3& boxCentre, const Vec3& boxSize,
                        int hitPoints) {
    // No build scope is opened here; turret and placeCommandTower each open one before calling.
    // The box is given in the root's own space, so it turns with the yaw.
    eng::GameObject& root = world.createObject(name);
    root.setTag(tag);
    root.transform().setPosition(at);
    root.transform().setEulerAngles({0, yaw, 0});
    auto& box = root.addComponent<eng::BoxCollider>();
    box.center = boxCentre;
    box.size = boxSize;
    auto& damage = root.addComponent<game::DamageManager>();
    damage.HP = hitPoints;
    damage.Effect = explosionPrefab();
    return root;
}

// Borrowed pointers into the object just built, handed back so that the placing functions can
// finish its settings; the struct owns nothing.
struct Turret {
    eng::GameObject* root;
    eng::GameObject* barrels;
    game::Turretfire* brain;
    game::WeaponLauncher* launcher;
};

// Base, head and barrels, with the aim point (brain and launcher) at the barrels' pivot,
// just above the hit box so its line-of-sight ray starts in the open.
Turret turret(eng::World& world, const char* name, const TurretMeshes& m, const Vec3& at,
              float yaw, const Vec3& boxSize, int hitPoints) {
    eng::BuildScope scope(world);
    // The barrels sit on the head and the head on the base, so their heights add up. With a head
    // at 2 and a pivot 1 above it, the pivot is at 3, the box top at 2.8 and the box centre at
    // 1.4. The box height comes from this sum, so the y of boxSize is ignored and callers pass 0.
    const float pivot = m.headHeight + m.pivotHeight;
    const float boxTop = pivot - 0.2f;
    eng::GameObject& root = target(world, name, "Enemy", at, yaw, {0, boxTop / 2, 0},
                                   {boxSize.x, boxTop, boxSize.z}, hitPoints);
    meshPart(world, "Base", &root.transform(), m.base, {0, 0, 0});
    eng::GameObject& head = meshPart(world, "Head", &root.transform(), m.head, {0, m.headHeight, 0});
    // Parented to the head, so the barrels follow when it turns and need no more than their own
    // elevation.
    eng::GameObject& barrels = meshPart(world, "Barrels", &head.transform(), m.barrels, {0, m.pivotHeight, 0});

    // Hangs from the root rather than the head, so aiming does not inherit the head's turn.
    // TurretRig below is given this object together with the head and barrels.
    eng::GameObject& aim = world.createObject("Aim", &root.transform());
    aim.transform().setLocalPosition({0, pivot, 0});
    auto& brain = aim.addComponent<game::Turretfire>();
    auto& launcher = aim.addComponent<game::WeaponLauncher>();
    launcher.TargetTag = {"Player"};
    // Big enough to see from the air: a gun firing at a jet a few hundred metres up.
    launcher.Muzzle = muzzleFlashPrefab(8.0f);
    launcher.MuzzleLifeTime = 0.12f;
    brain.weapon = &launcher;

    auto& rig = root.addComponent<TurretRig>();
    rig.aim = &aim;
    rig.head = &head;
    rig.barrels = &barrels;
    return {&root, &barrels, &brain, &launcher};
}

// The point is a child of the barrels, so it swings and tilts with them, and its position is
// measured from their pivot. The order of calls is the order in the launcher's list.
void addLaunchPoint(eng::World& world, Turret& t, const Vec3& at) {
    eng::GameObject& point = world.createObject("Launch Point", &t.barrels->transform());
    point.transform().setLocalPosition(at);
    t.launcher->MissileOuter.emplace_back(&point);
}

} // namespace

eng::GameObject& placeAAGun(eng::World& world, const Vec3& at, const AAGunOptions& o) {
    Turret t = turret(world, "AA Gun", aaGunMeshes(), at, o.yaw, {8.4f, 0, 8.4f}, o.hitPoints);
    t.brain->Range = o.range;
    t.brain->delay = o.delay;
    game::WeaponLauncher& gun = *t.launcher;
    gun.WeaponName = "Flak";
    gun.Missile = roundPrefab({.damage = o.roundDamage, .speed = 520, .lifetime = 3,
                               .tracerWidth = 3.6f, .tracerTime = 0.3f, .flak = true});
    gun.FireRate = 0.05f;
    gun.NumBullet = 2; // both barrels at once
    gun.Spread = o.spread;
    gun.Ammo = gun.AmmoMax = 60;
    gun.ReloadTime = 3.0f;
    gun.SoundGun = {soundKit().gunBurst};
    // One point per barrel, 5.4 ahead of the pivot, matching the two rounds of NumBullet; keep
    // both in step when changing the number of barrels.
    for (float x : {-0.55f, 0.55f}) addLaunchPoint(world, t, {x, 0, 5.4f});
    return *t.root;
}

eng::GameObject& placeSamSite(eng::World& world, const Vec3& at, const SamSiteOptions& o) {
    Turret t = turret(world, "SAM Site", samSiteMeshes(), at, o.yaw, {4.4f, 0, 8.0f}, o.hitPoints);
    t.brain->Range = o.range;
    t.brain->delay = o.delay;
    game::WeaponLauncher& rails = *t.launcher;
    rails.WeaponName = "SAM";
    rails.Missile = missilePrefab({o.missileDamage, 12, 2.2f, "Player", "EnemyMissile"});
    rails.Seeker = true;
    // Taken from the same option as the brain's range, so the two distances cannot drift apart.
    rails.DistanceLock = static_cast<float>(o.range);
    rails.AimDirection = 0.9f;
    rails.TimeToLock = 1.5f;
    rails.ShowHUD = false; // the enemy's lock marks are not the player's to see
    rails.FireRate = 1.0f;
    rails.Spread = 0;
    rails.Ammo = rails.AmmoMax = o.missiles;
    rails.ReloadTime = o.reloadTime;
    rails.SoundGun = {soundKit().missileLaunch};
    // Makes four launch points, two on the left and then two on the right, the upper one first on
    // each side.
    for (float x : {-0.45f, 0.45f})
        for (float y : {0.38f, -0.38f}) addLaunchPoint(world, t, {x, y, 3.4f});
    return *t.root;
}

// The box is 40 high and centred at 20, so it stands from the ground up to 40. The tag comes from
// the options, unlike the fixed "Enemy" of the turrets.
eng::GameObject& placeCommandTower(eng::World& world, const Vec3& at, const TowerOptions& o) {
    eng::BuildScope scope(world);
    eng::GameObject& root = target(world, "Command Tower", o.tag, at, o.yaw, {0, 20, 0},
                                   {18, 40, 14}, o.hitPoints);
    meshPart(world, "Tower", &root.transform(), commandTowerMesh(), {0, 0, 0});
    return root;
}

namespace {
// Has no DamageManager, unlike target, so a prop carries no hit points; its tag is what sets one
// kind apart from another.
eng::GameObject& prop(eng::World& world, const char* name, const char* tag, const eng::MeshPtr& mesh,
                      const Vec3& at, float yaw, const Vec3& centre, const Vec3& size) {
    eng::BuildScope scope(world);
    eng::GameObject& g = world.createObject(name);
    g.setTag(tag);
    g.transform().setPosition(at);
    g.transform().setEulerAngles({0, yaw, 0});
    auto& box = g.addComponent<eng::BoxCollider>();
    box.center = centre;
    box.size = size;
    meshPart(world, "Mesh", &g.transform(), mesh, {0, 0, 0});
    return g;
}
} // namespace

// The centre is half the height, 1.3 of 2.6, which rests the box on the ground at the given point.
eng::GameObject& placeSupplyCrates(eng::World& world, const Vec3& at, float yaw) {
    return prop(world, "Supply Crates", "cub", supplyCrateMesh(), at, yaw, {0, 1.3f, 0}, {3.2f, 2.6f, 2.0f});
}

// The box runs from 1.1 - 1.15 = -0.05 to 2.25, so it dips slightly into the ground and leaves no
// gap beneath.
eng::GameObject& placeWeaponRack(eng::World& world, const Vec3& at, float yaw) {
    return prop(world, "Weapon Rack", "arms", weaponRackMesh(), at, yaw, {0, 1.1f, 0}, {3.9f, 2.3f, 0.4f});
}

} // namespace content
