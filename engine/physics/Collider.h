#pragma once
// Base of every collision shape on an object. A collider under a rigid body (on the body's own
// object or any child) becomes part of that body; one without a rigid body is scenery, and
// scenery whose object gets moved by its transform turns kinematic so it still reports contacts.
//
// Colliders are behaviours so that enabling, disabling, activating and destroying their object
// adds them to and removes them from the simulation. Shape fields are read when the collider
// enters the simulation; after changing them later, call refresh().

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
struct BuiltShape;
namespace physics_detail {
struct Actor;
}

class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& o);
    Collider& operator=(const Collider&) { return *this; }
    ~Collider() override;

    // Overlaps are reported as trigger touches and nothing bounces off it.
    bool isTrigger = false;

    // The rigid body this collider belongs to (null for scenery).
    RigidBody* attachedRigidbody() const;
    // The component that answers for a touch of this collider: on the collider's own object,
    // else on the object of the rigid body it is a piece of. A hit on a jet's hull or wheel,
    // children of the jet's body, reaches what the jet itself carries.
    template <class T> T* getComponentOnBody() const;
    // Takes changed shape fields (size, radius, heights ...) into the simulation.
    void refresh();

    // Builds the collision shape for an object of this world scale. Physics only.
    virtual BuiltShape buildShape(const Vec3& lossyScale) const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    GameObject* bodyObject() const;
    PhysicsWorld* physics_ = nullptr;
    physics_detail::Actor* actor_ = nullptr;
    bool registered_ = false;
    bool pending_ = false;
};

template <class T> T* Collider::getComponentOnBody() const {
    if (T* own = getComponent<T>()) return own;
    GameObject* body = bodyObject();
    return body ? body->getComponent<T>() : nullptr;
}

} // namespace eng
