/*
 * Turns geometry in an element's local coordinates into draw-list entries. A rectangle becomes
 * four corners and uvs, which are reordered and moved through the painter's matrix; triangles take
 * the same matrix on a copy of their vertices. Callers therefore pass local points, never points
 * already transformed.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace eng {

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 Sprite::pixelSize() const {
    if (!texture) return {0, 0};
    return {std::abs(uv.z - uv.x) * static_cast<float>(texture->width),
            std::abs(uv.w - uv.y) * static_cast<float>(texture->height)};
}

void UiPainter::quad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color,
                     const TexturePtr& texture) {
    // DrawList wants top-left, top-right, bottom-right, bottom-left.
    const int order[4] = {1, 2, 3, 0};
    Vec2 c[4], t[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = ui::apply(m_, corners[order[i]]);
        t[i] = uvs[order[i]];
    }
    list_.addQuad(c, t, color, texture);
}

void UiPainter::rect(const Vec4& r, const Vec4& uv, const Color& color,
                     const TexturePtr& texture) {
    const Vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
    // v grows downward while local y grows upward, so the bottom corners take uv.w and the top
    // ones uv.y.
    const Vec2 t[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    quad(c, t, color, texture);
}

void UiPainter::triangles(std::vector<UiVertex> local, const TexturePtr& texture) {
    for (auto& v : local) v.position = ui::apply(m_, v.position);
    list_.addTriangles(local, texture);
}

// The first column is where a unit step along x lands, so its length ignores rotation: a scale of
// 2 gives 2 at any angle.
float UiPainter::pixelScale() const { return glm::length(Vec2(m_[0])); }

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

} // namespace eng
