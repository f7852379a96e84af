#include "engine/input/TiltMapping.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float standardGravity = 9.80665f;

// The sample's components along the screen's right and top edges.
Vec3 toScreenAxes(const Vec3& d, ScreenOrientation screen) {
    switch (screen) {
    case ScreenOrientation::Portrait:
        return d;
    case ScreenOrientation::PortraitFlipped:
        return {-d.x, -d.y, d.z};
    case ScreenOrientation::Landscape:
        return {-d.y, d.x, d.z}; // right edge up
    case ScreenOrientation::LandscapeFlipped:
        return {d.y, -d.x, d.z}; // left edge up
    }
    return d;
}
} // namespace

Vec3 accelerationFromSensor(const Vec3& metresPerSecond2, ScreenOrientation screen) {
    // The sensor reports the push that holds the device up (away from the ground).
    return -toScreenAxes(metresPerSecond2, screen) / standardGravity;
}

Vec3 accelerationFromPointer(const Vec2& offset) {
    const float x = std::clamp(offset.x, -1.0f, 1.0f);
    const float y = std::clamp(offset.y, -1.0f, 1.0f);
    // A unit gravity vector of a device lying face up and tipped by the offset.
    const float z = -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
    return {x, y, z};
}

Vec3 lowPass(const Vec3& filtered, const Vec3& sample, float dt, float timeConstant) {
    if (timeConstant <= 0) return sample;
    const float k = 1.0f - std::exp(-std::max(dt, 0.0f) / timeConstant);
    return filtered + (sample - filtered) * k;
}

} // namespace eng
