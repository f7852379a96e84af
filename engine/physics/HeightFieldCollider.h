#pragma once
// Terrain as a grid of heights: `width` samples along +x by `depth` samples along +z, `cellSize`
// apart, sample (x, z) at heights[z * width + x], placed at `origin` + (x * cellSize, height,
// z * cellSize) in the object's space. Each cell is split into two triangles along the diagonal
// from sample (x, z) to (x + 1, z + 1); a terrain mesh built from the same heights should split
// its cells the same way so that what you see is what you hit.

#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class HeightFieldCollider : public Collider {
public:
    int width = 0;
    int depth = 0;
    float cellSize = 1.0f;
    std::vector<float> heights;
    Vec3 origin{0.0f};

    // Height of the surface at a point of the object's space (x, z), between the samples the
    // way the collision triangles run; false outside the grid.
    bool heightAt(float x, float z, float& height) const;
    // Whether a ball of `radius` moving in a straight line between two world points may come
    // down to the surface: false when it stays above every sample under its path (a cheap
    // test that spares projectiles high over the ground the exact one).
    bool mayReach(const Vec3& from, const Vec3& to, float radius) const;
    // The same test for points already in the object's space.
    bool mayReachLocal(const Vec3& from, const Vec3& to, float radius) const;

    BuiltShape buildShape(const Vec3& lossyScale) const override;
};

} // namespace eng
