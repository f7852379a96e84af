#pragma once
// A simulated body. Its colliders are the ones on its object and on children that have no
// rigid body of their own. The public fields are read at every physics step, so behaviours may
// change them at any time (the jet eases its drag every frame).
//
// Units: metres, kilograms, seconds; angular velocity in degrees per second like every other
// angle of the game; torque in newton metres.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace eng {

class PhysicsWorld;
namespace physics_detail {
struct Actor;
}

enum class ForceMode {
    Force,          // newtons, over the next step
    Acceleration,   // metres per second², over the next step, whatever the mass
    Impulse,        // newton seconds, at once
    VelocityChange, // metres per second, at once, whatever the mass
};

// Axes a body may not move along or turn about.
enum RigidBodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class RigidBody : public Behaviour {
public:
    RigidBody() = default;
    RigidBody(const RigidBody& o);
    RigidBody& operator=(const RigidBody&) { return *this; }
    ~RigidBody() override;

    float mass = 1.0f;
    // Share of velocity lost per second: v *= 1 / (1 + drag * dt) each step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform or movePosition/moveRotation; pushes others, feels nothing.
    bool isKinematic = false;
    std::uint32_t constraints = FreezeNone;
    // A projectile (a gun round) with one convex collider is never simulated: each step it
    // flies on along its velocity and is swept through the world, stopping at and touching the
    // first thing it meets. Nothing pushes it, it never meets another projectile, and ray casts
    // and overlaps do not see it; thousands of them cost little. Read when the body joins.
    bool projectile = false;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& degreesPerSecond);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Force in the body's own axes.
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `centre`, fading linearly to nothing at `radius` (0: no fading). The
    // direction is taken from a point `upwardsModifier` below the centre, which throws bodies
    // upward as well as outward.
    void addExplosionForce(float force, const Vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Pose of the body (its object's transform).
    Vec3 position() const;
    Quat rotation() const;
    // Teleports.
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    // Moves a kinematic body there during the next step, so it sweeps and pushes on the way;
    // a dynamic body is teleported.
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);

    // Bodies at rest go to sleep and cost nothing until something touches or pushes them.
    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* physics_ = nullptr;
    physics_detail::Actor* actor_ = nullptr;
    bool registered_ = false;
    std::size_t bodyIndex_ = 0; // place in the physics world's list
    // Velocity while the body is not (yet) in the simulation.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f}; // radians per second
    // Pushes waiting for the next step, all in world axes.
    struct Pushes {
        Vec3 force{0.0f};          // newtons
        Vec3 acceleration{0.0f};   // m/s²
        Vec3 impulse{0.0f};        // N·s
        Vec3 velocityChange{0.0f}; // m/s
        void add(const Vec3& v, ForceMode mode);
        bool any() const;
    };
    Pushes linear_;
    Pushes angular_; // torque, rad/s², N·m·s, rad/s
    bool hasMoveTarget_ = false;
    bool hasMoveRotation_ = false;
    Vec3 movePosition_{0.0f};
    Quat moveRotation_{1, 0, 0, 0};
};

} // namespace eng
