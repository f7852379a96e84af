#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// An axis-aligned box in its object's space.
class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    BuiltShape buildShape(const Vec3& lossyScale) const override;
};

} // namespace eng
