#pragma once
// Camera-facing geometry built on the CPU each frame: particles as quads, line renderers as
// ribbons. Output is world-space triangles the renderer streams in one buffer.

#include <cstdint>
#include <vector>

#include "engine/anim/LineData.h"
#include "engine/anim/ParticleData.h"
#include "engine/math/Math.h"

namespace eng {

struct BillboardVertex {
    Vec3 position;
    Vec2 uv; // quads: 0..1 over the quad; ribbons: u along the line, v across it
    Color color;
};

struct BillboardMesh {
    std::vector<BillboardVertex> vertices;
    std::vector<std::uint32_t> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// The viewer the geometry faces.
struct BillboardView {
    Vec3 eye{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
};

// Appends one quad per live particle. Alpha-blended particles come far to near so smoke
// layers correctly; additive ones keep their order (the sum does not depend on it).
void appendParticles(const ParticleData& data, const Mat4& systemToWorld, const BillboardView& view,
                     BillboardMesh& out);

// Appends a ribbon through the line's points, turned about each segment to face the eye.
// Width and colour go from the start values at the first point to the end values at the last.
void appendRibbon(const LineData& data, const Mat4& lineToWorld, const BillboardView& view,
                  BillboardMesh& out);

} // namespace eng
