/*
 * Describes a sphere by unscaled centre and radius, to which buildShape applies the scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

    BuiltShape buildShape(const Vec3& lossyScale) const override;
};

} // namespace eng
