#pragma once
// The player's two launchers: the nose gun (tagged "gunl", at the model's "Gun" part) and the
// seeking missile pods (tagged "missilel") that launch from "Missile_L" and "Missile_R" in
// turn and lock on to enemy jets, and the guided-missile launcher (tagged "guided") that the
// HUD's guided-missile button fires. The pods carry a finite load: when it is gone the missile
// offer refills them, not a reload. Their own rounds and missiles show the HUD's hit or miss
// picture.

#include "engine/core/World.h"

namespace game {
class WeaponLauncher;
}

namespace content {

// Empty templates take the game's own gun round and missile.
struct PlayerWeaponTemplates {
    eng::Prefab bullet;  // one round with its tracer
    eng::Prefab missile; // one missile with its smoke trail
};

struct PlayerWeapons {
    game::WeaponLauncher* gun = nullptr;
    game::WeaponLauncher* missiles = nullptr;
    game::WeaponLauncher* guided = nullptr; // tagged "guided"
};

// Mounts both launchers on the jet `root` whose model is `model`. Call inside a build scope.
PlayerWeapons addPlayerWeapons(eng::World& world, eng::GameObject& root, eng::GameObject& model,
                               const PlayerWeaponTemplates& templates = {});

} // namespace content
