#pragma once
// What a burst of flares does to a missile: when the jet's flares fire a burst, every missile
// closing on the jet loses it and turns after the hot flares falling away behind, flying on
// past them. The flare logic itself (when to fire, the retag two seconds later) is the jet's
// FlaresActivation; this only makes the burst a decoy a player can see work.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class ParticleSystem;
}

namespace game {
class FlaresActivation;
}

namespace content {

class FlareDecoy : public eng::Behaviour {
public:
    eng::Handle<game::FlaresActivation> flares;
    eng::Handle<eng::ParticleSystem> glow; // the light of the burst, lit with it
    float reach = 160.0f;                  // missiles this close are fooled

    void lateUpdate() override;

private:
    void decoy();
    bool wasReacting_ = false;
};

// On a fooled missile: it turns toward the lure and then flies on straight.
class DecoyedMissile : public eng::Behaviour {
public:
    eng::Vec3 lure{0.0f};
    float turnRate = 4.0f;

    void update() override;
};

} // namespace content
