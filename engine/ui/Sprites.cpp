/*
 * Turns small alpha functions into white textures and keeps each result by name. Every picture
 * goes through rasterize, which samples its function once per pixel on the first request and
 * afterwards returns the cached sprite. The functions work in pixels from the image centre with y
 * down, and combine coverages: the larger value joins shapes, a product cuts one with another.
 */
#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/VectorPicture.h"

namespace eng {

namespace {

// Alpha at a pixel centre; p in pixels from the image centre, y down.
using Shape = std::function<float(Vec2 p)>;

using shape::cover;

// Five points up, alternating between the outer and inner radius.
std::vector<Vec2> starPoints(float outer, float inner) {
    // Starts at angle 0, which is straight up because y points down, and goes clockwise in steps
    // of 36 degrees; odd points take the inner radius.
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(36.0f * static_cast<float>(i));
        const float r = i % 2 ? inner : outer;
        pts.emplace_back(std::sin(a) * r, -std::cos(a) * r);
    }
    return pts;
}

Sprite rasterize(const std::string& name, int w, int h, const Shape& alphaAt, Vec4 border = {}) {
    static std::map<std::string, Sprite> cache; // the pictures never change once made
    // The name alone is the key: on a hit the size, shape and border passed in are ignored, so
    // whatever changes the picture must be part of its name. Copies of a sprite share one texture.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = "sprite:" + name;
    tex->width = w;
    tex->height = h;
    tex->rgba.resize(static_cast<std::size_t>(w * h * 4));
    const Vec2 centre{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps shapes symmetric: in a 64 wide image the columns run
            // from -31.5 to 31.5.
            const Vec2 p = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            const float a = std::clamp(alphaAt(p), 0.0f, 1.0f);
            auto* px = &tex->rgba[static_cast<std::size_t>((y * w + x) * 4)];
            // Colour stays white even where alpha is 0, so only the alpha channel carries the
            // shape.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    Sprite s{tex, {0, 0, 1, 1}, border};
    cache[name] = s;
    return s;
}

float unionOf(float a, float b) { return std::max(a, b); }

} // namespace

Sprite Sprites::picture(const std::string& name, const VectorPicture& picture, int size) {
    const float pixelsPerUnit = static_cast<float>(size) / 100.0f;
    // The size is in the key, so one name can exist at several sizes. Pictures span 100 units: at
    // size 128 a unit is 1.28 pixels, and positions of -64 to 64 pixels become -50 to 50 units.
    // Capturing the picture by reference works because rasterize calls the function only before it
    // returns.
    return rasterize("picture:" + name + "@" + std::to_string(size), size, size,
                     [&picture, pixelsPerUnit](Vec2 p) {
                         return picture.coverage(p / pixelsPerUnit, pixelsPerUnit);
                     });
}

Sprite Sprites::roundedFrame() {
    // The absolute distance to the box's edge, less 2.5, leaves a band 5 pixels wide around that
    // edge. The rounded corners end 17 pixels from the image's side, inside the 20 pixel slice
    // border, so slicing does not stretch them.
    return rasterize("roundedFrame", 64, 64,
                     [](Vec2 p) { return cover(std::abs(shape::box(p, {29, 29}, 14)) - 2.5f); },
                     {20, 20, 20, 20});
}

Sprite Sprites::roundedPanel() {
    return rasterize("roundedPanel", 64, 64, [](Vec2 p) { return cover(shape::box(p, {31, 31}, 14)); },
                     {20, 20, 20, 20});
}

Sprite Sprites::circle() {
    return rasterize("circle", 128, 128, [](Vec2 p) { return cover(shape::circle(p, 62)); });
}

Sprite Sprites::ring() {
    return rasterize("ring", 128, 128, [](Vec2 p) { return cover(shape::ring(p, 54, 62)); });
}

Sprite Sprites::arrow() {
    return rasterize("arrow", 64, 64, [](Vec2 p) {
        return cover(shape::polygon(p, {{0, 28}, {-24, -20}, {24, -20}}));
    });
}

Sprite Sprites::star() {
    static const std::vector<Vec2> points = starPoints(62, 25);
    return rasterize("star", 128, 128, [](Vec2 p) { return cover(shape::polygon(p, points)); });
}

Sprite Sprites::lock() {
    return rasterize("lock", 64, 64, [](Vec2 p) {
        const float body = cover(shape::box(p - Vec2(0, 10), {20, 16}, 4));
        // Only the upper half of the ring is kept, and it ends level with the top of the body at y
        // = -6.
        const float shackle = p.y < -6 ? cover(shape::ring(p - Vec2(0, -6), 10, 16)) : 0.0f;
        // The legs span x 10 to 16 on both sides, matching the ring's radii, and y -7 to 1, so
        // they overlap both ring and body and leave no seam.
        const float legs = cover(std::min(shape::box(p - Vec2(-13, -3), {3, 4}, 0),
                                          shape::box(p - Vec2(13, -3), {3, 4}, 0)));
        const float keyhole = cover(shape::circle(p - Vec2(0, 8), 4));
        return unionOf(unionOf(body, shackle), legs) * (1 - keyhole);
    });
}

Sprite Sprites::crosshair() {
    return rasterize("crosshair", 128, 128, [](Vec2 p) {
        float a = cover(shape::ring(p, 38, 43));
        // Folding the point into one quadrant lets a single box draw two opposite ticks. Each runs
        // from 42 to 62 pixels out, so it meets the ring.
        const Vec2 q = glm::abs(p);
        a = unionOf(a, cover(shape::box(Vec2(q.x - 52, p.y), {10, 2}, 0)));
        a = unionOf(a, cover(shape::box(Vec2(p.x, q.y - 52), {2, 10}, 0)));
        return unionOf(a, cover(shape::circle(p, 3)));
    });
}

Sprite Sprites::radarDisc() {
    return rasterize("radarDisc", 256, 256, [](Vec2 p) {
        const float inside = cover(shape::circle(p, 126));
        float lines = cover(shape::ring(p, 123, 127));
        lines = unionOf(lines, cover(shape::ring(p, 83, 85)));
        lines = unionOf(lines, cover(shape::ring(p, 41, 43)));
        lines = unionOf(lines, 0.6f * cover(std::min(std::abs(p.x), std::abs(p.y)) - 1));
        // The larger value is taken, not the sum, so lines keep their own strength over the 0.3
        // background; the product trims everything to the disc.
        return inside * unionOf(0.3f, lines);
    });
}

Sprite Sprites::radarBeam() {
    return rasterize("radarBeam", 256, 256, [](Vec2 p) {
        constexpr float width = 40; // degrees of trail
        const float angle = glm::degrees(std::atan2(p.x, -p.y)); // 0 up, clockwise positive
        const float behind = -angle; // trail lies counter-clockwise of the leading edge
        if (behind < 0 || behind > width) return 0.0f;
        // Alpha is 0.8 at the leading edge and falls to 0 after 40 degrees: 10 degrees behind, it
        // is 0.75 * 0.8 = 0.6.
        return cover(shape::circle(p, 126)) * (1 - behind / width) * 0.8f;
    });
}

Sprite Sprites::joystickBase() {
    return rasterize("joystickBase", 256, 256, [](Vec2 p) {
        return unionOf(0.25f * cover(shape::circle(p, 124)), cover(shape::ring(p, 116, 125)));
    });
}

Sprite Sprites::joystickKnob() {
    return rasterize("joystickKnob", 128, 128, [](Vec2 p) {
        return unionOf(0.8f * cover(shape::circle(p, 60)), cover(shape::ring(p, 54, 61)));
    });
}

} // namespace eng
