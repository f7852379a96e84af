#pragma once
// A ground turret (anti-aircraft gun or missile site). Every physics step it swings toward the
// player's jet and fires its launcher when the jet is in range, in plain sight (a ray toward
// it meets the jet first) and within about 26 degrees of where the turret points, no more
// often than once per `delay`.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class WeaponLauncher;

class Turretfire : public eng::Behaviour {
public:
    static constexpr float TurnRate = 5.0f;   // fraction per second of the swing toward the jet
    static constexpr float FiringCone = 0.9f; // cosine between aim and the jet

    eng::Handle<eng::GameObject> target; // the player's jet, found at start
    int Range = 0;                       // firing range
    eng::Handle<WeaponLauncher> weapon;  // required
    float delay = 0;                     // least time between two shots
    float t = 0;                         // time of the last shot
    bool fire = false;                   // the last ray toward the jet in range met it

    void start() override;
    void fixedUpdate() override;

private:
    void turnToward(const eng::Vec3& at, float step);
    void lookForTarget(const eng::Vec3& at);
    bool inFront(const eng::Vec3& at) const;
};

} // namespace game
