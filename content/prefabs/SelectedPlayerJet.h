#pragma once
// The player's jet of a level, as picked in the store: one call builds every store jet under
// a "heliselector" object, inactive, and the selector shows the stored pick as the level's
// objects are created. Levels wire their HUD to the returned jet.

#include "content/prefabs/PlayerJet.h"

namespace content {

struct SelectedPlayerJet {
    PlayerJet jet;                 // the jet that will fly
    eng::GameObject* selector = nullptr;
};

// Call inside the level's build scope; place the returned jet's root as the level needs.
SelectedPlayerJet buildSelectedPlayerJet(eng::World& world,
                                         const PlayerWeaponTemplates& weapons = {});

} // namespace content
