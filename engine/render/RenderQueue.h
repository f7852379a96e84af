#pragma once
// The CPU half of drawing meshes: which mesh renderers become one instanced draw, and in which
// order see-through surfaces are drawn. Kept free of GL so it is tested headless.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// Same look: two renderers with equal materials may share one draw.
bool sameMaterial(const Material& a, const Material& b);

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    // How far the item's bounds centre is from the eye: opaque batches draw nearest first, so
    // the depth test spares the pixels of whatever lies behind them.
    float distance = 0.0f;
    // Opaque batches draw in rising order, nearest first within one order (MeshRenderer).
    int order = 0;
};

struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr; // the first item's; equal for the whole batch
    std::uint32_t firstInstance = 0;    // into RenderQueue::models
    std::uint32_t instanceCount = 0;
};

struct RenderQueue {
    // Opaque batches: every item sharing mesh and material in one batch; batches by their
    // first item's order, then nearest first (by their nearest item), then first seen.
    std::vector<DrawBatch> opaque;
    // Alpha and additive items sorted far to near; neighbours with the same mesh and material
    // merge, which keeps the order intact.
    std::vector<DrawBatch> transparent;
    // Model matrices, contiguous per batch.
    std::vector<Mat4> models;

    void clear();
    // Sorts `items` into batches as seen from `eye`.
    void build(const std::vector<DrawItem>& items, const Vec3& eye);
    std::size_t drawCount() const { return opaque.size() + transparent.size(); }
};

} // namespace eng
