#pragma once
// When the jet dies, its chase camera stays behind where it was and watches the wreck burn,
// instead of going with the jet and leaving the screen black.

#include "engine/core/Object.h"
#include "game/combat/DeathHandler.h"

namespace game {

class WreckCamera : public DeathHandler {
public:
    // The chase camera, somewhere below the jet.
    eng::Handle<eng::GameObject> Camera;

    void onDeath(eng::GameObject* killer) override;
};

} // namespace game
