#pragma once
// A picture described as shapes on a 100 x 100 grid (origin at the centre, y down): filled
// circles, boxes and polygons, strokes along lines, rings and arcs. Shapes are painted in
// order; after `erasing()` they cut what lies under them until `painting()`. The picture is
// resolution free: each pixel's coverage comes from the signed distance to the shapes, so it
// rasterizes with clean anti-aliased edges at any size (Sprites::picture makes a sprite of it).

#include <vector>

#include "engine/math/Math.h"

namespace eng {

// Signed distances (negative inside) of the basic shapes, for any picture drawn in code.
namespace shape {
float circle(Vec2 p, float r);
// A band of the circle of radius (r0 + r1) / 2, from radius r0 to r1.
float ring(Vec2 p, float r0, float r1);
// A box of half size `half` with corners rounded by `radius`.
float box(Vec2 p, Vec2 half, float radius);
// A closed polygon (even-odd rule).
float polygon(Vec2 p, const std::vector<Vec2>& points);
// A segment from a to b with round caps, of half width `half`.
float segment(Vec2 p, Vec2 a, Vec2 b, float half);
// Coverage of a pixel whose centre is `d` pixels from the edge.
float cover(float d);
} // namespace shape

class VectorPicture {
public:
    VectorPicture& circle(Vec2 centre, float radius);
    VectorPicture& box(Vec2 centre, Vec2 half, float radius = 0);
    VectorPicture& polygon(std::vector<Vec2> points);
    // A stroke of `width` with round ends.
    VectorPicture& line(Vec2 a, Vec2 b, float width);
    // A stroke along the circle of `radius`.
    VectorPicture& ring(Vec2 centre, float radius, float width);
    // A stroke along the circle from `fromDeg` to `toDeg`, clockwise from 12 o'clock, with
    // square ends.
    VectorPicture& arc(Vec2 centre, float radius, float width, float fromDeg, float toDeg);

    VectorPicture& erasing();
    VectorPicture& painting();

    // Coverage 0..1 at a grid point, with `pixelsPerUnit` pixels to one grid unit.
    float coverage(Vec2 p, float pixelsPerUnit) const;
    bool empty() const { return shapes_.empty(); }

private:
    enum class Kind { Circle, Box, Polygon, Line, Ring, Arc };
    struct Shape {
        Kind kind;
        bool erase;
        Vec2 a{0}, b{0};    // centre / half size, or the line's ends
        float r = 0, w = 0; // radius, width
        float from = 0, to = 0;
        std::vector<Vec2> points;
    };
    static Shape make(Kind kind, Vec2 a, Vec2 b, float r, float w);
    float distance(const Shape& s, Vec2 p) const;
    VectorPicture& add(Shape s);

    std::vector<Shape> shapes_;
    bool erase_ = false;
};

} // namespace eng
