#pragma once
// Maths conventions of the engine. Left-handed world: +x right, +y up, +z forward.
// Angles are degrees. Euler (x, y, z) = (pitch, yaw, roll), applied z, then x, then y
// about the fixed parent axes: R = Ry(y) * Rx(x) * Rz(z).

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

inline constexpr float Epsilon = 1e-6f;

float clamp(float v, float lo, float hi);
float clamp01(float v);
int clamp(int v, int lo, int hi);

// lerp(a, b, f) = a + (b - a) * clamp01(f)
float lerp(float a, float b, float f);
float lerpUnclamped(float a, float b, float f);
float inverseLerp(float a, float b, float v);
// t wrapped into [0, length)
float repeat(float t, float length);
// Shortest signed difference b - a, in (-180, 180].
float deltaAngle(float a, float b);
float lerpAngle(float a, float b, float f);
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = 1e30f);
float sign(float v); // 1 for v >= 0, else -1
// The whole part of v, toward zero or down, held within the int range; NaN reads 0. (A plain
// cast of NaN, an infinity or a value out of range is undefined behaviour.)
int truncToInt(float v);
int floorToInt(float v);
bool approximately(float a, float b);

Vec3 lerp(const Vec3& a, const Vec3& b, float f);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt, float maxSpeed = 1e30f);
float angle(const Vec3& from, const Vec3& to); // degrees, 0..180
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 normalizeSafe(const Vec3& v);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);

// Rotations
Quat identity();
Quat euler(const Vec3& degrees);
Quat euler(float x, float y, float z);
Vec3 eulerAngles(const Quat& q); // each component in [0, 360)
Quat angleAxis(float degrees, const Vec3& axis);
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat fromToRotation(const Vec3& from, const Vec3& to);
Quat lerp(const Quat& a, const Quat& b, float f);  // normalised
Quat slerp(const Quat& a, const Quat& b, float f); // shorter arc
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);
Quat inverse(const Quat& q);

inline Vec3 forward() { return {0, 0, 1}; }
inline Vec3 up() { return {0, 1, 0}; }
inline Vec3 right() { return {1, 0, 0}; }

} // namespace math
} // namespace eng
