#pragma once
// A half-line from an origin along a unit direction (picking, screen-point rays).

#include "engine/math/Math.h"

namespace eng {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace eng
