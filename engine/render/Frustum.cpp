/*
 * Decides whether a mesh can be skipped: its local sphere is carried into world space and tested
 * against six planes taken from the view-projection. A negative radius marks empty bounds, passes
 * through the transform unchanged and is never visible.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace eng {

Sphere boundingSphere(const Mesh& mesh) {
    if (mesh.positions.empty()) return {};
    Vec3 lo = mesh.positions.front(), hi = lo;
    for (const Vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Sphere s{(lo + hi) * 0.5f, 0.0f};
    float r2 = 0.0f;
    // Measuring to the farthest vertex can beat half the box diagonal: points at ±1 on each axis
    // give 1, not 1.73.
    for (const Vec3& p : mesh.positions)
        r2 = std::max(r2, glm::dot(p - s.center, p - s.center));
    s.radius = std::sqrt(r2);
    return s;
}

Sphere transformed(const Sphere& local, const Mat4& model) {
    if (local.radius < 0.0f) return local;
    // The columns' lengths are the axis scales; scales 1, 2 and 3 use 3.
    const float scale = std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                            glm::dot(Vec3(model[1]), Vec3(model[1])),
                                            glm::dot(Vec3(model[2]), Vec3(model[2]))}));
    return {Vec3(model * Vec4(local.center, 1.0f)), local.radius * scale};
}

Frustum::Frustum(const Mat4& m) {
    // Each clip plane is the matrix's fourth row plus or minus one of the other rows.
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    const Vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1,
                         row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(Vec3(raw[i]));
        // Unit normals make the plane test a true distance, comparable with a radius. A plane
        // without a normal becomes one that rejects nothing.
        planes_[i] = len > 0.0f ? raw[i] / len : Vec4(0, 0, 0, 1);
    }
}

bool Frustum::intersects(const Sphere& s) const {
    if (s.radius < 0.0f) return false;
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), s.center) + p.w < -s.radius) return false;
    return true;
}

} // namespace eng
