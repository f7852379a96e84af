#pragma once
// The part of a projectile that goes off: on contact, on its timer, or when its mover says so.
// It leaves its effect behind and, when explosive, hurts everything in its radius — the
// shooter included. (The amount of damage is the inherited DamageBase::Damage field.)

#include "game/combat/DamageBase.h"

namespace eng {
class Collision;
}

namespace game {

class Damage : public DamageBase {
public:
    bool Explosive = false;
    float ExplosionRadius = 20.0f;
    float ExplosionForce = 1000.0f;
    bool HitedActive = true; // goes off on contact
    float TimeActive = 0;    // seconds until it goes off by itself; 0 = never (fixed once it flies)
    bool RandomTimeActive = false;
    float timetemp = 0;

    // Sets the projectile off: effect, area damage when explosive, and it is gone.
    void Active();
    void ExplosionDamage();

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

private:
    float now() const;
    void ignoreOwner();
    bool gone_ = false; // went off already; a second trigger in the same frame does nothing
};

} // namespace game
