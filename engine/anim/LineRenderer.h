#pragma once
// A line through points the game places, drawn as a camera-facing ribbon whose colour and
// width run from the first point to the last.

#include <vector>

#include "engine/anim/LineData.h"
#include "engine/core/Behaviour.h"

namespace eng {

class LineRenderer : public Behaviour {
public:
    // Gathered for drawing every frame: the World keeps a list of them.
    using WorldIndexKey = LineRenderer;
    bool useWorldSpace = true; // false: points are local to this object's transform
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return static_cast<int>(data_.positions.size()); }
    // New points start at the origin; fewer drops the last ones.
    void setPositionCount(int n);
    // An index outside 0 .. count-1 is refused with a warning.
    void setPosition(int index, const Vec3& p);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> points);
    const std::vector<Vec3>& positions() const { return data_.positions; }

    const LineData& data() const;

private:
    mutable LineData data_;
};

} // namespace eng
