#pragma once
// 2D drawing commands of one frame: UI widgets and the immediate-mode GUI fill it, the renderer
// draws it over the 3D scene in order. Positions are window pixels, origin top-left, y down.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct UiBatch {
    TexturePtr texture; // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Scissor rectangle in window pixels (x, y, w, h), or w < 0 for none.
    Vec4 clip{0, 0, -1, -1};
};

class DrawList {
public:
    // A quad from its four corners (top-left, top-right, bottom-right, bottom-left).
    void addQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color,
                 const TexturePtr& texture);
    void addRect(const Vec4& rect, const Color& color, const TexturePtr& texture = nullptr,
                 const Vec4& uvRect = {0, 0, 1, 1});
    void addTriangles(const std::vector<UiVertex>& vertices, const TexturePtr& texture);
    void clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

private:
    void extendBatch(const TexturePtr& texture, std::uint32_t count);
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

} // namespace eng
