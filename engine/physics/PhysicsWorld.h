#pragma once

#include <array>
#include <cstdint>
// The simulation of one World: gravity, rigid bodies, colliders, contacts, triggers and scene
// queries, on Bullet. Each fixed step it takes in what behaviours moved, steps exactly once by
// the fixed step, writes the bodies' new poses back into their transforms, and only then tells
// behaviours about new contacts and trigger touches. A fast small body (a gun round) that
// would pass something within a step stops where it meets it, and both hear of that contact
// in the same step.
//
//   world.addSubsystem(std::make_unique<PhysicsWorld>());
//
// Add it before the scene is built: colliders and bodies join when they are enabled.

#include <cstdint>
#include <limits>
#include <memory>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

class btPersistentManifold;

namespace eng {

class Collider;
class Component;
class RigidBody;
class World;
namespace physics_detail {
struct Actor;
struct Bullet;
struct SweepHit;
} // namespace physics_detail

class PhysicsWorld : public Subsystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of a World, or null when it has none.
    static PhysicsWorld* of(World& world);

    Vec3 gravity() const;
    void setGravity(const Vec3& g);
    // Whether ray casts and overlaps see trigger colliders.
    bool queriesHitTriggers = true;

    // Queries see the bodies where the last step left them.
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity);
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
        return raycast(origin, direction, hit, maxDistance);
    }
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity);
    // Every collider the ray crosses, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity);
    // Every collider that touches or lies within the sphere, each once.
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius);

    // Stops (or restarts) contacts between the bodies of two colliders.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    // Whether bodies on two object layers (0..31, GameObject::layer) collide; all do at first.
    // Lets a swarm of projectiles pass through one another without being swept against each
    // other every step.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    // Subsystem
    void fixedStep(World& world, float dt) override;
    void objectDestroyed(GameObject& obj) override;
    void treeRetired(GameObject& root, std::uint64_t retirements) override;
    void componentRetired(Component& c, std::uint64_t retirements) override;

    // Bookkeeping from the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void refreshCollider(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void forget(Collider& c);

    // Counts for tests and tools.
    int actorCount() const { return static_cast<int>(actors_.size()); }

private:
    using Actor = physics_detail::Actor;
    struct PendingContact;

    void updateBindings();
    void dropDestroyed();
    void suspect(Component& c);
    void bindCollider(Collider& c);
    void unbindCollider(Collider& c);
    Actor& newActor();
    void destroyActor(Actor& a);
    // The body's own actor, then the lone ones it carries.
    template <class Fn> void forEachActorOf(RigidBody& b, Fn&& fn);
    Actor& bodyActor(RigidBody& b);
    void rebuild(Actor& a);
    void addToWorld(Actor& a);
    void removeFromWorld(Actor& a);
    void configure(Actor& a);
    void applyIgnores(Actor& a);
    void refreshIgnore(Actor& a, Actor& b);

    void pushPoses(float dt);
    void pushBody(Actor& a, float dt);
    void pushLoose(Actor& a, float dt);
    void flyProjectiles(float dt);
    void pullPoses();
    void pullPose(Actor& a);
    void collectContacts();
    void collectManifold(const btPersistentManifold& m);
    void collectSweepHit(const physics_detail::SweepHit& hit);
    PendingContact& pendingFor(std::uint64_t key, Actor& a0, Actor& a1);
    static void addContact(PendingContact& e, const Actor& self, const ContactPoint& p);
    static void finishSides(PendingContact& e);
    void dispatch();

    std::unique_ptr<physics_detail::Bullet> bt_;
    std::vector<std::unique_ptr<Actor>> actors_; // in no particular order
    // Lone actors (triggers, triangle shapes) that ride on a body.
    std::vector<Actor*> riders_;
    // Within a step: the projectiles to fly after Bullet's step, and the other bodies whose
    // poses may come back from it, each in the order of actors_.
    std::vector<Actor*> flying_;
    std::vector<Actor*> pulled_;
    std::uint32_t nextId_ = 1;
    std::vector<Collider*> pendingColliders_;
    std::vector<RigidBody*> bodies_;
    // Ignored collider pairs by identity, so a recycled address never matches.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::pair<Handle<Collider>, Handle<Collider>>>
        ignored_;
    // For each collider in an ignored pair, the identities of its partners.
    std::unordered_map<std::uint64_t, std::unordered_set<std::uint64_t>> partners_;
    // Actor pairs touching after the last step, keyed by both ids.
    std::unordered_set<std::uint64_t> touching_;
    std::unordered_set<std::uint64_t> touchingNext_;
    std::vector<PendingContact> events_;
    std::array<std::uint32_t, 32> layerMasks_;
    std::uint64_t seenRetirements_ = ~std::uint64_t{0};
    // Actors of bodies and colliders marked for destruction since the last look, and how
    // many retirements those markings account for: when that is all there was, only they are
    // looked at, not every actor.
    std::vector<Actor*> suspects_;
    std::uint64_t accounted_ = 0;
    bool shapesDirty_ = false; // some actor waits for its Bullet object to be (re)built
};

// Shortcuts for behaviours: the World's physics, or nothing when it has none.
namespace physics {
bool raycast(World& world, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = PhysicsWorld::kInfinity);
bool raycast(World& world, const Vec3& origin, const Vec3& direction,
             float maxDistance = PhysicsWorld::kInfinity);
std::vector<RaycastHit> raycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                   float maxDistance = PhysicsWorld::kInfinity);
std::vector<Collider*> overlapSphere(World& world, const Vec3& centre, float radius);
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
} // namespace physics

} // namespace eng
