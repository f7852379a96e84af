/*
 * Assembles a bomber as one tagged root that carries the hull box, hit points, flares and circling
 * flight, with a separate rack object below it for the weapon. The root's path moves everything
 * under it, while the rack's own tilt aims the bombs without pitching the jet.
 */
#include "content/prefabs/Bomber.h"

#include "content/behaviours/CircleFlight.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/Flares.h"
#include "content/prefabs/Weapons.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DamageManager.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/bombing.h"

namespace content {

eng::GameObject& placeBomber(eng::World& world, const BomberOptions& o) {
    // Covers the whole assembly, including addFlares, which must be called inside a build scope.
    eng::BuildScope scope(world);
    eng::GameObject& jet = world.createObject("Bomber");
    jet.setTag("EnemyJet");
    auto& body = jet.addComponent<eng::RigidBody>();
    body.isKinematic = true; // it flies its circle by its transform
    body.useGravity = false;
    auto& hull = jet.addComponent<eng::BoxCollider>();
    hull.size = {9.0f, 2.6f, 14.0f};
    hull.center = {0, 0.4f, 0};
    jet.addComponent<game::DamageManager>().Effect = enemyJetDeathEffect();
    buildEnemyJetModel(world, o.kind, jet.transform());
    addFlares(world, jet);

    auto& circle = jet.addComponent<CircleFlight>();
    // The altitude counts from the given centre, so a centre at height 20 with altitude 260 puts
    // the circle at 280.
    circle.centre = o.centre + eng::Vec3(0, o.altitude, 0);
    circle.radius = o.radius;
    circle.speed = o.speed;
    circle.bank = 20;
    circle.heading = o.heading;
    circle.place();

    // The rack looks 55 degrees below the nose: the ground it sees lies ahead of the drop.
    eng::GameObject& rack = world.createObject("Bomb Rack", &jet.transform());
    // The hull box reaches down to 0.4 - 1.3 = -0.9, so the rack hangs 0.7 below it.
    rack.transform().setLocalPosition({0, -1.6f, 0});
    rack.transform().setLocalEulerAngles({55, 0, 0});
    auto& bombs = rack.addComponent<game::WeaponLauncher>();
    bombs.WeaponName = "Bombs";
    bombs.Missile = bombPrefab();
    bombs.RigidbodyProjectile = true;
    bombs.ForceShoot = 4000;
    bombs.Spread = 2;
    bombs.FireRate = 0.3f;
    bombs.Ammo = bombs.AmmoMax = o.bombs;
    bombs.ReloadTime = 6;
    rack.addComponent<game::bombing>().bbb = &bombs;
    return jet;
}

} // namespace content
