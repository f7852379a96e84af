#pragma once
// The player's jet as the flight code expects it: tagged "Player", a kinematic body with body
// colliders tagged "Player" and tyre colliders tagged "Tires", the model with its roll
// animator, gear clips, exhaust flame, engine and gear sounds, the chase camera (kept out of
// the ground) and the cockpit camera tagged "cockpitcam", the gun and the missile pods, and
// the crash and touchdown handler that makes the ground solid (JetCrash.h).

#include "content/prefabs/PlayerWeapons.h"

namespace game {
class JetController;
class JetController1;
} // namespace game

namespace content {

struct PlayerJet {
    eng::GameObject* root = nullptr;
    game::JetController* controller = nullptr;   // free flight
    PlayerWeapons weapons;
    game::JetController1* railController = nullptr; // carried by a rail rig
};

// Free flight (the current levels), or riding a rail rig that carries the jet along its path
// (the older levels): then the jet only shifts within a box, its gear is up and the chase
// camera sways the wider rail way.
enum class PlayerJetControls { Free, Rail };

// Builds the jet of store position `variant` with its controller wired to its own parts; the
// level wires the HUD references. Call inside a build scope.
PlayerJet buildPlayerJet(eng::World& world, int variant,
                          const PlayerWeaponTemplates& weapons = {},
                          PlayerJetControls controls = PlayerJetControls::Free);

} // namespace content
