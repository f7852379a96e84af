#pragma once
// Triangle meshes as plain data: content builds them, the renderer uploads and draws them,
// physics can take the same triangles for a static collider.

#include <cstdint>
#include <functional>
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

    // A mesh that only the renderer reads, with a normal per vertex, can leave its vertices to
    // the GPU: with `refill` set, the renderer frees positions, normals, colours and uvs here
    // once it has uploaded them (vertexCount() still tells how many there were), and calls
    // `refill` to have them put back should it need them again (after dropping its copies).
    // The indices stay, and new ones (`indicesVersion`) are drawn over the same vertices. Its
    // bounds and colliders must come from other meshes.
    std::function<void(Mesh&)> refill;
    std::size_t releasedVertices = 0; // how many were freed; 0 while the arrays hold them

    std::size_t triangleCount() const { return indices.size() / 3; }
    std::size_t vertexCount() const {
        return positions.empty() ? releasedVertices : positions.size();
    }
    // Frees the vertex arrays, keeping their number (see `refill`).
    void releaseVertices();
    // Fills normals by averaging the faces around each vertex.
    void computeSmoothNormals();
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace eng
