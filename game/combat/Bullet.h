#pragma once
// A simple projectile (bombs, rockets): it bursts into a small explosion where it touches
// something, destroys what it hits if that is tagged "cub", and passes through anything tagged
// "arms". It lives at most 5 s.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace game {

class Bullet : public eng::Behaviour {
public:
    static constexpr float LifeTime = 5.0f;
    static constexpr float ExplosionLifeTime = 1.0f;

    eng::Prefab miniExplosion;

    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;

private:
    void burst(const eng::Collision& collision);
};

} // namespace game
