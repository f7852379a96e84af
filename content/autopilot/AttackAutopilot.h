#pragma once
// Hunts the nearest enemy jet: steers its nose onto it, holds the gun while it is lined up and
// close, and lets a missile go now and then while it is ahead. Pulls up when low, or when the
// ground under it or just ahead comes within `terrainClearance`.

#include "content/autopilot/TakeoffAutopilot.h"
#include "engine/input/KeyCode.h"

namespace content {

class AttackAutopilot : public TakeoffAutopilot {
public:
    float throttle = 0.8f;
    float floorHeight = 150;
    float terrainClearance = 100;
    float gunCone = 6;       // degrees off the nose
    float gunRange = 700;
    float missileCone = 20;
    float missileRange = 1500;
    float missileMinRange = 60; // closer, its blast would catch us too
    float missileEvery = 3; // seconds between missiles

    void update() override;

protected:
    eng::GameObject* nearestEnemy() const;
    // Closes an open offer the way a player would; true while one is open.
    bool closeOffer();
    void hold(eng::KeyCode key, bool down, bool& held);
    // Noses onto `enemy` and fires when it is lined up; pulls up below `floor` or near the
    // ground.
    void attack(const eng::GameObject& enemy, float floor);
    // Lets go of both triggers.
    void holdFire();

private:
    bool gunHeld_ = false;
    bool missileHeld_ = false;
    bool missilesSpent_ = false;
    double lastMissile_ = -100;
};

} // namespace content
