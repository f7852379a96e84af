#pragma once
// Triangle meshes as plain data: content builds them, the renderer uploads and draws them,
// physics can take the same triangles for a static collider.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; // one per position (empty: the renderer computes flat normals)
    std::vector<Color> colors; // one per position (empty: white)
    std::vector<Vec2> uvs;     // one per position (empty: none)
    // Triangles; (a, b, c) faces along cross(b - a, c - a), which in our left-handed world
    // is clockwise seen from the front. Back faces are culled.
    std::vector<std::uint32_t> indices;
    // Bumped by whoever edits the data, so the renderer re-uploads it.
    std::uint64_t version = 0;
    // Bumped instead when only `indices` changed (a mesh that picks which of its triangles to
    // draw): the renderer then uploads only the indices again.
    std::uint64_t indicesVersion = 0;

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Fills normals by averaging the faces around each vertex.
    void computeSmoothNormals();
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace eng
