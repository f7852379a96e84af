/*
 * Computes how much of a pixel a picture covers from the signed distances to its shapes. The
 * builder methods append shapes in paint order and return the picture for chaining; each shape
 * takes the erase mode in force when it is added. coverage then walks the list, scales each
 * distance to pixels and blends the result into a running value.
 */
#include "engine/ui/VectorPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace shape {

float circle(Vec2 p, float r) { return glm::length(p) - r; }

// Distance from the middle of the band less half its width. For r0 = 8 and r1 = 12, a point at
// radius 11 gives 1 - 2 = -1, inside.
float ring(Vec2 p, float r0, float r1) {
    return std::abs(glm::length(p) - (r0 + r1) / 2) - (r1 - r0) / 2;
}

// `half` includes the rounding: the box is shrunk by the radius, then grown back by the final
// subtraction. With half (10, 5) and radius 2, the point (12, 0) gives q = (4, -3) and a distance
// of 4 - 2 = 2.
float box(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is covered too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[i] - v[j], w = p - v[j];
        const Vec2 q = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::length(q));
        // The first test holds only when the edge's ends differ in y, so the division by e.y is
        // never by zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < v[j].x + (p.y - v[j].y) * e.x / e.y)
            inside = !inside;
    }
    return inside ? -d : d;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float half) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = glm::dot(ab, ab);
    // A line whose ends coincide becomes a dot of radius `half`.
    const float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t) - half;
}

// A pixel centred on the edge is half covered; the value reaches 1 at half a pixel inside and 0 at
// half a pixel outside.
float cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

} // namespace shape

namespace {

// Degrees clockwise from 12 o'clock (y down), in [0, 360).
float clockAngle(Vec2 p) {
    // The swapped arguments put zero at the top: (0, -1) gives 0, (1, 0) gives 90 and (-1, 0)
    // gives -90, which wraps to 270.
    float a = glm::degrees(std::atan2(p.x, -p.y));
    return a < 0 ? a + 360 : a;
}

Vec2 clockPoint(float deg, float r) {
    const float a = glm::radians(deg);
    return {std::sin(a) * r, -std::cos(a) * r};
}

} // namespace

VectorPicture& VectorPicture::add(Shape s) {
    s.erase = erase_;
    shapes_.push_back(std::move(s));
    return *this;
}

VectorPicture::Shape VectorPicture::make(Kind kind, Vec2 a, Vec2 b, float r, float w) {
    Shape s{};
    s.kind = kind;
    s.a = a;
    s.b = b;
    s.r = r;
    s.w = w;
    return s;
}

VectorPicture& VectorPicture::circle(Vec2 centre, float radius) {
    return add(make(Kind::Circle, centre, {0, 0}, radius, 0));
}

VectorPicture& VectorPicture::box(Vec2 centre, Vec2 half, float radius) {
    return add(make(Kind::Box, centre, half, radius, 0));
}

VectorPicture& VectorPicture::polygon(std::vector<Vec2> points) {
    Shape s = make(Kind::Polygon, {0, 0}, {0, 0}, 0, 0);
    s.points = std::move(points);
    return add(std::move(s));
}

VectorPicture& VectorPicture::line(Vec2 a, Vec2 b, float width) {
    return add(make(Kind::Line, a, b, 0, width));
}

VectorPicture& VectorPicture::ring(Vec2 centre, float radius, float width) {
    return add(make(Kind::Ring, centre, {0, 0}, radius, width));
}

VectorPicture& VectorPicture::arc(Vec2 centre, float radius, float width, float fromDeg,
                                  float toDeg) {
    Shape s = make(Kind::Arc, centre, {0, 0}, radius, width);
    s.from = fromDeg;
    s.to = toDeg;
    return add(std::move(s));
}

VectorPicture& VectorPicture::erasing() {
    erase_ = true;
    return *this;
}

VectorPicture& VectorPicture::painting() {
    erase_ = false;
    return *this;
}

float VectorPicture::distance(const Shape& s, Vec2 p) const {
    switch (s.kind) {
    case Kind::Circle: return shape::circle(p - s.a, s.r);
    case Kind::Box: return shape::box(p - s.a, s.b, s.r);
    case Kind::Polygon: return shape::polygon(p, s.points);
    case Kind::Line: return shape::segment(p, s.a, s.b, s.w / 2);
    // The width is split evenly about the radius: radius 30 and width 8 cover 26 to 34.
    case Kind::Ring: return shape::ring(p - s.a, s.r - s.w / 2, s.r + s.w / 2);
    case Kind::Arc: {
        const Vec2 q = p - s.a;
        const float band = shape::ring(q, s.r - s.w / 2, s.r + s.w / 2);
        const float span = s.to - s.from;
        // Measures the angle from the start of the sweep, so an arc may cross 12 o'clock if toDeg
        // runs past 360. From 300 to 420, a point at 30 gives 450, wrapped to 90, within the span
        // of 120.
        const float into = std::fmod(clockAngle(q) - s.from + 720.0f, 360.0f);
        if (into <= span) return band;
        // Outside the sweep: the distance to the nearer square end.
        float d = 1e30f;
        for (float end : {s.from, s.to}) {
            const Vec2 dir = clockPoint(end, 1);
            const Vec2 across{-dir.y, dir.x}; // the end's tangent
            // The point in the end's own axes: x is radial from the stroke's middle, y runs along
            // the tangent. The end is then a box of no thickness, as long as the stroke is wide.
            const Vec2 local{glm::dot(q, dir) - s.r, glm::dot(q, across)};
            d = std::min(d, shape::box(local, {s.w / 2, 0.0f}, 0));
        }
        // d is not negative here, so a point inside the band but past the sweep does not count as
        // covered.
        return std::max(band, d);
    }
    }
    return 1e30f;
}

float VectorPicture::coverage(Vec2 p, float pixelsPerUnit) const {
    float a = 0;
    for (const Shape& s : shapes_) {
        const float c = shape::cover(distance(s, p) * pixelsPerUnit);
        // The maximum keeps overlapping shapes from adding up beyond 1. Erasing scales what is
        // there: a full pixel cut by 0.25 keeps 0.75.
        a = s.erase ? a * (1 - c) : std::max(a, c);
    }
    return a;
}

} // namespace eng
