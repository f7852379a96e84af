/*
 * Scales the box into the half extents Bullet takes.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

BuiltShape BoxCollider::buildShape(const Vec3& lossyScale) const {
    BuiltShape s;
    // Mirroring makes a scale negative; extents must not be.
    const Vec3 half = glm::abs(size * lossyScale) * 0.5f;
    s.shape = std::make_unique<btBoxShape>(toBt(half));
    s.offset = center * lossyScale;
    return s;
}

} // namespace eng
