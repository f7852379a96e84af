#pragma once
// The player's jet as the flight code expects it: tagged "Player", a kinematic body with body
// colliders tagged "Player" and tyre colliders tagged "Tires", the model with its roll
// animator, gear clips, exhaust flame, engine and gear sounds, the chase camera (kept out of
// the ground) and the cockpit camera tagged "cockpitcam", the gun and the missile pods, and
// the crash and touchdown handler that makes the ground solid (JetCrash.h).

#include "content/prefabs/PlayerWeapons.h"

namespace game {
class JetController;
}

namespace content {

struct PlayerJet {
    eng::GameObject* root = nullptr;
    game::JetController* controller = nullptr;
    PlayerWeapons weapons;
};

// Builds the jet of store position `variant` with its controller wired to its own parts; the
// level wires the HUD references. Call inside a build scope.
PlayerJet buildPlayerJet(eng::World& world, int variant,
                          const PlayerWeaponTemplates& weapons = {});

} // namespace content
