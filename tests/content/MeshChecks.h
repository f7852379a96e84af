#pragma once
// Shape checks every generated mesh must pass.

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace content::testing {

// Indices in range, one unit normal per vertex, no zero-area triangles, and every triangle's
// winding agrees with its vertex normals (no face turned inside out).
inline ::testing::AssertionResult wellFormed(const eng::Mesh& m) {
    if (m.positions.empty() || m.indices.empty() || m.indices.size() % 3)
        return ::testing::AssertionFailure() << m.name << ": empty or ragged index list";
    if (m.normals.size() != m.positions.size() || m.colors.size() != m.positions.size())
        return ::testing::AssertionFailure() << m.name << ": normals or colours missing";
    for (std::size_t i = 0; i < m.normals.size(); ++i)
        if (std::abs(glm::length(m.normals[i]) - 1.0f) > 1e-3f)
            return ::testing::AssertionFailure() << m.name << ": normal " << i << " not unit";
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const auto a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        if (a >= m.positions.size() || b >= m.positions.size() || c >= m.positions.size())
            return ::testing::AssertionFailure() << m.name << ": index out of range at " << t;
        const eng::Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (glm::length(face) < 1e-9f)
            return ::testing::AssertionFailure() << m.name << ": degenerate triangle at " << t;
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) <= 0)
            return ::testing::AssertionFailure() << m.name << ": triangle " << t / 3 << " faces inward";
    }
    return ::testing::AssertionSuccess();
}

} // namespace content::testing
