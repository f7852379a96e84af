/*
 * Splits the aim's forward direction into a heading for the head and an elevation for the barrels.
 */
#include "content/behaviours/TurretRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace content {

void TurretRig::lateUpdate() {
    if (!aim || !head || !barrels) return;
    const eng::Transform* parent = head->transform().parent();
    eng::Vec3 f = aim->transform().forward();
    // The angles are set as local ones, so the direction is first taken into the space of the
    // head's parent.
    if (parent) f = parent->inverseTransformDirection(f);
    constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
    const float yaw = std::atan2(f.x, f.z) * toDegrees;
    // Rounding can push y just past 1, where asin would give NaN.
    const float climb = std::asin(std::clamp(f.y, -1.0f, 1.0f)) * toDegrees;
    head->transform().setLocalEulerAngles({0, yaw, 0});
    // Positive x pitches the nose down.
    barrels->transform().setLocalEulerAngles({-std::max(climb, lowestPitch), 0, 0});
}

} // namespace content
