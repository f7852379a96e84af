/*
 * Builds a Bullet capsule along the chosen axis from the scaled height and radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

BuiltShape CapsuleCollider::buildShape(const Vec3& lossyScale) const {
    BuiltShape s;
    const Vec3 k = glm::abs(lossyScale);
    const int axis = std::clamp(direction, 0, 2);
    const float along = k[axis];
    // The cross-section stays round, so the larger scale wins. The defaults at scale (1, 2, 3)
    // give radius 1.5 and height 4, leaving a straight part of 1.
    const float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    // Bullet measures the straight part only; ours includes both caps.
    const float straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
    if (axis == X)
        s.shape = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (axis == Z)
        s.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    else
        s.shape = std::make_unique<btCapsuleShape>(r, straight);
    s.offset = center * lossyScale;
    return s;
}

} // namespace eng
