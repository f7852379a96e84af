#include "game/combat/FlightSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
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
    ground_ = world().findObjectOfType<eng::HeightFieldCollider>();
}

void FlightSystem::fixedUpdate() {
    eng::RigidBody* body = getComponent<eng::RigidBody>();
    if (!body) return;
    const float h = time().deltaTime; // the physics step length inside a physics step

    const float shortfall = groundShortfall(*body);
    if (AutoPilot && FollowTarget) {
        steerTowardTarget(*body, h, shortfall);
    } else {
        if (!AutoPilot) steerByControls(*body, h);
        if (shortfall > 0) climbAwayFromGround(*body, shortfall, h);
    }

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
// the turn by how far it lies off the nose. With the ground in the way it chases a climb
// toward the point instead.
void FlightSystem::steerTowardTarget(eng::RigidBody& body, float h, float shortfall) {
    positionTarget = math::lerp(positionTarget, PositionTarget, math::clamp01(h * DampingTarget));
    Vec3 toTarget = positionTarget - body.position();
    if (shortfall > 0) toTarget = climbDirection(toTarget, shortfall) * glm::length(toTarget);
    const Vec3 r = math::normalizeSafe(math::inverse(body.rotation()) * toTarget);
    // Sitting on the point gives no direction to look along: keep the last wanted orientation.
    if (r != Vec3(0.0f)) mainRot = math::lookRotation(toTarget);
    Quat turned = math::lerp(body.rotation(), mainRot, h * RotationSpeed);
    body.setRotation(turned * math::euler(-2.0f * r.y, 0.0f, -10.0f * r.x));
}

float FlightSystem::groundShortfall(const eng::RigidBody& body) const {
    const eng::HeightFieldCollider* field = ground_.get();
    if (!field || GroundClearance <= 0) return 0;
    const eng::Transform& ground = field->transform();
    const Vec3 from = body.position();
    const Vec3 velocity = body.velocity();
    constexpr int samples = 6;
    float worst = 0;
    for (int i = 0; i <= samples; ++i) {
        const Vec3 p = from + velocity * (LookAhead * static_cast<float>(i) / samples);
        const Vec3 local = ground.inverseTransformPoint(p);
        float height = 0;
        if (!field->heightAt(local.x, local.z, height)) continue;
        const float groundY = ground.transformPoint({local.x, height, local.z}).y;
        worst = std::max(worst, groundY + GroundClearance - p.y);
    }
    return worst;
}

// Along `heading` seen from above, climbing: 15 degrees for a path that only grazes the
// margin, up to 45 for one that runs into the ground.
Vec3 FlightSystem::climbDirection(Vec3 heading, float shortfall) const {
    heading.y = 0;
    heading = math::normalizeSafe(heading);
    if (heading == Vec3(0.0f)) heading = math::forward();
    const float angle = glm::radians(15.0f + 30.0f * math::clamp01(shortfall / GroundClearance));
    return heading * std::cos(angle) + Vec3(0, std::sin(angle), 0);
}

// Raises the nose over the ground without touching what the controls asked for, so the jet
// goes back to its steered attitude once the way is clear.
void FlightSystem::climbAwayFromGround(eng::RigidBody& body, float shortfall, float h) {
    const Vec3 climb = climbDirection(body.rotation() * math::forward(), shortfall);
    body.setRotation(math::lerp(body.rotation(), math::lookRotation(climb), math::clamp01(h * 4)));
}

} // namespace game
