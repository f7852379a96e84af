/*
 * Keeps a body's velocities, its waiting pushes and its move targets, and reaches the Bullet
 * object through the actor when there is one. Enabling registers the body with its World's
 * physics. Until an object exists the stored velocities answer the getters, and afterwards the
 * live object does. Pushes and kinematic moves only collect here for the physics step to use,
 * while positions go straight to the transform. Angular velocity is in degrees per second outside
 * and radians per second inside.
 */
#include "engine/physics/RigidBody.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
constexpr float kDegPerRad = 180.0f / glm::pi<float>();
} // namespace

// A copy starts with the source's current motion but is unregistered, with no actor, waiting
// pushes or move targets. The getter gives degrees, hence the division back to radians.
RigidBody::RigidBody(const RigidBody& o)
    : Behaviour(o), mass(o.mass), drag(o.drag), angularDrag(o.angularDrag),
      useGravity(o.useGravity), isKinematic(o.isKinematic), constraints(o.constraints),
      projectile(o.projectile),
      velocity_(o.velocity()), angularVelocity_(o.angularVelocity() / kDegPerRad) {}

RigidBody::~RigidBody() {
    if (registered_ && physics_) physics_->removeBody(*this);
}

void RigidBody::onEnable() {
    physics_ = PhysicsWorld::of(world());
    if (physics_) physics_->addBody(*this);
}

void RigidBody::onDisable() {
    if (!registered_ || !physics_) return;
    // Keep the motion for when it comes back.
    velocity_ = velocity();
    // Both velocities are read before removeBody, while the getters can still ask the live object.
    angularVelocity_ = angularVelocity() / kDegPerRad;
    physics_->removeBody(*this);
}

// ---- velocity -----------------------------------------------------------------------------

Vec3 RigidBody::velocity() const {
    return actor_ && actor_->object ? toVec(actor_->object->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vec3& v) {
    velocity_ = v;
    if (actor_ && actor_->object && !isKinematic) {
        actor_->object->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body even when its velocity is set, so a nonzero one
        // must wake it. Zero leaves a resting body asleep.
        if (v != Vec3(0.0f)) actor_->object->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    const Vec3 w = actor_ && actor_->object ? toVec(actor_->object->getAngularVelocity())
                                            : angularVelocity_;
    return w * kDegPerRad;
}

void RigidBody::setAngularVelocity(const Vec3& degreesPerSecond) {
    angularVelocity_ = degreesPerSecond / kDegPerRad;
    if (actor_ && actor_->object && !isKinematic) {
        actor_->object->setAngularVelocity(toBt(angularVelocity_));
        if (angularVelocity_ != Vec3(0.0f)) actor_->object->activate(true);
    }
}

// ---- pushes -------------------------------------------------------------------------------

void RigidBody::Pushes::add(const Vec3& v, ForceMode mode) {
    // The four sums stay apart because each mode treats mass and step length differently, and the
    // mass may still change before the step.
    switch (mode) {
    case ForceMode::Force: force += v; break;
    case ForceMode::Acceleration: acceleration += v; break;
    case ForceMode::Impulse: impulse += v; break;
    case ForceMode::VelocityChange: velocityChange += v; break;
    }
}

bool RigidBody::Pushes::any() const {
    const Vec3 zero(0.0f);
    return force != zero || acceleration != zero || impulse != zero || velocityChange != zero;
}

// Pushes wait for the next step (the body may not even be simulated yet when a launcher
// pushes a projectile it has just created); a kinematic body ignores them.
void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    if (!isKinematic) linear_.add(force, mode);
}

void RigidBody::addRelativeForce(const Vec3& force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!isKinematic) angular_.add(torque, mode);
}

void RigidBody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void RigidBody::addExplosionForce(float force, const Vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const Vec3 at = position();
    const float distance = glm::length(at - centre);
    // Fading uses the true centre, not the lowered point: with radius 10, a body 4 away gets 1 -
    // 4/10 = 0.6 of the force.
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // With the centre at the origin and upwardsModifier 2, a body at (3, 0, 0) is pushed along (3,
    // 2, 0), made unit length below.
    Vec3 away = at - (centre - Vec3(0, upwardsModifier, 0));
    const float len = glm::length(away);
    // A body right on the lowered point has no direction of its own and goes straight up, which
    // avoids dividing by zero.
    away = len > 1e-6f ? away / len : Vec3(0, 1, 0);
    addForce(away * (force * falloff), mode);
}

// ---- pose ---------------------------------------------------------------------------------

Vec3 RigidBody::position() const { return transform().position(); }
Quat RigidBody::rotation() const { return transform().rotation(); }

// The physics step notices the transform moved and teleports the body there.
void RigidBody::setPosition(const Vec3& p) { transform().setPosition(p); }
void RigidBody::setRotation(const Quat& q) { transform().setRotation(q); }

void RigidBody::movePosition(const Vec3& p) {
    if (!isKinematic) {
        setPosition(p);
        return;
    }
    // The flag marks a waiting target, since any position, the origin included, is a valid one. A
    // second call before the step replaces the first.
    movePosition_ = p;
    hasMoveTarget_ = true;
}

void RigidBody::moveRotation(const Quat& q) {
    if (!isKinematic) {
        setRotation(q);
        return;
    }
    moveRotation_ = q;
    hasMoveRotation_ = true;
}

bool RigidBody::isSleeping() const {
    // A body without a Bullet object counts as awake.
    return actor_ && actor_->object && !actor_->object->isActive();
}

void RigidBody::wakeUp() {
    if (actor_ && actor_->object) actor_->object->activate(true);
}

} // namespace eng
