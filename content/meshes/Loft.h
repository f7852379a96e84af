#pragma once
// Lofting: a smooth skin stretched over a row of cross-sections. Fuselages are lofted along
// the body axis from rounded sections; wings, tails and fins are lofted along their span from
// aerofoil sections.

#include <functional>
#include <vector>

#include "content/meshes/MeshBuilder.h"

namespace content {

// Colour of a skin vertex from its position (paint schemes are functions of place).
using Paint = std::function<Color(const Vec3& position)>;

// A closed ring of points, all the same count along one loft. A ring whose points all
// coincide is a tip: the skin closes to a single point there.
using Ring = std::vector<Vec3>;

// Joins consecutive rings with a smooth skin; open ends get flat caps. The outside is the side
// away from the rings' centre line.
eng::Mesh loftRings(const std::vector<Ring>& rings, const Paint& paint, bool capEnds = true);

// One station of a body loft: a rounded section across the z axis at `z`.
struct BodySection {
    float z;
    float halfWidth;
    float top;    // height of the top above `y`
    float bottom; // depth of the bottom below `y`
    float y = 0;
    float squareness = 2.0f; // 2: ellipse; higher: boxier (slab-sided fuselages)
};

// How finely a loft is cut between the given stations: the spacing of the rings along the body
// or span. Near models keep the default (the paint's zones need it); stand-ins seen from far
// away take wider steps.
struct LoftSpacing {
    float body = 0.45f;
    float span = 0.6f;
};

// A fuselage, nose cone, canopy or nozzle: sections ordered along z.
eng::Mesh loftBody(const std::vector<BodySection>& sections, int segments, const Paint& paint,
                   const LoftSpacing& spacing = {});

// One spanwise station of a flying surface.
struct AerofoilStation {
    Vec3 leadingEdge;
    float chord;
    float thickness; // fraction of the chord
};

// A wing, tail or fin panel lofted through its stations. `chordDir` points from the leading
// to the trailing edge (usually -z); `thicknessDir` is the surface's "up".
eng::Mesh loftAerofoil(const std::vector<AerofoilStation>& stations, const Vec3& chordDir,
                       const Vec3& thicknessDir, const Paint& paint, int chordPoints = 7,
                       const LoftSpacing& spacing = {});

} // namespace content
