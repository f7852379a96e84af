/*
 * Turns steering input into local camera angles and, in one of the two controllers, a local z
 * offset. Both update methods read cameraInput each frame and ease the stored rot, which start
 * takes from the scene. The easing continues from that field and not from the transform, so the
 * field decides the pose.
 */
#include "game/flight/CamController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltCalibrator.h"
#include "game/flight/JetFlags.h"

namespace game {

using eng::math::clamp;
using eng::math::lerp;
using eng::math::lerpAngle;

eng::Vec3 cameraInput(eng::World& world) {
    if (world.android()) {
        auto* tilt = eng::TiltCalibrator::of(world);
        return tilt ? tilt->tilt() : eng::Vec3(0.0f);
    }
    auto* in = eng::Input::of(world);
    if (!in) return eng::Vec3(0.0f);
    return {in->getAxis("Horizontal"), in->getAxis("Vertical"), 0};
}

void CamController::start() {
    rot = transform().localEulerAngles();
    temp = transform().localPosition().z;
}

void CamController::update() {
    const float dt = time().deltaTime;
    input = cameraInput(world());
    // Amplified before the clamp, so a vertical tilt of 0.625 is already full deflection: 0.625 *
    // 1.6 = 1.
    if (world().android()) input.y *= 1.6f;
    input.x = clamp(input.x, -1.0f, 1.0f);
    input.y = clamp(input.y, -1.0f, 1.0f);

    rot.x = lerpAngle(rot.x, input.y * 12, 5 * dt);
    rot.y = lerpAngle(rot.y, input.x * 20, 1.5f * dt);
    rot.z = lerpAngle(rot.z, input.x * 50, 1.5f * dt);
    transform().setLocalEulerAngles(rot);
    if (JetFlags::Landed) return;

    eng::Vec3 p = transform().localPosition();
    const bool pushed = std::fabs(input.x) >= 0.35f || std::fabs(input.y) >= 0.35f;
    if (pushed) {
        // The target stays 2 behind the current z, so this is a steady retreat of about 6 units
        // per second, not an ease. The limit is tested before the step, so z can end slightly
        // below -20.
        if (p.z > -20) p.z = lerp(p.z, p.z - 2, 3 * dt);
    } else {
        p.z = lerp(p.z, temp, 3 * dt);
    }
    transform().setLocalPosition(p);
}

void CamController1::start() { rot = transform().localEulerAngles(); }

void CamController1::update() {
    const float dt = time().deltaTime;
    input = cameraInput(world());
    rot.x = lerpAngle(rot.x, input.y * 42, 1.75f * dt);
    rot.y = lerpAngle(rot.y, input.x * 70, 1.5f * dt);
    rot.z = lerpAngle(rot.z, input.x * 50, 1.5f * dt);
    transform().setLocalEulerAngles(rot);
}

} // namespace game
