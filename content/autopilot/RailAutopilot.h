#pragma once
// Plays an older rail level through its controls only: picks the missiles with the selector,
// slides the jet within its box on the stick until the target is lined up ahead, holds the
// fire button while it is, boosts when the target draws away, lets a guided missile go every
// few seconds and closes any offer that pops up. It stops at the level's panels.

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
    float boostBeyond = 120; // metres ahead of the jet beyond which it boosts to close in
    float roundSpeed = 650;  // metres per second the gun's rounds close on the target

    void update() override;

    // The level's outcome panel is up: nothing left to fly.
    bool finished() const;

private:
    void steer(float horizontal, float vertical);
    void tap(eng::GameObject& button);
    void releaseTap();
    // A finger of its own resting on a button while `down`.
    struct Finger {
        int id;
        const char* button;
        bool held = false;
        eng::Vec2 at{0.0f};
    };
    void hold(Finger& finger, bool down);
    bool closeAnyOffer();
    bool missileWindow(const eng::GameObject& target) const;

    int tapFrames_ = 0;
    eng::Vec2 tapAt_{0.0f};
    Finger fire_{92, "Fire"};
    Finger boost_{93, "Boost"};
    bool missilesPicked_ = false;
    bool gunPicked_ = true; // until the pods run dry
    bool boostSpent_ = false;
    bool gunNow_ = false; // the gun is selected
    bool hadTarget_ = false;
    eng::Vec3 lastSeen_{0.0f};
    double lastGuided_ = -100;
};

} // namespace content
