#include "engine/render/UiFiltering.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Texels per pixel along the window's x and y axes (the columns), over one triangle; false for
// a triangle with no area.
bool texelsPerPixel(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Vec2& size,
                    glm::mat2& out) {
    const glm::mat2 screen(b.position - a.position, c.position - a.position);
    const float det = glm::determinant(screen);
    if (std::abs(det) < 1e-6f) return false;
    const glm::mat2 texels((b.uv - a.uv) * size, (c.uv - a.uv) * size);
    out = texels * glm::inverse(screen);
    return true;
}

bool near(float v, float target) {
    return std::abs(v - target) < 1e-4f;
}

// Whether the texel grid sits on the pixel grid: one texel a pixel, no turn, whole offsets.
bool onPixelGrid(const glm::mat2& j, const UiVertex& v, const Vec2& size) {
    if (!near(j[0][0], 1) || !near(j[1][1], 1) || !near(j[0][1], 0) || !near(j[1][0], 0))
        return false;
    const Vec2 offset = v.uv * size - v.position;
    return std::abs(offset.x - std::round(offset.x)) < 1e-3f &&
           std::abs(offset.y - std::round(offset.y)) < 1e-3f;
}
} // namespace

UiFiltering uiFiltering(const DrawList& list, const UiBatch& batch) {
    const Texture* t = batch.texture.get();
    // Plain colour and unsmoothed textures sample one texel already; repeating ones keep their
    // own wrapping.
    if (!t || !t->filterLinear || t->repeat || t->width <= 0 || t->height <= 0)
        return UiFiltering::AsTexture;
    const Vec2 size(static_cast<float>(t->width), static_cast<float>(t->height));
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    bool grid = true;
    for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const UiVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        glm::mat2 j;
        if (!texelsPerPixel(a, b, c, size, j)) continue;
        // More than one texel a pixel along either axis: the smaller levels are read.
        if (std::max(glm::length(j[0]), glm::length(j[1])) > 1.0f + 1e-4f)
            return UiFiltering::OneLevel;
        grid = grid && onPixelGrid(j, a, size) && onPixelGrid(j, b, size) && onPixelGrid(j, c, size);
    }
    return grid ? UiFiltering::Nearest : UiFiltering::Smooth;
}

} // namespace eng
