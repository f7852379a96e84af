#pragma once
// The waypoint mover: carries its object along a path through a list of points at a steady
// speed (units per second of game time), on a smooth curve that passes through every point.
// It knows the index of the last waypoint it has reached; at the end of the path it stops
// there or, looping, carries on from the first point again along the closing stretch.
//
// The curve is a Catmull-Rom spline through the points; the mover keeps its speed constant
// along it by walking a table of sampled arc lengths, so tight bends do not speed it up.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace eng {

// A smooth curve through points, measured by arc length.
class WaypointPath {
public:
    WaypointPath() = default;
    WaypointPath(std::vector<Vec3> points, bool closed);

    bool empty() const { return points_.empty(); }
    std::size_t size() const { return points_.size(); }
    bool closed() const { return closed_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Number of stretches between consecutive points (one more when closed).
    std::size_t segments() const;

    // Point and unit direction at a distance along the path, clamped to [0, length()].
    Vec3 pointAt(float distance) const;
    Vec3 directionAt(float distance) const;
    // Distance along the path at which waypoint `index` lies.
    float distanceOf(std::size_t index) const;
    // Index of the last waypoint at or before `distance`.
    std::size_t waypointAt(float distance) const;

private:
    static constexpr int Samples = 24; // per stretch
    Vec3 curve(std::size_t segment, float t) const;
    Vec3 control(long long i) const;
    // (segment, t) for a distance.
    std::pair<std::size_t, float> locate(float distance) const;

    std::vector<Vec3> points_;
    bool closed_ = false;
    std::vector<float> lengths_; // cumulative, Samples entries per stretch plus the start
};

class WaypointMover : public Behaviour {
public:
    enum class AtEnd { Stop, Loop };

    std::vector<Vec3> waypoints; // world positions
    float speed = 100.0f;
    AtEnd atEnd = AtEnd::Stop;
    bool faceAlongPath = true; // turn the object's nose along the curve

    // Replaces the points and starts over from the first one.
    void setWaypoints(std::vector<Vec3> points);
    // The index of the last waypoint reached (0 before the first has been left behind).
    int currentWaypoint() const { return current_; }
    // Stopped at the last waypoint of a path that does not loop.
    bool finished() const { return finished_; }
    float travelled() const { return travelled_; }
    const WaypointPath& path() const { return path_; }

    void start() override;
    void update() override;

private:
    void rebuild();
    void place();

    WaypointPath path_;
    float travelled_ = 0;
    int current_ = 0;
    bool finished_ = false;
    bool built_ = false;
};

} // namespace eng
