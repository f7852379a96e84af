/*
 * Builds a Bullet sphere and its offset from the collider's radius and centre under the object's
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

BuiltShape SphereCollider::buildShape(const Vec3& lossyScale) const {
    BuiltShape s;
    const Vec3 k = glm::abs(lossyScale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, -3)
    // gives 1.5.
    s.shape = std::make_unique<btSphereShape>(std::abs(radius) * std::max({k.x, k.y, k.z}));
    s.offset = center * lossyScale;
    return s;
}

} // namespace eng
