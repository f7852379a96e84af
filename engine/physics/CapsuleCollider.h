#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along one of its object's axes; height counts the two round caps.
class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y;

    BuiltShape buildShape(const Vec3& lossyScale) const override;
};

} // namespace eng
