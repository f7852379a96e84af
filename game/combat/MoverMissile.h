#pragma once
// Drives a missile: flies along its nose at a speed that grows to its maximum, with a little
// random jitter, turns toward its target while the target stays in its cone, may search for a
// target of its own, and sets itself off half a second before its life ends.

#include "engine/math/Math.h"
#include "game/combat/WeaponBase.h"

namespace game {

class MoverMissile : public WeaponBase {
public:
    float Damping = 3.0f; // turn rate toward the target
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f; // speed gained per second
    eng::Vec3 Noise{20.0f, 20.0f, 20.0f};
    float TargetLockDirection = 0.5f; // cosine of the seeking cone
    int DistanceLock = 70;
    int DurationLock = 40; // frames before seeking starts
    bool Seeker = false;
    float LifeTime = 5.0f;
    bool locked = false;
    int timetorock = 0;
    float timeCount = 0;

    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void home(float dt);
    void seek();
};

} // namespace game
