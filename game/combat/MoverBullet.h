#pragma once
// Drives a bullet straight along its nose (or, when pushed by a force at the shot, keeps its
// nose along its flight path) until its life runs out.

#include "game/combat/WeaponBase.h"

namespace game {

class MoverBullet : public WeaponBase {
public:
    int Lifetime = 0; // seconds
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;

    void start() override;
    void fixedUpdate() override;
};

} // namespace game
