#pragma once
// Plays an older rail level through its controls only: picks the missiles with the selector,
// slides the jet within its box on the stick until the target is lined up ahead, holds the
// fire button while it is, lets a guided missile go every few seconds and closes any offer
// that pops up. It stops at the level's panels.

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

namespace content {

class RailAutopilot : public eng::Behaviour {
public:
    float lineUp = 6;       // metres off the target's line in the rig's space that still fire
    float guidedEvery = 3;  // seconds between guided missiles

    void update() override;

    // The level's outcome panel is up: nothing left to fly.
    bool finished() const;

private:
    void steer(float horizontal, float vertical);
    void tap(eng::GameObject& button);
    void releaseTap();
    void holdFire(bool down);
    bool closeAnyOffer();

    int tapFrames_ = 0;
    eng::Vec2 tapAt_{0.0f};
    bool fireHeld_ = false;
    eng::Vec2 fireAt_{0.0f};
    bool missilesPicked_ = false;
    bool gunPicked_ = true; // until the pods run dry
    double lastGuided_ = -100;
};

} // namespace content
