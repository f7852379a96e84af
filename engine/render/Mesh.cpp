#include "engine/render/Mesh.h"

namespace eng {

void Mesh::computeSmoothNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (auto& n : normals) n = math::normalizeSafe(n);
    ++version;
}

void Mesh::releaseVertices() {
    releasedVertices = positions.size();
    std::vector<Vec3>().swap(positions);
    std::vector<Vec3>().swap(normals);
    std::vector<Color>().swap(colors);
    std::vector<Vec2>().swap(uvs);
}

} // namespace eng
