/*
 * Moves an object at a steady speed along a smooth curve through its waypoints. The path samples
 * the curve once, when built, into a table of running lengths; locate() turns a distance into a
 * stretch and a curve parameter through that table, and position and direction both come from
 * there. The mover only adds up the distance travelled, wraps or stops it at the end, and lets
 * place() set the transform.
 */
#include "engine/platform/WaypointMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

// A loop needs at least three points; with fewer the path stays open. closed_ reads points_, as
// the argument has been moved from, so points_ must be declared before it.
WaypointPath::WaypointPath(std::vector<Vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed && points_.size() > 2) {
    const std::size_t n = segments();
    // The table starts with 0 and gains Samples entries per stretch, so entry s * Samples is the
    // distance of waypoint s. Straight pieces between samples stand in for the curve's length.
    lengths_.assign(1, 0.0f);
    lengths_.reserve(n * Samples + 1);
    for (std::size_t s = 0; s < n; ++s) {
        Vec3 previous = curve(s, 0.0f);
        for (int k = 1; k <= Samples; ++k) {
            const Vec3 next = curve(s, static_cast<float>(k) / Samples);
            lengths_.push_back(lengths_.back() + glm::length(next - previous));
            previous = next;
        }
    }
}

std::size_t WaypointPath::segments() const {
    if (points_.size() < 2) return 0;
    return closed_ ? points_.size() : points_.size() - 1;
}

// The neighbours of the ends of an open path are mirrored, so the curve leaves the first
// point and arrives at the last one heading straight along their stretch.
Vec3 WaypointPath::control(long long i) const {
    const auto n = static_cast<long long>(points_.size());
    // The % of a negative number is negative or zero in C++, so n is added first: with 4 points,
    // -1 gives 3, the last one.
    if (closed_) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
    // Needs two points: with the first at 0 and the second at 10, the mirrored neighbour lies at
    // -10.
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= n) return 2.0f * points_[static_cast<std::size_t>(n - 1)] - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(i)];
}

// A uniform Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, so the path passes through the
// waypoints themselves.
Vec3 WaypointPath::curve(std::size_t segment, float t) const {
    const auto i = static_cast<long long>(segment);
    const Vec3 p0 = control(i - 1), p1 = control(i), p2 = control(i + 1), p3 = control(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Needs at least one stretch. If Samples were 4 and samples lay 1 apart, 5.5 would fall between
// samples 5 and 6, giving stretch 1 and t = 5.5 / 4 - 1 = 0.375.
std::pair<std::size_t, float> WaypointPath::locate(float distance) const {
    const float d = std::clamp(distance, 0.0f, length());
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    std::size_t hi = static_cast<std::size_t>(it - lengths_.begin());
    // At the full length upper_bound finds nothing greater and returns the end; the clamp brings
    // it back to the last sample.
    hi = std::clamp<std::size_t>(hi, 1, lengths_.size() - 1);
    const std::size_t lo = hi - 1;
    const float span = lengths_[hi] - lengths_[lo];
    // Repeated waypoints can give a piece of no length, which must not be divided by.
    const float within = span > 0 ? (d - lengths_[lo]) / span : 0.0f;
    const float sample = static_cast<float>(lo) + std::clamp(within, 0.0f, 1.0f);
    const std::size_t segment = std::min(lo / Samples, segments() - 1);
    return {segment, sample / Samples - static_cast<float>(segment)};
}

Vec3 WaypointPath::pointAt(float distance) const {
    if (points_.empty()) return Vec3(0.0f);
    if (segments() == 0) return points_[0];
    const auto [segment, t] = locate(distance);
    return curve(segment, t);
}

Vec3 WaypointPath::directionAt(float distance) const {
    if (segments() == 0) return math::forward();
    constexpr float Step = 0.5f;
    // The direction runs from half a unit behind to half a unit ahead; at either end of the path
    // only the inner half remains.
    const float a = std::clamp(distance - Step, 0.0f, length());
    const float b = std::clamp(distance + Step, 0.0f, length());
    const Vec3 d = pointAt(b) - pointAt(a);
    return glm::length(d) > math::Epsilon ? glm::normalize(d) : math::forward();
}

float WaypointPath::distanceOf(std::size_t index) const {
    if (lengths_.empty()) return 0.0f;
    const std::size_t sample = std::min(index * Samples, lengths_.size() - 1);
    return lengths_[sample];
}

// Gives the last waypoint reached: with waypoints at 0, 10 and 25 on an open path, 12 gives 1 and
// 25 gives 2. The end of a loop is waypoint 0 again.
std::size_t WaypointPath::waypointAt(float distance) const {
    if (segments() == 0) return 0;
    const float d = std::clamp(distance, 0.0f, length());
    if (d >= length()) return closed_ ? 0 : points_.size() - 1;
    std::size_t index = 0;
    while (index + 1 <= segments() && distanceOf(index + 1) <= d) ++index;
    return index % points_.size();
}

// ---- the mover ------------------------------------------------------------------------------

void WaypointMover::setWaypoints(std::vector<Vec3> points) {
    waypoints = std::move(points);
    rebuild();
    // Before start() nothing is moved; start() then finds the path built and places the object.
    if (started()) place();
}

// The path keeps its own copy of the points and of the loop choice, so later edits to waypoints or
// atEnd take effect only through another rebuild, which also restarts the journey.
void WaypointMover::rebuild() {
    path_ = WaypointPath(waypoints, atEnd == AtEnd::Loop);
    travelled_ = 0;
    current_ = 0;
    finished_ = false;
    built_ = true;
}

void WaypointMover::start() {
    if (!built_) rebuild();
    place();
}

void WaypointMover::update() {
    if (path_.segments() == 0 || finished_) return;
    travelled_ += speed * time().deltaTime;
    if (path_.closed()) {
        // Keeps the overshoot, so speed stays even across the seam: 40.5 on a loop of 40 becomes
        // 0.5. A zero length is caught because fmod by zero gives NaN.
        travelled_ = path_.length() > 0 ? std::fmod(travelled_, path_.length()) : 0.0f;
    } else if (travelled_ >= path_.length()) {
        // Set to the exact end, so the last place() lands on the final waypoint before finished_
        // stops further updates.
        travelled_ = path_.length();
        finished_ = true;
    }
    place();
}

void WaypointMover::place() {
    if (path_.empty()) return;
    current_ = static_cast<int>(path_.waypointAt(travelled_));
    Transform& t = transform();
    t.setPosition(path_.pointAt(travelled_));
    if (faceAlongPath && path_.segments() > 0) t.setRotation(math::lookRotation(path_.directionAt(travelled_)));
}

} // namespace eng
