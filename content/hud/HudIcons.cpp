/*
 * Draws each button picture from simple shapes on a grid centred on (0, 0) and turns it into a
 * sprite under its own name. The helpers at the top turn, scale and build point lists, and the
 * public functions combine them with strokes, rings and boxes. Shapes apply in the order they are
 * drawn: erasing cuts only what is already there, and painting has to be switched back on before
 * anything more is added.
 */
#include "content/hud/HudIcons.h"

#include <cmath>
#include <vector>

#include "engine/ui/Sprites.h"
#include "engine/ui/VectorPicture.h"

namespace content::hud::icons {

namespace {

using eng::Vec2;
using Points = std::vector<Vec2>;

constexpr float Pi = 3.14159265f;

// Turns points clockwise on the screen (the grid's y points down) and moves them.
Points turned(Points points, float degrees, Vec2 offset = {0, 0}, float scale = 1) {
    // Scales and turns about the grid's middle first and moves last, so the offset itself is
    // neither turned nor scaled. A nose at (0, -44) turned by 45 degrees lands near (31, -31), up
    // and to the right.
    const float c = std::cos(degrees * Pi / 180), s = std::sin(degrees * Pi / 180);
    for (Vec2& p : points) p = Vec2(c * p.x - s * p.y, s * p.x + c * p.y) * scale + offset;
    return points;
}

Vec2 turnedPoint(Vec2 p, float degrees, Vec2 offset = {0, 0}, float scale = 1) {
    return turned({p}, degrees, offset, scale)[0];
}

// A missile along the grid's up axis, nose at the top: body, nose cone, tail fins, canards.
void drawMissile(eng::VectorPicture& pic, float degrees, Vec2 at, float scale) {
    // Only points pass through the scale, so the stroke width has to be multiplied by hand. At 14
    // wide the body matches the nose cone's base, which runs from -7 to 7.
    pic.line(turnedPoint({0, -22}, degrees, at, scale), turnedPoint({0, 30}, degrees, at, scale),
             14 * scale);
    pic.polygon(turned({{-7, -22}, {0, -44}, {7, -22}}, degrees, at, scale));
    for (float side : {-1.0f, 1.0f}) {
        // The roots sit at 6, inside the body's half width of 7, so no gap shows between fin and
        // body.
        pic.polygon(turned({{side * 6, 12}, {side * 20, 34}, {side * 6, 32}}, degrees, at, scale));
        pic.polygon(turned({{side * 6, -14}, {side * 14, -4}, {side * 6, -4}}, degrees, at, scale));
    }
}

// A stroke's arrowhead at the end of an arc drawn clockwise from 12 o'clock.
Points arrowHead(Vec2 centre, float radius, float atDeg, bool clockwise, float size) {
    // The angle counts clockwise from 12 o'clock. At 90 degrees `out` is (1, 0), and the clockwise
    // direction is (0, 1), down the screen. The point lies `size` beyond the end of the arc.
    const float a = atDeg * Pi / 180;
    const Vec2 out{std::sin(a), -std::cos(a)};
    const Vec2 along = clockwise ? Vec2(-out.y, out.x) : Vec2(out.y, -out.x);
    const Vec2 tip = centre + out * radius;
    return {tip + along * size, tip + out * (size * 0.8f), tip - out * (size * 0.8f)};
}

// An almond from (-w, 0) to (w, 0), `h` high above and below the middle.
Points almond(float w, float h) {
    Points p;
    constexpr int n = 24;
    // The upper edge runs left to right with both corners, 25 points in all. The lower edge comes
    // back without them, adding 23, so no corner is doubled.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        p.emplace_back(-w + 2 * w * t, -h * std::sin(Pi * t));
    }
    for (int i = n - 1; i > 0; --i) {
        const float t = static_cast<float>(i) / n;
        p.emplace_back(-w + 2 * w * t, h * std::sin(Pi * t));
    }
    return p;
}

Points rectangle(Vec2 half) {
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

} // namespace

eng::Sprite gun() {
    eng::VectorPicture pic;
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        pic.box({x, 14}, {7, 18}, 1.5f);
        pic.polygon({{x - 7, -6}, {x - 5, -17}, {x, -27}, {x + 5, -17}, {x + 7, -6}});
        pic.box({x, 34}, {8.5f, 2.5f}, 1);
    }
    // The seam between each round's bullet and its case.
    pic.erasing().line({-30, -5}, {30, -5}, 2.5f);
    return eng::Sprites::picture("icon gun", pic);
}

eng::Sprite missile() {
    eng::VectorPicture pic;
    drawMissile(pic, 45, {0, 0}, 1);
    return eng::Sprites::picture("icon missile", pic);
}

eng::Sprite guided() {
    eng::VectorPicture pic;
    // Shrunk and moved down left, the missile has its nose near (10, -10), about 23 from the
    // target's middle and so outside the ring of radius 13.
    drawMissile(pic, 45, {-12, 12}, 0.72f);
    const Vec2 target{27, -27};
    pic.ring(target, 13, 5);
    for (const Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        pic.line(target + d * 17.0f, target + d * 23.0f, 4);
    pic.circle(target, 3.5f);
    return eng::Sprites::picture("icon guided", pic);
}

eng::Sprite boost() {
    eng::VectorPicture pic;
    pic.circle({0, 18}, 24).polygon({{-23, 12}, {-14, -16}, {0, -46}, {14, -16}, {23, 12}});
    // Cuts a smaller flame out of the first, leaving an outline; the core is painted afterwards,
    // or it would be cut away too.
    pic.erasing().circle({0, 24}, 12).polygon({{-11, 21}, {-6, 4}, {0, -12}, {6, 4}, {11, 21}});
    pic.painting().circle({0, 28}, 6);
    return eng::Sprites::picture("icon boost", pic);
}

eng::Sprite gear() {
    eng::VectorPicture pic;
    pic.box({0, -38}, {20, 4.5f}, 2);               // where the leg hinges in the bay
    pic.line({0, -36}, {0, 20}, 9);                  // the leg
    pic.line({-4, -16}, {-24, -36}, 6);              // its brace
    pic.ring({0, 24}, 19, 9).circle({0, 24}, 5);     // the wheel and its hub
    return eng::Sprites::picture("icon gear", pic);
}

eng::Sprite brake() {
    eng::VectorPicture pic;
    pic.ring({0, 0}, 22, 8);
    // The pads are centred on 270 and 90 degrees, left and right of the disc.
    pic.arc({0, 0}, 36, 7, 225, 315).arc({0, 0}, 36, 7, 45, 135);
    pic.box({0, -5}, {4, 10}, 2).circle({0, 12}, 4.5f);
    return eng::Sprites::picture("icon brake", pic);
}

eng::Sprite pause() {
    eng::VectorPicture pic;
    pic.box({-14, 0}, {8, 28}, 2.5f).box({14, 0}, {8, 28}, 2.5f);
    return eng::Sprites::picture("icon pause", pic);
}

eng::Sprite view() {
    eng::VectorPicture pic;
    pic.polygon(almond(46, 28));
    pic.erasing().polygon(almond(36, 19));
    pic.painting().circle({0, 0}, 15);
    pic.erasing().circle({-5, -5}, 4.5f);
    return eng::Sprites::picture("icon view", pic);
}

eng::Sprite tilt() {
    eng::VectorPicture pic;
    constexpr float lean = -22;
    pic.polygon(turned(rectangle({30, 17}), lean));
    pic.erasing().polygon(turned(rectangle({23, 11}), lean));
    pic.painting().circle(turnedPoint({26.5f, 0}, lean), 2.5f);
    // The arcs lie half a turn apart and both arrowheads point clockwise, so together they read as
    // one rocking movement.
    pic.arc({0, 0}, 43, 6, 300, 345).polygon(arrowHead({0, 0}, 43, 345, true, 10));
    pic.arc({0, 0}, 43, 6, 120, 165).polygon(arrowHead({0, 0}, 43, 165, true, 10));
    return eng::Sprites::picture("icon tilt", pic);
}

eng::Sprite stick() {
    eng::VectorPicture pic;
    pic.box({0, 36}, {32, 8}, 7);
    pic.line({0, 32}, {0, -12}, 9);
    pic.circle({0, -24}, 15);
    pic.erasing().circle({-5, -29}, 4);
    return eng::Sprites::picture("icon stick", pic);
}

} // namespace content::hud::icons
