#pragma once
// What a camera can see, for skipping meshes before they reach the driver: bounding spheres
// of meshes and the six planes of a view-projection.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace eng {

struct Sphere {
    Vec3 center{0.0f};
    float radius = -1.0f; // negative: bounds nothing (a mesh without vertices)
};

// A sphere around every vertex: the centre of the vertices' box, so long thin meshes (a
// terrain strip, a runway) get a tight fit.
Sphere boundingSphere(const Mesh& mesh);
// `local` moved by `model`; the radius grows with the largest scale of the three axes.
Sphere transformed(const Sphere& local, const Mat4& model);

class Frustum {
public:
    // The volume a view-projection maps into GL's clip cube.
    explicit Frustum(const Mat4& viewProj);
    // Whether any part of `s` may lie inside (conservative near the corners).
    bool intersects(const Sphere& s) const;

private:
    Vec4 planes_[6]; // inside: dot(xyz, p) + w >= 0, xyz of unit length
};

} // namespace eng
