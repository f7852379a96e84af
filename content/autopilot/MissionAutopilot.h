#pragma once
// Plays whichever current level is loaded, through the controls only: takes off when the
// level starts on the runway (or rolls onto the finish point of the runway test), hunts the
// level's targets with the gun, the missiles and the guided-missile button, flies home when
// the level asks it to, and closes any offer that pops up. It stops at the level's panels; a
// campaign driver chains it with the screens around the level.

#include "content/autopilot/AdCloser.h"
#include "content/autopilot/AttackAutopilot.h"

namespace content {

class MissionAutopilot : public AttackAutopilot {
public:
    float groundClearance = 140; // pulls up this far above a ground target
    float guidedRange = 1800;
    float guidedCone = 12;

    void update() override;

    // The level's outcome panel is up: nothing left to fly.
    bool finished() const;

private:
    bool closeAnyOffer();
    bool onTheGround() const;
    void rollToFinish();
    void fireGuided(const eng::GameObject& target);

    AdCloser ads_;

    const eng::GameObject* lastTarget_ = nullptr; // compared only, never followed
    eng::Vec3 lastTargetAt_{0.0f};
};

} // namespace content
