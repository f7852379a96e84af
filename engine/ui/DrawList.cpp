/*
 * Collects quads and triangles into one vertex list and one index list, cut into batches that
 * share a texture. Both add paths append vertices and indices first and call extendBatch last.
 * Draw order is kept, so textures A, B, A give three batches.
 */
#include "engine/ui/DrawList.h"

namespace eng {

void DrawList::extendBatch(const TexturePtr& texture, std::uint32_t count) {
    if (batches_.empty() || batches_.back().texture != texture) {
        UiBatch b;
        b.texture = texture;
        // The count new indices are already in indices_: with 18 there and a count of 6, the batch
        // starts at 12.
        b.firstIndex = static_cast<std::uint32_t>(indices_.size()) - count;
        batches_.push_back(b);
    }
    batches_.back().indexCount += count;
}

void DrawList::addQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color,
                       const TexturePtr& texture) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    extendBatch(texture, 6);
}

void DrawList::addRect(const Vec4& r, const Color& color, const TexturePtr& texture,
                       const Vec4& uv) {
    const Vec2 c[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    // Unlike r, which is position and size, uv holds two opposite corners.
    const Vec2 t[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    addQuad(c, t, color, texture);
}

void DrawList::addTriangles(const std::vector<UiVertex>& vertices, const TexturePtr& texture) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices_.push_back(vertices[i]);
        indices_.push_back(base + static_cast<std::uint32_t>(i));
    }
    extendBatch(texture, static_cast<std::uint32_t>(vertices.size()));
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

} // namespace eng
