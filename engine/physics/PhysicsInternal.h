#pragma once
// Physics-only glue between our components and Bullet. Not for behaviours.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class Collider;
class GameObject;
class RigidBody;

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

// A collider's shape, ready for Bullet: the shape, anything it points into, and where its
// origin sits in the collider object's (scaled) space.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<void> storage; // heights, vertices ... the shape reads them in place
    Vec3 offset{0.0f};
    // Triangle soups and height grids: never part of a moving compound.
    bool concave = false;
};

namespace physics_detail {

enum class Motion { Static, Kinematic, Dynamic };

// One Bullet collision object: a rigid body with all its colliders, or a single collider that
// stands alone (scenery, triggers, triangle shapes).
struct Actor {
    std::uint32_t id = 0;
    std::size_t index = 0;               // in PhysicsWorld::actors_
    RigidBody* body = nullptr;           // null for scenery
    GameObject* poseObject = nullptr;    // whose transform the actor follows or drives
    std::vector<Collider*> colliders;    // compound child i <-> colliders[i]
    bool compound = false;
    bool trigger = false;
    bool ownsBody = false;               // the actor is the RigidBody's own (not a lone trigger)
    Motion motion = Motion::Static;
    bool inWorld = false;
    bool shapeDirty = true;

    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<BuiltShape> parts;
    // Bullet pose = pose of poseObject * shapeOffset (the single shape's own offset).
    btTransform shapeOffset = btTransform::getIdentity();
    // The transform pose as we last left it; a difference means a behaviour moved it.
    Vec3 lastPosition{0.0f};
    Quat lastRotation{1, 0, 0, 0};
    // Velocity just before the current step (for the impact speed of new contacts).
    Vec3 velocityBefore{0.0f};
    // What was last handed to Bullet, so field changes are noticed.
    float appliedMass = -1.0f;
    bool appliedGravity = true;
    std::uint32_t appliedConstraints = 0xffffffffu;
    // Fast small bodies: a step that moves it further than sweepThreshold is swept with a
    // sphere of sweepRadius (see FastBodySweeps). 0 for bodies that are never swept.
    float sweepThreshold = 0;
    float sweepRadius = 0;
    int sweep = -1; // its sweep while the sweeps of a step look for hits
    // A projectile (RigidBody::projectile): kept out of Bullet's world, flown and swept by
    // FastBodySweeps. Decided whenever the actor joins the world.
    bool flown = false;

    // Actors that Bullet is told to keep apart from this one.
    std::vector<Actor*> ignoring;
    // Its body or a collider of it was marked for destruction since the last look.
    bool suspect = false;

    Collider* colliderAt(int childIndex) const;
    btCollisionShape* activeShape() const;
};

inline Actor* actorOf(const btCollisionObject* o) {
    return static_cast<Actor*>(o->getUserPointer());
}

} // namespace physics_detail
} // namespace eng
