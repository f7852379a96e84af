#pragma once
// Appends vertices and triangles to an eng::Mesh. Every shape the game shows is assembled
// from these few calls. Winding rule: a triangle (a, b, c) faces along cross(b - a, c - a),
// the same rule Mesh::computeSmoothNormals uses, so generated and recomputed normals agree.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = "mesh");

    std::uint32_t vertex(const Vec3& p, const Vec3& n, const Color& c);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // A flat quad p0..p3 (in order around its edge); turned to face `outward`.
    void quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
              const Vec3& outward, const Color& c);
    // A flat triangle turned to face `outward`.
    void flatTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward,
                      const Color& col);
    // An axis-aligned box turned by `rotation` about its centre; flat faces.
    void box(const Vec3& center, const Vec3& halfExtents, const Color& c,
             const eng::Quat& rotation = eng::Quat(1, 0, 0, 0));
    // A capped cylinder (or cone when r1 = 0) from `base` along `axis` (its length is the
    // height); smooth sides, flat caps.
    void cylinder(const Vec3& base, const Vec3& axis, float r0, float r1, int segments,
                  const Color& c);
    // A rough sphere (latitude rings), smooth; `scale` stretches it into an ellipsoid.
    void sphere(const Vec3& center, const Vec3& scale, int rings, int segments, const Color& c);

    // Copies another mesh in, moved by `transform` (normals follow the rotation).
    void append(const eng::Mesh& other, const eng::Mat4& transform = eng::Mat4(1.0f));

    eng::Mesh& mesh() { return mesh_; }
    std::size_t vertexCount() const { return mesh_.positions.size(); }
    eng::Mesh take();
    eng::MeshPtr share();

private:
    eng::Mesh mesh_;
};

// The axis-aligned box around every vertex of a mesh (a point at the origin for an empty one).
struct Bounds {
    Vec3 lo{0.0f}, hi{0.0f};
    Vec3 center() const { return (lo + hi) * 0.5f; }
    Vec3 size() const { return hi - lo; }
};
// Gives back the spare room a mesh's arrays kept from growing: a mesh lives as long as its
// level, and the slack would be up to as much again.
void trimToSize(eng::Mesh& m);

Bounds boundsOf(const eng::Mesh& m);

// The triangles of `m` alone, for a collider that nothing draws: each position once, and the
// same triangles in the same order and winding; no normals, colours or texture coordinates.
eng::Mesh trianglesOnly(const eng::Mesh& m);

// The mirror image across the x = 0 plane, still facing outward (winding reversed).
eng::Mesh mirroredX(const eng::Mesh& m);

// Colour helpers for paint and palettes.
Color rgb(int r, int g, int b);
Color mix(const Color& a, const Color& b, float t);
Color shade(const Color& c, float factor);

} // namespace content
