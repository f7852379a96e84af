/*
 * Builds the column-major matrices for UI layout by overwriting parts of an identity, and applies
 * them to points with a third coordinate of 1, so that translation takes effect.
 */
#include "engine/ui/UiMath.h"

#include <cmath>

namespace eng::ui {

Mat3 translation(const Vec2& t) {
    Mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

Mat3 scaling(const Vec2& s) {
    Mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

Mat3 rotation(float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    Mat3 m(1.0f);
    m[0] = glm::vec3(c, s, 0);  // image of +x
    m[1] = glm::vec3(-s, c, 0); // image of +y
    return m;
}

Vec2 apply(const Mat3& m, const Vec2& p) { return Vec2(m * glm::vec3(p, 1.0f)); }

bool contains(const Vec4& r, const Vec2& p) {
    // Edges count as inside, so touching rectangles share their border points.
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

} // namespace eng::ui
