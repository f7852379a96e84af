#pragma once
// What a contact, a trigger touch or a ray cast tells a behaviour. Everything here is valid for
// the duration of the callback or until the next physics step.

#include <vector>

#include "engine/math/Math.h"

namespace eng {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    Vec3 point{0.0f};
    // Points out of the other collider, toward this one.
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative while the two overlap.
    float separation = 0.0f;
};

// The start of a contact between two bodies, from the point of view of the one that hears it.
class Collision {
public:
    // The other side: the collider of its first contact point, its object and its rigid body
    // (null for scenery without one).
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    RigidBody* rigidbody = nullptr;
    // Velocity of this side relative to the other, just before the step that brought them
    // together.
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& contact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
    Transform* transform() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Transform* transform() const;
};

} // namespace eng
