#include "engine/physics/HeightFieldCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace eng {

bool HeightFieldCollider::heightAt(float x, float z, float& height) const {
    if (width < 2 || depth < 2 || heights.size() != static_cast<std::size_t>(width) * depth ||
        !(cellSize > 0))
        return false;
    const float gx = (x - origin.x) / cellSize;
    const float gz = (z - origin.z) / cellSize;
    // Negated so that NaN is turned away too.
    if (!(gx >= 0 && gz >= 0 && gx <= float(width - 1) && gz <= float(depth - 1))) return false;
    // The far edge belongs to the last cell: with width 3, gx = 2 gives ix = 1 and fx = 1, so h
    // stays inside the row.
    const int ix = std::min(static_cast<int>(gx), width - 2);
    const int iz = std::min(static_cast<int>(gz), depth - 2);
    const float fx = gx - float(ix), fz = gz - float(iz);
    auto h = [&](int dx, int dz) {
        return heights[static_cast<std::size_t>((iz + dz) * width + ix + dx)];
    };
    // The cell's diagonal runs from (x, z) to (x + 1, z + 1).
    if (fx >= fz)
        height = h(0, 0) + fx * (h(1, 0) - h(0, 0)) + fz * (h(1, 1) - h(1, 0));
    else
        height = h(0, 0) + fz * (h(0, 1) - h(0, 0)) + fx * (h(1, 1) - h(0, 1));
    height += origin.y;
    return true;
}

bool HeightFieldCollider::mayReach(const Vec3& from, const Vec3& to, float radius) const {
    return mayReachLocal(transform().inverseTransformPoint(from),
                         transform().inverseTransformPoint(to), radius);
}

bool HeightFieldCollider::mayReachLocal(const Vec3& a, const Vec3& b, float radius) const {
    if (width < 2 || depth < 2 || heights.size() != static_cast<std::size_t>(width) * depth ||
        !(cellSize > 0))
        return true;
    // The smallest scale gives the longest reach in local units: radius 1 at scale (2, 0.5, 1)
    // pads by 1 / 0.5 + 0.1 = 2.1.
    const Vec3 scale = glm::abs(transform().lossyScale());
    const float smallest = std::min({scale.x, scale.y, scale.z});
    if (!(smallest > 0)) return true;
    // The ball's reach in the object's space, with a cell's worth of room for the triangles.
    const float pad = radius / smallest + 0.1f;
    const Vec3 lo = glm::min(a, b) - Vec3(pad), hi = glm::max(a, b) + Vec3(pad);
    auto cell = [&](float v, float o, int n) {
        return std::clamp(static_cast<int>(std::floor((v - o) / cellSize)), 0, n - 1);
    };
    // One sample beyond the far end's cell, because that cell's triangles use its far corners too.
    const int x0 = cell(lo.x, origin.x, width), x1 = std::min(cell(hi.x, origin.x, width) + 1, width - 1);
    const int z0 = cell(lo.z, origin.z, depth), z1 = std::min(cell(hi.z, origin.z, depth) + 1, depth - 1);
    // A path wholly beside the grid cannot meet it.
    if (hi.x < origin.x || hi.z < origin.z || lo.x > origin.x + cellSize * float(width - 1) ||
        lo.z > origin.z + cellSize * float(depth - 1))
        return false;
    float top = heights[static_cast<std::size_t>(z0 * width + x0)];
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            top = std::max(top, heights[static_cast<std::size_t>(z * width + x)]);
    // Also true for a path below the surface: only one whose lowest padded point clears the
    // highest sample is ruled out.
    return lo.y <= top + origin.y;
}

BuiltShape HeightFieldCollider::buildShape(const Vec3& lossyScale) const {
    BuiltShape s;
    s.concave = true;
    if (width < 2 || depth < 2 || heights.size() != static_cast<std::size_t>(width) * depth ||
        !(cellSize > 0)) {
        log::warning("height field on " + name() + " needs width x depth heights (" +
                     std::to_string(width) + " x " + std::to_string(depth) + ", got " +
                     std::to_string(heights.size()) + ") and a positive cell size");
        return s;
    }
    // Bullet reads the heights in place: the shape keeps its own copy.
    auto data = std::make_shared<std::vector<float>>(heights);
    const auto [lo, hi] = std::minmax_element(data->begin(), data->end());
    const float minH = *lo, maxH = *hi;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(width, depth, data->data(), minH,
                                                             maxH, 1, true);
    shape->setLocalScaling(btVector3(cellSize * lossyScale.x, lossyScale.y, cellSize * lossyScale.z));
    // The lowest and highest point of every 16 x 16 cells: a ray (a turret's line of sight)
    // skips the stretches of ground it passes high above instead of testing every cell.
    shape->buildAccelerator();
    // Bullet centres the grid on its bounding box.
    const Vec3 middle(float(width - 1) * 0.5f * cellSize, (minH + maxH) * 0.5f,
                      float(depth - 1) * 0.5f * cellSize);
    s.offset = (origin + middle) * lossyScale;
    s.shape = std::move(shape);
    s.storage = data;
    return s;
}

} // namespace eng
