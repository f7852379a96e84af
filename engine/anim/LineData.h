#pragma once
// What the renderer reads from a line renderer: a ribbon through points that faces the camera.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace eng {

struct LineData {
    std::vector<Vec3> positions;
    bool useWorldSpace = true; // false: local to the line renderer's transform
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    BlendMode blend = BlendMode::Alpha;
};

// Copies the look fields a line or trail renderer exposes (colours, widths, blend).
template <class Renderer> void copyLineStyle(const Renderer& r, LineData& d) {
    d.startColor = r.startColor;
    d.endColor = r.endColor;
    d.startWidth = r.startWidth;
    d.endWidth = r.endWidth;
    d.blend = r.blend;
}

} // namespace eng
