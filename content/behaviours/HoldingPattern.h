#pragma once
// Keeps an armed fighter of a raid circling high over the airfield, its guns quiet, while the
// player's jet still stands on the runway: the raid comes for a jet that fights, not for one
// that sits there, so a player who never takes off runs out of time instead of being shot
// where he stands. As soon as the jet leaves the ground (or is gone) the pilot gets its
// targets back, and the fighter waits `graceTime` more seconds before it locks on.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace content {

class HoldingPattern : public eng::Behaviour {
public:
    eng::Vec3 centre{0.0f}; // the circle's middle, at the height the fighter holds
    float radius = 900;
    float lead = 30;        // degrees ahead on the circle the fighter steers for
    float graceTime = 6;    // seconds after lift-off before it may pick its target

    void start() override;
    void update() override;

private:
    bool playerParked() const;
    void release();

    std::vector<std::string> targets_;
};

} // namespace content
