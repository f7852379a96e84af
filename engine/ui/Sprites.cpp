#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

namespace {

// Alpha at a pixel centre; p in pixels from the image centre, y down.
using Shape = std::function<float(Vec2 p)>;

// Coverage of a shape whose signed distance (pixels, negative inside) is d.
float cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float circleSd(Vec2 p, float r) { return glm::length(p) - r; }
float ringSd(Vec2 p, float r0, float r1) { return std::abs(glm::length(p) - (r0 + r1) / 2) - (r1 - r0) / 2; }
float boxSd(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// Distance to a closed polygon: to its nearest edge, negative inside (even-odd rule).
float polygonSd(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[i] - v[j], w = p - v[j];
        const Vec2 q = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::length(q));
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < v[j].x + (p.y - v[j].y) * e.x / e.y)
            inside = !inside;
    }
    return inside ? -d : d;
}

// Five points up, alternating between the outer and inner radius.
std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(36.0f * static_cast<float>(i));
        const float r = i % 2 ? inner : outer;
        pts.emplace_back(std::sin(a) * r, -std::cos(a) * r);
    }
    return pts;
}

Sprite rasterize(const std::string& name, int w, int h, const Shape& shape, Vec4 border = {}) {
    static std::map<std::string, Sprite> cache; // the pictures never change once made
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = "sprite:" + name;
    tex->width = w;
    tex->height = h;
    tex->rgba.resize(static_cast<std::size_t>(w * h * 4));
    const Vec2 centre{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 p = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            const float a = std::clamp(shape(p), 0.0f, 1.0f);
            auto* px = &tex->rgba[static_cast<std::size_t>((y * w + x) * 4)];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    Sprite s{tex, {0, 0, 1, 1}, border};
    cache[name] = s;
    return s;
}

float unionOf(float a, float b) { return std::max(a, b); }

} // namespace

Sprite Sprites::roundedFrame() {
    return rasterize("roundedFrame", 64, 64,
                     [](Vec2 p) { return cover(std::abs(boxSd(p, {29, 29}, 14)) - 2.5f); },
                     {20, 20, 20, 20});
}

Sprite Sprites::roundedPanel() {
    return rasterize("roundedPanel", 64, 64, [](Vec2 p) { return cover(boxSd(p, {31, 31}, 14)); },
                     {20, 20, 20, 20});
}

Sprite Sprites::circle() {
    return rasterize("circle", 128, 128, [](Vec2 p) { return cover(circleSd(p, 62)); });
}

Sprite Sprites::ring() {
    return rasterize("ring", 128, 128, [](Vec2 p) { return cover(ringSd(p, 54, 62)); });
}

Sprite Sprites::arrow() {
    return rasterize("arrow", 64, 64, [](Vec2 p) {
        return cover(polygonSd(p, {{0, 28}, {-24, -20}, {24, -20}}));
    });
}

Sprite Sprites::star() {
    static const std::vector<Vec2> points = starPoints(62, 25);
    return rasterize("star", 128, 128, [](Vec2 p) { return cover(polygonSd(p, points)); });
}

Sprite Sprites::lock() {
    return rasterize("lock", 64, 64, [](Vec2 p) {
        const float body = cover(boxSd(p - Vec2(0, 10), {20, 16}, 4));
        const float shackle = p.y < -6 ? cover(ringSd(p - Vec2(0, -6), 10, 16)) : 0.0f;
        const float legs = cover(std::min(boxSd(p - Vec2(-13, -3), {3, 4}, 0),
                                          boxSd(p - Vec2(13, -3), {3, 4}, 0)));
        const float keyhole = cover(circleSd(p - Vec2(0, 8), 4));
        return unionOf(unionOf(body, shackle), legs) * (1 - keyhole);
    });
}

Sprite Sprites::crosshair() {
    return rasterize("crosshair", 128, 128, [](Vec2 p) {
        float a = cover(ringSd(p, 38, 43));
        const Vec2 q = glm::abs(p);
        a = unionOf(a, cover(boxSd(Vec2(q.x - 52, p.y), {10, 2}, 0)));
        a = unionOf(a, cover(boxSd(Vec2(p.x, q.y - 52), {2, 10}, 0)));
        return unionOf(a, cover(circleSd(p, 3)));
    });
}

Sprite Sprites::radarDisc() {
    return rasterize("radarDisc", 256, 256, [](Vec2 p) {
        const float inside = cover(circleSd(p, 126));
        float lines = cover(ringSd(p, 123, 127));
        lines = unionOf(lines, cover(ringSd(p, 83, 85)));
        lines = unionOf(lines, cover(ringSd(p, 41, 43)));
        lines = unionOf(lines, 0.6f * cover(std::min(std::abs(p.x), std::abs(p.y)) - 1));
        return inside * unionOf(0.3f, lines);
    });
}

Sprite Sprites::radarBeam() {
    return rasterize("radarBeam", 256, 256, [](Vec2 p) {
        constexpr float width = 40; // degrees of trail
        const float angle = glm::degrees(std::atan2(p.x, -p.y)); // 0 up, clockwise positive
        const float behind = -angle; // trail lies counter-clockwise of the leading edge
        if (behind < 0 || behind > width) return 0.0f;
        return cover(circleSd(p, 126)) * (1 - behind / width) * 0.8f;
    });
}

Sprite Sprites::joystickBase() {
    return rasterize("joystickBase", 256, 256, [](Vec2 p) {
        return unionOf(0.25f * cover(circleSd(p, 124)), cover(ringSd(p, 116, 125)));
    });
}

Sprite Sprites::joystickKnob() {
    return rasterize("joystickKnob", 128, 128, [](Vec2 p) {
        return unionOf(0.8f * cover(circleSd(p, 60)), cover(ringSd(p, 54, 61)));
    });
}

} // namespace eng
