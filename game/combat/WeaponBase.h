#pragma once
// What every weapon piece shares: the launcher and both projectile movers know who fired
// them, what they are after and which tags count as enemies.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class RigidBody;
}

namespace game {

class WeaponBase : public eng::Behaviour {
public:
    // The shooter; a launcher without one takes the root of its own hierarchy at start.
    eng::Handle<eng::GameObject> Owner;
    // A projectile's target, handed over by the launcher at the shot.
    eng::Handle<eng::GameObject> Target;
    std::vector<std::string> TargetTag{"Enemy"};
    // Pushed once by a force at the shot instead of being driven by its mover.
    bool RigidbodyProjectile = false;
    // Recoil spin (degrees per second) each shot gives TorqueObject, e.g. a gun barrel.
    eng::Vec3 TorqueSpeedAxis{0.0f};
    eng::Handle<eng::GameObject> TorqueObject;

protected:
    // Game time as the weapon fields keep it.
    float now() const;
    // The rigid body on this object (null without one). Movers push it every physics step, so
    // it is looked up once and again only when it is gone.
    eng::RigidBody* body();

private:
    eng::Handle<eng::RigidBody> body_;
};

// Cosine between `forward` and the direction from `from` to `to` (1 when they coincide).
float aimCosine(const eng::Vec3& forward, const eng::Vec3& from, const eng::Vec3& to);

} // namespace game
