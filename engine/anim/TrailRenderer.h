#pragma once
// A trail behind a moving object (missile smoke, bullet tracers): it records the object's world
// position late in every frame and lets each point go `time` seconds of game time later. The
// ribbon starts at the object (start colour and width) and ends at the oldest point.

#include <vector>

#include "engine/anim/LineData.h"
#include "engine/core/Behaviour.h"

namespace eng {

class TrailRenderer : public Behaviour {
public:
    // Gathered for drawing every frame: the World keeps a list of them.
    using WorldIndexKey = TrailRenderer;
    float time = 5.0f;              // seconds a point lives
    float minVertexDistance = 0.1f; // the object must move this far before a new point
    bool emitting = true;           // false: no new points, the trail runs out
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    BlendMode blend = BlendMode::Alpha;

    // Recorded points, not counting the live head at the object.
    int pointCount() const { return static_cast<int>(points_.size()); }
    void clear();

    const LineData& data() const;

    void onEnable() override;
    void lateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void record(const Vec3& here, double now);
    void expire(double now);
    void rebuild() const;

    // Oldest first. A handful of points at a time: a vector keeps its room from frame to
    // frame (and a fresh copy of the trail owns none until it records).
    std::vector<Point> points_;
    Vec3 head_{0.0f};          // where the object was at the last late update
    bool headShown_ = false;   // the line starts at head_ (it is not the newest point)
    mutable LineData data_;
    mutable bool stale_ = false; // data_ lags behind the points
};

} // namespace eng
