#pragma once
// 2D affine helpers for UI layout: 3x3 matrices acting on (x, y, 1).

#include <glm/mat3x3.hpp>

#include "engine/math/Math.h"

namespace eng::ui {

using Mat3 = glm::mat3;

Mat3 translation(const Vec2& t);
Mat3 scaling(const Vec2& s);
// Turns +x toward +y by `degrees` (counter-clockwise when y is up, clockwise when y is down).
Mat3 rotation(float degrees);
Vec2 apply(const Mat3& m, const Vec2& p);
// Rectangles are (x, y, w, h).
bool contains(const Vec4& rect, const Vec2& p);

} // namespace eng::ui
