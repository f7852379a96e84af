/*
 * Paints the HUD's textures on the CPU by calling a shading function once for each pixel centre.
 * The shaders treat shapes as distances from an edge, and band and inside turn such a distance
 * into coverage that fades over one pixel, so lines look smooth without oversampling. Coverage
 * mostly ends up in alpha, and overlapping shapes are joined with max so that crossings grow no
 * brighter. Pictures without a parameter sit in function-local statics and are shared by their
 * callers; those that take a colour are painted again on each call.
 */
#include "content/hud/HudPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace content::hud {

namespace {

using eng::Color;
using eng::Vec2;

// Paints every pixel with `shade`, given its centre relative to the picture's centre (y down).
eng::TexturePtr paint(const std::string& name, int w, int h,
                      const std::function<Color(Vec2)>& shade) {
    auto t = std::make_shared<eng::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half pixel moves the sample to the pixel's centre, which keeps the picture
            // symmetric: at a width of 256, x runs from -127.5 to 127.5 and is never 0.
            const Vec2 p{static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2,
                         static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2};
            const Color c = shade(p);
            std::uint8_t* px = &t->rgba[static_cast<std::size_t>((y * w + x) * 4)];
            for (int k = 0; k < 4; ++k) {
                const float v = k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a;
                // Clamping comes first because converting an out-of-range float to a byte is
                // undefined; adding 0.5 rounds, so 0.5 becomes 128 and 1.0 stays 255.
                px[k] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    return t;
}

// Coverage of a band of half-width `half` around distance 0 (soft by one pixel).
float band(float d, float half) { return std::clamp(half + 0.5f - std::abs(d), 0.0f, 1.0f); }
// Coverage of a filled shape from its signed distance, negative inside: 1 at -0.5, half on the
// edge, 0 from 0.5 outwards.
float inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
Color white(float a) { return {1, 1, 1, a}; }

float brackets(Vec2 p, float half, float arm, float thickness) {
    // Taking absolute values folds the four corners into one, so a single bracket is worked out.
    // With half 28 and arm 10, the upright stroke at x = 28 starts beyond y = 18.
    const Vec2 q = glm::abs(p);
    const float vertical = band(q.x - half, thickness) * (q.y > half - arm ? 1.0f : 0.0f) *
                           inside(q.y - half - thickness);
    const float horizontal = band(q.y - half, thickness) * (q.x > half - arm ? 1.0f : 0.0f) *
                             inside(q.x - half - thickness);
    return std::max(vertical, horizontal);
}

} // namespace

eng::TexturePtr radarBackground() {
    static eng::TexturePtr t = paint("radar background", 256, 256, [](Vec2 p) {
        const float r = glm::length(p);
        const float disc = inside(r - 126);
        // The cross lines fall between pixel centres: at x = 0.5 the band gives 0.6, scaled to
        // 0.36, on both sides of the middle.
        float lines = std::max({band(r - 124, 1.5f), band(r - 84, 0.8f), band(r - 42, 0.8f),
                                0.6f * band(p.x, 0.6f), 0.6f * band(p.y, 0.6f)});
        const Color ground{0.04f, 0.16f, 0.08f, 0.75f};
        const Color line{0.35f, 1.0f, 0.5f, 1.0f};
        // A faint line tints the ground without making it more see-through: at 0.36 the alpha
        // stays 0.75, while a full ring raises it to 1.
        const float a = disc * std::max(ground.a, lines);
        const float l = lines * disc;
        return Color{ground.r + (line.r - ground.r) * l, ground.g + (line.g - ground.g) * l,
                     ground.b + (line.b - ground.b) * l, a};
    });
    return t;
}

eng::TexturePtr radarCompass() {
    static eng::TexturePtr t = paint("radar compass", 48, 48, [](Vec2 p) {
        // A small north pointer above the centre and a ring round the jet.
        const float ring = band(glm::length(p) - 6, 0.8f);
        // The pointer's tip is at y = -22 and it widens towards the centre, to a half-width of 4.2
        // at y = -10.
        const float north = (p.y < -8 && p.y > -22 && std::abs(p.x) < (p.y + 22) * 0.35f) ? 1.0f : 0.0f;
        return Color{0.6f, 1.0f, 0.7f, std::max(ring, north)};
    });
    return t;
}

eng::TexturePtr radarSweep() {
    static eng::TexturePtr t = paint("radar sweep", 64, 128, [](Vec2 p) {
        // Angle from the down direction of the left edge, about the top-left corner.
        const Vec2 q = p + Vec2(32, 64);
        // Passing x before y measures the angle from straight down; the trail then falls from 0.45
        // on the edge to 0 at 26 degrees.
        const float a = std::atan2(q.x, q.y) * 180.0f / std::numbers::pi_v<float>; // 0 on the edge
        const float lead = band(q.x, 1.0f);
        const float trail = std::clamp(1.0f - a / 26.0f, 0.0f, 1.0f) * 0.45f;
        return Color{0.45f, 1.0f, 0.55f, std::max(lead, trail)};
    });
    return t;
}

eng::TexturePtr radarMark(const Color& colour) {
    return paint("radar mark", 16, 16, [colour](Vec2) { return colour; });
}

eng::TexturePtr targetMarker() {
    static eng::TexturePtr t = paint("target marker", 64, 64, [](Vec2 p) {
        return white(brackets(p, 28, 10, 1.5f));
    });
    return t;
}

eng::TexturePtr lockCandidateBox(const Color& colour) {
    return paint("lock candidate", 72, 72, [colour](Vec2 p) {
        const Vec2 q = glm::abs(p);
        const float edge = std::max(band(q.x - 32, 0.8f) * inside(q.y - 33),
                                    band(q.y - 32, 0.8f) * inside(q.x - 33));
        return Color{colour.r, colour.g, colour.b, edge};
    });
}

eng::TexturePtr lockedBox(const Color& colour) {
    return paint("locked", 88, 88, [colour](Vec2 p) {
        const Vec2 q = glm::abs(p);
        const float edge = std::max(band(q.x - 38, 2.0f) * inside(q.y - 40),
                                    band(q.y - 38, 2.0f) * inside(q.x - 40));
        // The ticks run from 28 out to the picture's edge at 44, crossing the box line at 38.
        const float ticks = std::max(band(p.x, 1.5f) * (q.y > 28 && q.y < 44 ? 1.0f : 0.0f),
                                     band(p.y, 1.5f) * (q.x > 28 && q.x < 44 ? 1.0f : 0.0f));
        const float dot = inside(glm::length(p) - 3);
        return Color{colour.r, colour.g, colour.b, std::max({edge, ticks, dot})};
    });
}

} // namespace content::hud
