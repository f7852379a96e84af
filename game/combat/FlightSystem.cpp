#include "game/combat/FlightSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DamageManager.h"
#include "game/combat/WeaponController.h"

namespace game {

namespace math = eng::math;
using eng::Quat;
using eng::Vec3;

void FlightSystem::AxisControl(float x, float y) {
    const float dt = time().deltaTime;
    roll = math::lerp(roll, math::clamp(x, -2.0f, 2.0f) * SpeedRoll, dt);
    pitch = math::lerp(pitch, math::clamp(y, -1.0f, 1.0f) * SpeedPitch, dt);
}

void FlightSystem::TurnControl(float turn) { yaw += time().deltaTime * turn * SpeedYaw; }

void FlightSystem::SpeedUp() { MoveSpeed = math::lerp(MoveSpeed, SpeedMax, time().deltaTime * 10); }

void FlightSystem::start() {
    DamageManage = getComponent<DamageManager>();
    WeaponControl = getComponent<WeaponController>();
}

void FlightSystem::fixedUpdate() {
    eng::RigidBody* body = getComponent<eng::RigidBody>();
    if (!body) return;
    const float h = time().deltaTime; // the physics step length inside a physics step

    if (!AutoPilot)
        steerByControls(*body, h);
    else if (FollowTarget)
        steerTowardTarget(*body, h);

    const Vec3 wanted = body->rotation() * math::forward() * (Speed + MoveSpeed);
    body->setVelocity(math::lerp(body->velocity(), wanted, math::clamp01(h)));

    yaw = math::lerp(yaw, 0.0f, h);
    MoveSpeed = math::lerp(MoveSpeed, Speed, h);
}

// The control angles accumulate into mainRot; roll is negated so a positive roll input banks
// the right wing down, as a stick to the right does.
void FlightSystem::steerByControls(eng::RigidBody& body, float h) {
    mainRot = mainRot * math::euler(pitch, yaw, -roll);
    body.setRotation(math::lerp(body.rotation(), mainRot, h * RotationSpeed));
}

// Chases a smoothed copy of the target point, then pitches toward its height and banks into
// the turn by how far it lies off the nose.
void FlightSystem::steerTowardTarget(eng::RigidBody& body, float h) {
    positionTarget = math::lerp(positionTarget, PositionTarget, math::clamp01(h * DampingTarget));
    const Vec3 toTarget = positionTarget - body.position();
    const Vec3 r = math::normalizeSafe(math::inverse(body.rotation()) * toTarget);
    // Sitting on the point gives no direction to look along: keep the last wanted orientation.
    if (r != Vec3(0.0f)) mainRot = math::lookRotation(toTarget);
    Quat turned = math::lerp(body.rotation(), mainRot, h * RotationSpeed);
    body.setRotation(turned * math::euler(-2.0f * r.y, 0.0f, -10.0f * r.x));
}

} // namespace game
