#include "game/combat/WeaponBase.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace game {

float WeaponBase::now() const { return static_cast<float>(time().time); }

// A clone starts with the handle of its original's body: that one belongs to another object.
eng::RigidBody* WeaponBase::body() {
    eng::RigidBody* b = body_.get();
    if (!b || &b->gameObject() != &gameObject()) {
        b = getComponent<eng::RigidBody>();
        body_ = b;
    }
    return b;
}

float aimCosine(const eng::Vec3& forward, const eng::Vec3& from, const eng::Vec3& to) {
    const eng::Vec3 d = to - from;
    const float len = glm::length(d);
    const float flen = glm::length(forward);
    if (len <= 0.0f || flen <= 0.0f) return 1.0f;
    return glm::dot(d / len, forward / flen);
}

} // namespace game
