/*
 * Scalar, vector and rotation helpers on top of GLM, stateless apart from the velocity that the
 * smoothDamp functions update through a reference. The angle versions reduce the gap to its
 * shortest form with deltaAngle() and then work as the plain ones do. Vector functions test for
 * near-zero lengths before dividing, and cosines are clamped before acos so that rounding cannot
 * turn the result into NaN.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::math {

namespace {
constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

// For a tiny negative angle, adding 360 rounds to exactly 360; that is folded to 0 so the result
// stays below 360.
float wrap360(float deg) {
    float r = repeat(deg, 360.0f);
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
int clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

float lerp(float a, float b, float f) { return a + (b - a) * clamp01(f); }
float lerpUnclamped(float a, float b, float f) { return a + (b - a) * f; }

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    // Floor, not truncation, brings negative values into range: repeat(-30, 360) is -30 + 360 =
    // 330.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float a, float b) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the raw 340 becomes -20.
    float d = repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerpAngle(float a, float b, float f) { return a + deltaAngle(a, b) * clamp01(f); }

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    // Within reach the target is returned as given, otherwise the step is counted from current:
    // 350 toward 10 gives 355 with maxDelta 5, but 10 with maxDelta 30.
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

// Steps a critically damped spring whose state is the value plus its velocity, so the caller must
// hand in the same velocity variable at every step.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for dt >= 0, so a long frame cannot make the
    // spring diverge.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    float change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed. The working target moves to match, which is why
    // originalTarget is kept for the overshoot test.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    const float t = (velocity + omega * change) * dt;
    velocity = (velocity - omega * t) * e;
    float out = target + (change + t) * e;
    // Never overshoot: once past the target, stop on it.
    if ((originalTarget - current > 0.0f) == (out > originalTarget)) {
        out = originalTarget;
        velocity = 0.0f;
    }
    return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed) {
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

int truncToInt(float v) {
    // 2^31 is exact as a float; everything below it (and from -2^31 up) fits an int.
    constexpr float Limit = 2147483648.0f;
    if (std::isnan(v)) return 0;
    if (v >= Limit) return std::numeric_limits<int>::max();
    if (v <= -Limit) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int floorToInt(float v) { return truncToInt(std::floor(v)); }

bool approximately(float a, float b) {
    // The tolerance is relative above magnitude 8 and a fixed 8e-6 below it: around 1000 it is
    // 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

Vec3 lerp(const Vec3& a, const Vec3& b, float f) { return a + (b - a) * clamp01(f); }

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt, float maxSpeed) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt, maxSpeed),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt, maxSpeed),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt, maxSpeed)};
}

float angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    float c = clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float a = angle(from, to);
    // The cross product tells the turning side: from forward to right about up it points along up,
    // giving +90.
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0.0f ? -a : a;
}

Vec3 normalizeSafe(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0.0f);
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
    float sq = glm::dot(normal, normal);
    // Dividing by the squared length lets the normal have any length; one shorter than about 0.001
    // defines no plane and leaves v unchanged.
    if (sq < Epsilon) return v;
    return v - normal * (glm::dot(v, normal) / sq);
}

Quat identity() { return Quat(1, 0, 0, 0); }

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, normalizeSafe(axis));
}

Quat euler(float x, float y, float z) {
    return angleAxis(y, up()) * angleAxis(x, right()) * angleAxis(z, forward());
}

Quat euler(const Vec3& d) { return euler(d.x, d.y, d.z); }

Vec3 eulerAngles(const Quat& qIn) {
    // Read back from the matrix of R = Ry * Rx * Rz: m[row][col] below.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn)); // column-major: m[col][row]
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2];
    const float m10 = m[0][1], m11 = m[1][1], m00 = m[0][0], m20 = m[0][2];
    const float sx = clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0, z = 0;
    // Close to pitch 90 or -90 cos(x) nears 0, and both arguments of each atan2 vanish with it. At
    // 90 only yaw minus roll can be recovered, so euler(90, 50, 20) reads back as about (90, 30,
    // 0).
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put all of the yaw/roll into yaw.
        y = std::atan2(-m20, m00);
        z = 0;
    }
    // asin yields only -90 to 90, so a pitch of -30 reads 330 and euler(120, 0, 0) comes back as
    // the equal rotation (60, 180, 180).
    return {wrap360(x * Rad2Deg), wrap360(y * Rad2Deg), wrap360(z * Rad2Deg)};
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    Vec3 f = normalizeSafe(forwardIn);
    if (glm::length(f) < 0.5f) return identity();
    // The operand order matters: up cross forward gives +x here, while the reverse would turn the
    // result upside down.
    Vec3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-5f) {
        // Forward runs along up: any axis perpendicular to forward serves as right.
        r = std::fabs(f.x) < 0.9f ? glm::cross(glm::cross(f, right()), f) : right();
    }
    r = glm::normalize(r);
    // Recomputed so that the axes stay perpendicular even when upIn leans toward forward.
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: images of +x, +y, +z
    return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = normalizeSafe(from), b = normalizeSafe(to);
    float d = clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return identity();
    if (d < -0.999999f) {
        // Opposite vectors have no usable cross product, so any axis perpendicular to a serves for
        // the half turn; up steps in when a lies along x.
        Vec3 axis = glm::cross(right(), a);
        if (glm::length(axis) < 1e-5f) axis = glm::cross(up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 axis = glm::cross(a, b);
    return angleAxis(std::acos(d) * Rad2Deg, axis);
}

Quat lerp(const Quat& a, const Quat& bIn, float f) {
    f = clamp01(f);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way
    // round.
    Quat b = glm::dot(a, bIn) < 0.0f ? -bIn : bIn;
    Quat r(a.w + (b.w - a.w) * f, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f,
           a.z + (b.z - a.z) * f);
    return glm::normalize(r);
}

Quat slerp(const Quat& a, const Quat& bIn, float f) {
    f = clamp01(f);
    Quat b = glm::dot(a, bIn) < 0.0f ? -bIn : bIn;
    return glm::normalize(glm::slerp(a, b, f));
}

float angle(const Quat& a, const Quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Rotations less than about 0.16 degrees apart read as 0, which makes rotateTowards() finish
    // on its target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Rad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    // With 90 degrees to go and 30 allowed the fraction is 1/3. slerp() clamps it, so a negative
    // maxDegrees stays at from.
    return slerp(from, to, std::min(1.0f, maxDegrees / a));
}

Quat inverse(const Quat& q) { return glm::inverse(q); }

} // namespace eng::math
