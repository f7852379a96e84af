/*
 * Ties a collider's place in the PhysicsWorld to its life as a behaviour: enabling looks up the
 * world and adds it, disabling or destruction removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace eng {

// Registration and actor keep their defaults, so a copy does not claim the original's place in the
// simulation.
Collider::Collider(const Collider& o) : Behaviour(o), isTrigger(o.isTrigger) {}

Collider::~Collider() {
    if (registered_ && physics_) physics_->removeCollider(*this);
}

RigidBody* Collider::attachedRigidbody() const { return actor_ ? actor_->body : nullptr; }

GameObject* Collider::bodyObject() const {
    RigidBody* body = attachedRigidbody();
    return body ? &body->gameObject() : nullptr;
}

void Collider::refresh() {
    if (registered_ && physics_) physics_->refreshCollider(*this);
}

void Collider::onEnable() {
    physics_ = PhysicsWorld::of(world());
    if (physics_) physics_->addCollider(*this);
}

void Collider::onDisable() {
    if (registered_ && physics_) physics_->removeCollider(*this);
}

} // namespace eng
