#pragma once
// The enemy's ground defences and the targets around them, each placed with one call at a
// point on the ground (y is the ground's height there) facing `yaw` degrees:
//
//   placeAAGun(world, {x, field.heightAt(x, z), z});
//   placeSamSite(world, at, {.range = 2000});
//
// Turrets are tagged "Enemy": a modelled base, a head that turns and barrels or rails that
// elevate toward the player's jet, a launcher that fires when the jet is in range and in
// sight, hit points and a fireball when they are destroyed.

#include <string>

#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

struct AAGunOptions {
    int range = 1100;        // firing range, m
    float delay = 0.12f;     // least time between bursts
    int roundDamage = 2;     // per round that hits
    float spread = 1.2f;     // hundredths of deviation per axis
    int hitPoints = 100;
    float yaw = 0;
};

struct SamSiteOptions {
    int range = 1800;
    float delay = 5.0f;      // least time between launches
    int missileDamage = 30;
    int missiles = 4;        // before it reloads
    float reloadTime = 12.0f;
    int hitPoints = 150;
    float yaw = 0;
};

struct TowerOptions {
    int hitPoints = 300;
    // "EnemyJet" makes the tower count among the enemies a level must destroy.
    std::string tag = "Enemy";
    float yaw = 0;
};

eng::GameObject& placeAAGun(eng::World& world, const eng::Vec3& at, const AAGunOptions& options = {});
eng::GameObject& placeSamSite(eng::World& world, const eng::Vec3& at,
                              const SamSiteOptions& options = {});
// The command and control tower: tall, hard to miss, and a fireball when it falls.
eng::GameObject& placeCommandTower(eng::World& world, const eng::Vec3& at,
                                   const TowerOptions& options = {});
// Supply crates (tagged "cub"): a bomb that lands on them wrecks them.
eng::GameObject& placeSupplyCrates(eng::World& world, const eng::Vec3& at, float yaw = 0);
// A weapon rack (tagged "arms"): bombs glance off it.
eng::GameObject& placeWeaponRack(eng::World& world, const eng::Vec3& at, float yaw = 0);

} // namespace content
