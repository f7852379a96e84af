#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

void Image::setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

Vec2 Image::uvAt(const Vec4& r, const Vec2& p) const {
    const Vec4& uv = sprite.uv;
    const float fx = r.z != 0 ? (p.x - r.x) / r.z : 0;
    const float fy = r.w != 0 ? (r.y + r.w - p.y) / r.w : 0; // v runs down from the top
    return {uv.x + (uv.z - uv.x) * fx, uv.y + (uv.w - uv.y) * fy};
}

void Image::populate(UiPainter& p, const Vec4& r) const {
    switch (type) {
    case ImageType::Simple: drawSimple(p, r); break;
    case ImageType::Sliced: drawSliced(p, r); break;
    case ImageType::Filled:
        if (fillMethod == FillMethod::Radial360)
            drawRadialFill(p, r);
        else
            drawLinearFill(p, r);
        break;
    }
}

void Image::drawSimple(UiPainter& p, const Vec4& r) const {
    Vec4 area = r;
    const Vec2 px = sprite.pixelSize();
    if (preserveAspect && px.x > 0 && px.y > 0 && r.z > 0 && r.w > 0) {
        const float s = std::min(r.z / px.x, r.w / px.y);
        const Vec2 size = px * s;
        area = {r.x + (r.z - size.x) / 2, r.y + (r.w - size.y) / 2, size.x, size.y};
    }
    p.rect(area, sprite.uv, drawColor(), sprite.texture);
}

// Nine pieces: the corners keep their pixel size, the edges stretch one way, the middle both.
void Image::drawSliced(UiPainter& p, const Vec4& r) const {
    if (!sprite || sprite.border == Vec4(0)) {
        drawSimple(p, r);
        return;
    }
    const Vec4& b = sprite.border; // left, bottom, right, top
    // Borders wider than the rectangle shrink together so the corners still meet.
    const float sx = (b.x + b.z) > r.z ? r.z / (b.x + b.z) : 1.0f;
    const float sy = (b.y + b.w) > r.w ? r.w / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.x, r.x + b.x * sx, r.x + r.z - b.z * sx, r.x + r.z};
    const float ys[4] = {r.y, r.y + b.y * sy, r.y + r.w - b.w * sy, r.y + r.w};
    const float tw = static_cast<float>(sprite.texture->width);
    const float th = static_cast<float>(sprite.texture->height);
    const Vec4& uv = sprite.uv;
    const float us[4] = {uv.x, uv.x + b.x / tw, uv.z - b.z / tw, uv.z};
    const float vs[4] = {uv.w, uv.w - b.y / th, uv.y + b.w / th, uv.y}; // bottom to top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Vec4 piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (piece.z <= 0 || piece.w <= 0) continue;
            p.rect(piece, {us[i], vs[j + 1], us[i + 1], vs[j]}, drawColor(), sprite.texture);
        }
}

void Image::drawLinearFill(UiPainter& p, const Vec4& r) const {
    if (fillAmount_ <= 0) return;
    Vec4 part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.z = r.z * fillAmount_;
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) part.x = r.x + r.z - part.z;
    } else {
        part.w = r.w * fillAmount_;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) part.y = r.y + r.w - part.w;
    }
    const Vec2 uvMin = uvAt(r, {part.x, part.y + part.w}); // top-left
    const Vec2 uvMax = uvAt(r, {part.x + part.z, part.y}); // bottom-right
    p.rect(part, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}, drawColor(), sprite.texture);
}

// A triangle fan from the centre to the rectangle's outline, sweeping fillAmount of a turn
// from the origin edge. Breaking the outline at every corner the sweep passes keeps each
// triangle's outer edge on one side of the rectangle, so the fan covers it exactly.
void Image::drawRadialFill(UiPainter& p, const Vec4& r) const {
    if (fillAmount_ <= 0) return;
    const Vec2 c{r.x + r.z / 2, r.y + r.w / 2};
    const Vec2 half{r.z / 2, r.w / 2};
    static constexpr float originAngle[4] = {-90, 0, 90, 180}; // bottom, right, top, left
    const float start = originAngle[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f; // y is up: clockwise is decreasing angle
    const float sweep = fillAmount_ * 360.0f;

    std::vector<float> steps{0.0f}; // angles travelled from the start
    for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const float a = glm::degrees(std::atan2(corner.y * half.y, corner.x * half.x));
        float travelled = std::fmod(dir * (a - start), 360.0f);
        if (travelled < 0) travelled += 360.0f;
        if (travelled > 0 && travelled < sweep) steps.push_back(travelled);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    auto outline = [&](float travelled) {
        const float a = glm::radians(start + dir * travelled);
        const Vec2 d{std::cos(a), std::sin(a)};
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    const Color col = drawColor();
    auto vertex = [&](const Vec2& pos) { return UiVertex{pos, uvAt(r, pos), col}; };
    std::vector<UiVertex> fan;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        fan.push_back(vertex(c));
        fan.push_back(vertex(outline(steps[i])));
        fan.push_back(vertex(outline(steps[i + 1])));
    }
    p.triangles(std::move(fan), sprite.texture);
}

} // namespace eng
