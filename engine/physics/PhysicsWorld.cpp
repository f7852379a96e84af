#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FastBodySweeps.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/RayWalk.h"
#include "engine/physics/RigidBody.h"

namespace eng {

namespace physics_detail {

// Broad-phase pairs pass when their filter bits and their object layers both allow them.
struct LayerFilter : btOverlapFilterCallback {
    // Null means that the filter bits alone decide.
    const std::array<std::uint32_t, 32>* masks = nullptr;
    // The layer was stored on the object by addToWorld. The mask keeps it within the 32 rows of
    // the table.
    static int layerOf(const btBroadphaseProxy* p) {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o ? o->getUserIndex2() & 31 : 0;
    }
    // For layers 3 and 5 this reads bit 5 of row 3. One row is enough because setLayerCollision
    // always writes both.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const bool filters = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                             (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        if (!filters || !masks) return filters;
        return ((*masks)[static_cast<std::size_t>(layerOf(a))] >> layerOf(b) & 1u) != 0;
    }
};

struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // No body ever turns on Bullet's own sweeps (FastBodySweeps does that work), so its pass
    // that makes predictive contacts from them would only integrate every body once more.
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
    // Sleeping objects keep the box they have unless Bullet is told to refresh them all.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (m_forceUpdateAllAabbs || o->isActive()) updateBroadphaseBox(*this, *o);
        }
    }
};

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms (a few MiB,
// every page written when made); a level has tens of touching pairs. Past the pools Bullet
// allocates each one on its own, so a busier scene still works.
static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Members are built from top to bottom and destroyed in reverse. The dispatcher needs the config,
// and the world needs the dispatcher, broadphase and solver, so those must stay above it.
struct Bullet {
    btDefaultCollisionConfiguration config{poolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
    LayerFilter layers;
    FastBodySweeps sweeps;
};

// Outside a compound the index may be -1 or a triangle number, so it is ignored and the first
// collider is meant. The result is null only when the actor has no colliders, as when a body has
// lost its last one.
Collider* Actor::colliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (!compound || childIndex < 0 || childIndex >= static_cast<int>(colliders.size()))
        return colliders.front();
    return colliders[static_cast<std::size_t>(childIndex)];
}

btCollisionShape* Actor::activeShape() const {
    if (shape) return shape.get();
    return parts.empty() ? nullptr : parts.front().shape.get();
}

} // namespace physics_detail

using physics_detail::Actor;
using physics_detail::actorOf;
using physics_detail::Motion;

namespace {

// A pair counts as touching from its first point at or inside this separation; it stays
// touching while Bullet keeps any point for it, so resting contacts never flicker.
constexpr float kTouching = 0.001f;
// Rays longer than this lose precision in single floats; nothing in a level is that far.
constexpr float kLongestRay = 100000.0f;

// The same key whichever actor comes first: (7, 3) and (3, 7) both give 3 in the high half and 7
// in the low half.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// With the generation in the key, two objects that use the same slot one after the other are told
// apart.
std::uint64_t identity(const Object& o) {
    return (static_cast<std::uint64_t>(o.slot()) << 32) | o.generation();
}

// The smaller identity goes first. forget and applyIgnores build their keys by hand in this same
// order, and would miss entries if it differed.
std::pair<std::uint64_t, std::uint64_t> ignoreKey(const Collider& a, const Collider& b) {
    auto x = identity(a), y = identity(b);
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// A body whose inertia is the same about every axis (a ball, a cube) feels no gyroscopic
// torque, so the solver is spared working it out for every round in the air.
void setGyroscopic(btRigidBody& o, const btVector3& inertia) {
    const bool even = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    o.setFlags(even ? o.getFlags() & ~gyro : o.getFlags() | gyro);
}

// Goes by the collider's type because binding happens before the shape, and with it
// BuiltShape::concave, exists.
bool isConcave(const Collider& c) {
    return dynamic_cast<const HeightFieldCollider*>(&c) || dynamic_cast<const MeshCollider*>(&c);
}

// The nearest live rigid body at or above the collider's object.
RigidBody* owningBody(const Collider& c) {
    // Starts at the collider's own object. A disabled body is passed over, so the collider may end
    // up with one further up, or with none.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->isActiveAndEnabled())
                return b;
    return nullptr;
}

// Walks by index and rereads the size, because a callback may add components to this very object.
// A standard exception is logged and the remaining behaviours still get their call.
void deliver(GameObject& target, const char* what, const auto& call) {
    auto& comps = target.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(comps[i].get());
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            call(*b);
        } catch (const std::exception& e) {
            log::error(std::string(what) + " of " + target.name() + " failed: " + e.what());
        }
    }
}

} // namespace

// One side of a new contact or trigger touch, ready to hand out after the step.
struct PhysicsWorld::PendingContact {
    std::uint64_t key = 0;
    // Side 0 hears it as the actor of the pair's first manifold (or sweep). Only while the
    // contacts of a step are collected.
    Actor* actors[2] = {nullptr, nullptr};
    bool trigger = false;
    // Hearers and the other collider are handles, since an earlier callback of the same dispatch
    // may destroy them.
    struct Side {
        std::vector<Handle<GameObject>> hearers;
        Handle<Collider> other; // for trigger touches
        Collision collision;
    };
    Side side[2];
};

// ---- life ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<physics_detail::Bullet>()) {
    bt_->world.setGravity(btVector3(0, -9.81f, 0));
    // Sleeping and waking stay in Bullet's hands, but the solver order is fixed: the same run
    // twice gives the same poses bit for bit.
    bt_->world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // Every layer meets every other until setLayerCollision clears bits.
    layerMasks_.fill(0xffffffffu);
    // The filter reads the table through this pointer, so later changes need no new hand-over.
    bt_->layers.masks = &layerMasks_;
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->layers);
    // Bodies that moved find their new pairs in one pass of the tree against itself per step,
    // not in one query each as they move: far cheaper with a few hundred rounds in the air.
    bt_->broadphase.m_deferedcollide = true;
}

// Sets both directions, which the filter and layersCollide rely on: for layers 2 and 5, bit 5 of
// row 2 and bit 2 of row 5. Numbers past 31 wrap, so 33 means layer 1.
void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    const auto la = static_cast<std::uint32_t>(a & 31), lb = static_cast<std::uint32_t>(b & 31);
    if (collide) {
        layerMasks_[la] |= 1u << lb;
        layerMasks_[lb] |= 1u << la;
    } else {
        layerMasks_[la] &= ~(1u << lb);
        layerMasks_[lb] &= ~(1u << la);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return (layerMasks_[static_cast<std::size_t>(a & 31)] >> (b & 31) & 1u) != 0;
}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive this world, so their pointers back to it are cleared. Queued
    // colliders may not have an actor yet and need a pass of their own.
    for (Collider* c : pendingColliders_) {
        c->physics_ = nullptr;
        c->registered_ = false;
        c->pending_ = false;
    }
    for (auto& a : actors_) {
        for (Collider* c : a->colliders) {
            c->physics_ = nullptr;
            c->registered_ = false;
            c->actor_ = nullptr;
        }
        // Bullet's world keeps plain pointers to the bodies, so each leaves while both still
        // exist.
        removeFromWorld(*a);
    }
    for (RigidBody* b : bodies_) {
        b->physics_ = nullptr;
        b->registered_ = false;
        b->actor_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::of(World& world) { return world.subsystem<PhysicsWorld>(); }

Vec3 PhysicsWorld::gravity() const { return toVec(bt_->world.getGravity()); }

void PhysicsWorld::setGravity(const Vec3& g) {
    bt_->world.setGravity(toBt(g));
    for (auto& a : actors_) a->appliedGravity = !a->appliedGravity; // re-apply next step
}

// ---- components come and go ---------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    c.physics_ = this;
    c.registered_ = true;
    refreshCollider(c);
}

// Only queues the collider; updateBindings does the work. The pending_ flag keeps it from standing
// in the list twice, however often it changes before then.
void PhysicsWorld::refreshCollider(Collider& c) {
    if (!c.registered_ || c.pending_) return;
    c.pending_ = true;
    pendingColliders_.push_back(&c);
}

// Must run before the collider is freed: its actor and the queue both hold plain pointers to it.
void PhysicsWorld::removeCollider(Collider& c) {
    unbindCollider(c);
    c.registered_ = false;
    if (c.pending_) {
        std::erase(pendingColliders_, &c);
        c.pending_ = false;
    }
}

// Ignored pairs are kept twice: ignored_ by pair, and partners_ from each collider to the others
// it ignores. Both are cleaned here, so that nothing is left under an identity that is gone.
void PhysicsWorld::forget(Collider& c) {
    const auto id = identity(c);
    auto it = partners_.find(id);
    if (it == partners_.end()) return;
    for (const auto p : it->second) {
        ignored_.erase(id < p ? std::make_pair(id, p) : std::make_pair(p, id));
        // A collider paired with itself would erase from the very set being walked; the whole set
        // goes after the loop anyway.
        if (p == id) continue;
        if (auto q = partners_.find(p); q != partners_.end()) {
            q->second.erase(id);
            if (q->second.empty()) partners_.erase(q);
        }
    }
    partners_.erase(id);
}

void PhysicsWorld::addBody(RigidBody& b) {
    b.physics_ = this;
    b.registered_ = true;
    // Lets removeBody find the entry without a search.
    b.bodyIndex_ = bodies_.size();
    bodies_.push_back(&b);
    // Its colliders may so far stand alone or belong to a body further up.
    for (Collider* c : b.gameObject().getComponentsInChildren<Collider>())
        if (c->registered_) refreshCollider(*c);
}

void PhysicsWorld::removeBody(RigidBody& b) {
    std::vector<Actor*> affected;
    // Gathered first, because destroyActor takes riders out of the list that forEachActorOf is
    // walking.
    forEachActorOf(b, [&](Actor& a) { affected.push_back(&a); });
    for (Actor* a : affected) {
        for (Collider* c : a->colliders) {
            c->actor_ = nullptr;
            // Queued again so that the next updateBindings can give the collider to a body further
            // up or let it stand alone.
            refreshCollider(*c);
        }
        a->colliders.clear();
        destroyActor(*a);
    }
    b.actor_ = nullptr;
    b.registered_ = false;
    // The last body takes its place.
    const std::size_t i = b.bodyIndex_;
    // The check against &b makes a second removal harmless, since by then the slot holds another
    // body or none.
    if (i < bodies_.size() && bodies_[i] == &b) {
        bodies_[i] = bodies_.back();
        bodies_[i]->bodyIndex_ = i;
        bodies_.pop_back();
    }
}

void PhysicsWorld::treeRetired(GameObject& root, std::uint64_t retirements) {
    accounted_ += retirements;
    root.forEachInTree([&](GameObject& o) {
        for (auto& comp : o.components()) suspect(*comp);
    });
}

void PhysicsWorld::componentRetired(Component& c, std::uint64_t retirements) {
    accounted_ += retirements;
    suspect(c);
}

void PhysicsWorld::suspect(Component& c) {
    Actor* a = nullptr;
    if (auto* collider = dynamic_cast<Collider*>(&c))
        a = collider->actor_;
    else if (auto* body = dynamic_cast<RigidBody*>(&c))
        a = body->actor_;
    if (!a || a->suspect) return;
    a->suspect = true;
    suspects_.push_back(a);
}

// Drops only the ignored pairs; taking the colliders out of the simulation is the work of
// removeCollider and dropDestroyed.
void PhysicsWorld::objectDestroyed(GameObject& obj) {
    for (auto& comp : obj.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get())) forget(*c);
}

// ---- binding colliders to actors ----------------------------------------------------------

Actor& PhysicsWorld::newActor() {
    actors_.push_back(std::make_unique<Actor>());
    Actor& a = *actors_.back();
    // The index changes when another actor is destroyed but the id does not, which is why touching
    // pairs are keyed by id.
    a.id = nextId_++;
    a.index = actors_.size() - 1;
    shapesDirty_ = true;
    return a;
}

// The body's own actor comes first, then its riders: the triggers and triangle shapes that follow
// it. `fn` must not make or destroy actors, as riders_ is being walked.
template <class Fn> void PhysicsWorld::forEachActorOf(RigidBody& b, Fn&& fn) {
    if (b.actor_) fn(*b.actor_);
    for (Actor* r : riders_)
        if (r->body == &b) fn(*r);
}

void PhysicsWorld::destroyActor(Actor& a) {
    if (a.suspect) std::erase(suspects_, &a);
    removeFromWorld(a);
    for (Actor* other : a.ignoring) {
        other->object->setIgnoreCollisionCheck(a.object.get(), false);
        std::erase(other->ignoring, &a);
    }
    for (Collider* c : a.colliders) c->actor_ = nullptr;
    if (a.ownsBody && a.body) a.body->actor_ = nullptr;
    if (a.body && !a.ownsBody) std::erase(riders_, &a);
    // The last actor takes its place; this deletes `a`.
    const std::size_t i = a.index;
    if (i + 1 < actors_.size()) {
        actors_[i] = std::move(actors_.back());
        actors_[i]->index = i;
    }
    actors_.pop_back();
}

// Makes the actor when the body first needs one. It then stays until the body goes, even if all
// its colliders leave.
Actor& PhysicsWorld::bodyActor(RigidBody& b) {
    if (b.actor_) return *b.actor_;
    Actor& a = newActor();
    a.body = &b;
    a.ownsBody = true;
    a.poseObject = &b.gameObject();
    a.motion = b.isKinematic ? Motion::Kinematic : Motion::Dynamic;
    b.actor_ = &a;
    return a;
}

// A body's actor lives on and is rebuilt without this collider, so its velocity is kept. An actor
// that stood for this collider alone is destroyed.
void PhysicsWorld::unbindCollider(Collider& c) {
    Actor* a = c.actor_;
    if (!a) return;
    c.actor_ = nullptr;
    std::erase(a->colliders, &c);
    if (a->ownsBody)
        a->shapeDirty = shapesDirty_ = true;
    else
        destroyActor(*a);
}

// Solid convex colliders under one body share its actor: a box and a ball become two children of
// one compound. A trigger under the same body gets a kinematic actor of its own, and without a
// body it is static.
void PhysicsWorld::bindCollider(Collider& c) {
    RigidBody* rb = owningBody(c);
    if (rb && !c.isTrigger && !isConcave(c)) {
        Actor& a = bodyActor(*rb);
        a.colliders.push_back(&c);
        a.shapeDirty = shapesDirty_ = true;
        c.actor_ = &a;
        return;
    }
    // Scenery, triggers and triangle shapes stand alone and follow their own transform.
    Actor& a = newActor();
    a.body = rb;
    a.poseObject = &c.gameObject();
    a.colliders.push_back(&c);
    a.trigger = c.isTrigger;
    a.motion = rb ? Motion::Kinematic : Motion::Static;
    c.actor_ = &a;
    if (rb) riders_.push_back(&a);
}

// Must run before anything reads the Bullet world. Dead objects go first, then colliders find
// their actors, and shapes are built last, so an actor that gains five colliders is rebuilt once.
void PhysicsWorld::updateBindings() {
    dropDestroyed();
    if (!pendingColliders_.empty()) {
        // The list is taken out first, so that anything queued during the loop lands in a fresh
        // one and does not disturb the walk.
        auto pending = std::move(pendingColliders_);
        pendingColliders_.clear();
        for (Collider* c : pending) {
            c->pending_ = false;
            if (!c->registered_) continue;
            // Always unbound first, which is how a collider changes actors. A disabled one simply
            // stays unbound.
            unbindCollider(*c);
            if (c->isActiveAndEnabled()) bindCollider(*c);
        }
    }
    if (!shapesDirty_) return;
    shapesDirty_ = false;
    for (std::size_t i = 0; i < actors_.size(); ++i)
        if (actors_[i]->shapeDirty) rebuild(*actors_[i]);
}

// Destruction waits for the end of the frame, but what is marked for it leaves the simulation
// at once: a projectile that went off must not hit anything else in a later step of the frame.
void PhysicsWorld::dropDestroyed() {
    // Queries call this too: with nothing destroyed since the last look, no walk.
    const std::uint64_t retired = registry::retirements();
    if (retired == seenRetirements_) return;
    // Every retirement since the last look came with a marking we heard of: only the actors
    // named then can hold anything dead. Otherwise (another World, a component freed
    // unmarked) every actor is looked at. Either way in the order of the actor list.
    const bool heardOfAll = retired - seenRetirements_ == accounted_;
    seenRetirements_ = retired;
    accounted_ = 0;
    std::vector<Actor*> look = std::move(suspects_);
    suspects_.clear();
    for (Actor* a : look) a->suspect = false;
    if (heardOfAll) {
        std::sort(look.begin(), look.end(),
                  [](const Actor* x, const Actor* y) { return x->index < y->index; });
    } else {
        look.clear();
        for (auto& a : actors_) look.push_back(a.get());
    }
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    for (Actor* a : look) {
        if (a->ownsBody && a->body && !a->body->alive()) bodies.push_back(a->body);
        for (Collider* c : a->colliders)
            if (!c->alive()) colliders.push_back(c);
    }
    for (RigidBody* b : bodies) removeBody(*b);
    for (Collider* c : colliders)
        if (c->registered_) removeCollider(*c);
}

// ---- building Bullet objects --------------------------------------------------------------

void PhysicsWorld::rebuild(Actor& a) {
    a.shapeDirty = false;
    const bool wasInWorld = a.inWorld;
    // Bullet must let go of the object before the shape it uses is freed.
    if (wasInWorld) removeFromWorld(a);
    // The compound points at the shapes in parts, so it goes before them.
    a.shape.reset();
    a.parts.clear();

    const Transform& pose = a.poseObject->transform();
    const Vec3 p = pose.position();
    const Quat q = pose.rotation();
    const Quat invQ = glm::inverse(q);
    std::vector<btTransform> locals;
    for (Collider* c : a.colliders) {
        BuiltShape s = c->buildShape(c->transform().lossyScale());
        const Vec3 cp = c->transform().position();
        const Quat cq = c->transform().rotation();
        // The collider's place as seen from the actor's object: with the object unrotated at x =
        // 10, the collider at x = 12 and no offset, this gives x = 2.
        locals.push_back(toBt(invQ * (cp + cq * s.offset - p), invQ * cq));
        a.parts.push_back(std::move(s));
    }
    a.compound = a.parts.size() > 1;
    a.shapeOffset.setIdentity();
    if (a.parts.empty()) {
        a.shape = std::make_unique<btEmptyShape>();
    } else if (!a.compound) {
        // A collider that could not build its shape still gets an empty one, so the actor always
        // has something to hand to Bullet.
        if (!a.parts[0].shape) a.parts[0].shape = std::make_unique<btEmptyShape>();
        // A single shape is not wrapped in a compound. Its own offset goes into the Bullet pose
        // instead, and pullPoses takes it out again.
        a.shapeOffset = locals[0];
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < a.parts.size(); ++i) {
            if (!a.parts[i].shape) a.parts[i].shape = std::make_unique<btEmptyShape>();
            // Children are added in the order of `colliders`, failed ones included, because
            // colliderAt turns a child index straight into a collider.
            compound->addChildShape(locals[i], a.parts[i].shape.get());
        }
        a.shape = std::move(compound);
    }

    const btTransform world = toBt(p, q) * a.shapeOffset;
    if (!a.object) {
        // Mass 0 is only a start; configure below sets the real mass and flags.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, a.activeShape());
        info.m_startWorldTransform = world;
        info.m_friction = 0.6f;
        a.object = std::make_unique<btRigidBody>(info);
        a.object->setUserPointer(&a);
        if (a.body && a.ownsBody) {
            // Only a new object takes the body's stored velocity. On a later rebuild the existing
            // object still carries its own.
            a.object->setLinearVelocity(toBt(a.body->velocity_));
            a.object->setAngularVelocity(toBt(a.body->angularVelocity_));
        }
    } else {
        a.object->setCollisionShape(a.activeShape());
        a.object->setWorldTransform(world);
        // Without this, Bullet would take the change of pose for movement and derive a velocity
        // from it.
        a.object->setInterpolationWorldTransform(world);
    }
    a.lastPosition = p;
    a.lastRotation = q;
    a.appliedMass = -1.0f;
    // Has to come before addToWorld: it decides whether the actor is flown, and so whether Bullet
    // gets it at all.
    configure(a);
    addToWorld(a);
}

void PhysicsWorld::configure(Actor& a) {
    btRigidBody& o = *a.object;
    // Cleared first, so that nothing is left of an earlier kind of motion.
    int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                          btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (a.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const RigidBody* b = a.ownsBody ? a.body : nullptr;
    if (a.motion == Motion::Dynamic && b) {
        // Bullet takes mass 0 for an immovable body, so a dynamic one never gets less than 0.0001.
        const float mass = std::max(b->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        a.activeShape()->calculateLocalInertia(mass, inertia);
        o.setMassProps(mass, inertia);
        o.setCollisionFlags(flags);
        setGyroscopic(o, inertia);
        // Forced, because a body that was kinematic is in a state that a plain change would not
        // leave.
        o.forceActivationState(ACTIVE_TAG);
        // Fast small bodies (bullets) sweep instead of jumping through thin targets. Bullet's
        // own sweeps stay off; ours find their candidates far more cheaply.
        btVector3 lo, hi;
        a.activeShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = (hi - lo) * 0.5f;
        // Half the smallest side of the shape's box, but at least 0.01. A box of 0.1 x 0.1 x 0.4
        // gives 0.05: it is swept when a step moves it further than that, with a sphere of radius
        // 0.025.
        const float half = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
        // A compound is not convex, so it gets 0 and is never swept or flown.
        a.sweepThreshold = a.activeShape()->isConvex() ? half : 0.0f;
        a.sweepRadius = half * 0.5f;
        // Decided only outside the world. removeFromWorld uses it to tell whether Bullet holds the
        // body, so it must not change in between.
        if (!a.inWorld) a.flown = b->projectile && a.sweepThreshold > 0;
        // The mass as the field has it, not the raised one; otherwise pushBody would see a
        // difference every step.
        a.appliedMass = b->mass;
    } else {
        o.setMassProps(0, btVector3(0, 0, 0));
        flags |= a.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                            : btCollisionObject::CF_KINEMATIC_OBJECT;
        o.setCollisionFlags(flags);
        o.setLinearVelocity(btVector3(0, 0, 0));
        o.setAngularVelocity(btVector3(0, 0, 0));
        a.sweepThreshold = 0;
        if (!a.inWorld) a.flown = false;
        // Kept awake, so Bullet follows every move of its transform.
        if (a.motion == Motion::Kinematic) o.forceActivationState(DISABLE_DEACTIVATION);
    }
    o.setDamping(0, 0); // drag is ours, see pushBody
    // Keeps Bullet from putting the world's gravity over the value set on the next lines when the
    // body joins the world.
    o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const bool gravityOn = b && b->useGravity && a.motion == Motion::Dynamic;
    o.setGravity(gravityOn ? bt_->world.getGravity() : btVector3(0, 0, 0));
    a.appliedGravity = b ? b->useGravity : true;
    const std::uint32_t k = b ? b->constraints : 0u;
    // A frozen axis gets factor 0 and a free one 1. pushBody multiplies its own velocity changes
    // by the same factors.
    auto free = [k](std::uint32_t bit) { return (k & bit) ? 0.0f : 1.0f; };
    o.setLinearFactor(btVector3(free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)));
    o.setAngularFactor(btVector3(free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)));
    a.appliedConstraints = k;
    // pushBody turns torques into spin with the world inertia before Bullet steps, so it must be
    // up to date now.
    o.updateInertiaTensor();
}

void PhysicsWorld::addToWorld(Actor& a) {
    if (a.inWorld) return;
    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (a.motion == Motion::Static) {
        group = btBroadphaseProxy::StaticFilter;
        // Scenery never pairs with scenery, which saves Bullet all those pairs.
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    } else if (a.motion == Motion::Kinematic) {
        // Kinematic pieces must meet scenery too: the player's jet is moved by its transform.
        group = btBroadphaseProxy::KinematicFilter;
    }
    // The layer is read only here, so a new one counts from the next time the actor joins.
    a.object->setUserIndex2(a.poseObject ? a.poseObject->layer & 31 : 0);
    if (!a.flown) bt_->world.addRigidBody(a.object.get(), group, mask);
    a.inWorld = true;
    // Comes after inWorld is set, and reaches only partners already in the world; the rest do the
    // same when they join.
    applyIgnores(a);
}

void PhysicsWorld::removeFromWorld(Actor& a) {
    // Does nothing for an actor that is already out, so callers need not check.
    if (!a.inWorld) return;
    if (!a.flown) bt_->world.removeRigidBody(a.object.get());
    a.inWorld = false;
}

// ---- ignored pairs ------------------------------------------------------------------------

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    const auto key = ignoreKey(a, b);
    if (ignore) {
        // Holds handles, so that applyIgnores can tell when a collider has died.
        ignored_[key] = {Handle<Collider>(a), Handle<Collider>(b)};
        partners_[key.first].insert(key.second);
        partners_[key.second].insert(key.first);
    } else if (ignored_.erase(key) > 0) {
        // Takes the pair out of both directions of partners_ and drops sets that became empty.
        for (auto [x, y] : {key, std::make_pair(key.second, key.first)})
            if (auto q = partners_.find(x); q != partners_.end()) {
                q->second.erase(y);
                if (q->second.empty()) partners_.erase(q);
            }
    }
    // Actors not in the world yet pick the pair up in applyIgnores when they join.
    if (a.actor_ && b.actor_ && a.actor_ != b.actor_ && a.actor_->inWorld && b.actor_->inWorld)
        refreshIgnore(*a.actor_, *b.actor_);
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return ignored_.count(ignoreKey(a, b)) > 0;
}

void PhysicsWorld::applyIgnores(Actor& a) {
    // Only the pairs of this actor's own colliders: a round fired never walks every other's.
    for (Collider* c : a.colliders) {
        const auto id = identity(*c);
        auto it = partners_.find(id);
        if (it == partners_.end()) continue;
        for (const auto p : it->second) {
            auto e = ignored_.find(id < p ? std::make_pair(id, p) : std::make_pair(p, id));
            if (e == ignored_.end()) continue;
            Collider* x = e->second.first.get();
            Collider* y = e->second.second.get();
            if (!x || !y) continue;
            Actor* other = nullptr;
            // The pair is stored by identity, so either of the two may be the one on this actor.
            if (x->actor_ == &a) other = y->actor_;
            else if (y->actor_ == &a) other = x->actor_;
            if (other && other != &a && other->inWorld) refreshIgnore(a, *other);
        }
    }
    // A lone trigger or triangle shape never collides with its own body.
    if (a.body)
        forEachActorOf(*a.body, [&](Actor& other) {
            if (&other != &a && other.inWorld) refreshIgnore(a, other);
        });
}

// Works the answer out afresh for the whole pair of actors. Bullet ignores object against object,
// so one ignored pair of colliders parts the two actors entirely, even when they are compounds
// with other children.
void PhysicsWorld::refreshIgnore(Actor& a, Actor& b) {
    bool want = a.body && a.body == b.body;
    for (Collider* x : a.colliders) {
        if (want) break;
        if (!x->alive() || x->actor_ != &a) continue;
        for (Collider* y : b.colliders)
            if (y->alive() && y->actor_ == &b && ignored_.count(ignoreKey(*x, *y))) {
                want = true;
                break;
            }
    }
    a.object->setIgnoreCollisionCheck(b.object.get(), want);
    b.object->setIgnoreCollisionCheck(a.object.get(), want);
    // Taken out before it may go back in, so each actor is listed at most once.
    std::erase(a.ignoring, &b);
    std::erase(b.ignoring, &a);
    if (want) {
        a.ignoring.push_back(&b);
        b.ignoring.push_back(&a);
    }
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::fixedStep(World&, float dt) {
    if (dt <= 0) return;
    updateBindings();
    pushPoses(dt);
    bt_->world.stepSimulation(dt, 0, dt); // one step of exactly dt
    bt_->sweeps.stopAtFirstHits(bt_->world, bt_->layers);
    flyProjectiles(dt);
    pullPoses();
    collectContacts();
    dispatch();
}

// Projectiles that stay projectiles are left for flyProjectiles: nothing of the step before
// then reads or moves them.
void PhysicsWorld::pushPoses(float dt) {
    flying_.clear();
    pulled_.clear();
    for (std::size_t i = 0; i < actors_.size(); ++i) {
        Actor& a = *actors_[i];
        if (!a.inWorld) continue;
        if (!a.ownsBody) {
            pushLoose(a, dt);
            continue;
        }
        if (a.flown && !a.body->isKinematic) {
            flying_.push_back(&a);
            continue;
        }
        pushBody(a, dt);
        pulled_.push_back(&a); // pullPose skips what the push left kinematic or out of the world
    }
}

namespace {
// Thousands of rounds do not fit in the caches: the pieces of the rounds a few places on are
// fetched while one is flown, the actor first and what it points to once it is there.
constexpr std::size_t kFetchAhead = 4;

void fetchPieces(const Actor& a) {
    __builtin_prefetch(a.body);
    if (const btRigidBody* o = a.object.get()) {
        __builtin_prefetch(&o->getWorldTransform());
        __builtin_prefetch(&o->getLinearVelocity());
    }
    __builtin_prefetch(&a.poseObject->transform());
}
} // namespace

// Each projectile pushed, flown, swept and pulled in one go, in the order of the actor list:
// one visit to its pieces instead of three walks over thousands of rounds.
void PhysicsWorld::flyProjectiles(float dt) {
    const std::size_t n = flying_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kFetchAhead < n) __builtin_prefetch(flying_[i + 2 * kFetchAhead]);
        if (i + kFetchAhead < n) fetchPieces(*flying_[i + kFetchAhead]);
        Actor* a = flying_[i];
        pushBody(*a, dt);
        bt_->sweeps.flyProjectile(bt_->world, bt_->layers, dt, *a);
        pullPose(*a);
    }
}

void PhysicsWorld::pushBody(Actor& a, float dt) {
    RigidBody& b = *a.body;
    btRigidBody& o = *a.object;
    const Motion want = b.isKinematic ? Motion::Kinematic : Motion::Dynamic;
    if (want != a.motion) {
        removeFromWorld(a);
        a.motion = want;
        configure(a);
        addToWorld(a);
    } else if (a.motion == Motion::Dynamic &&
               (b.mass != a.appliedMass || b.useGravity != a.appliedGravity ||
                b.constraints != a.appliedConstraints)) {
        configure(a);
    }

    Transform& t = a.poseObject->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (b.hasMoveTarget_ || b.hasMoveRotation_) {
        if (b.hasMoveTarget_) p = b.movePosition_;
        if (b.hasMoveRotation_) q = b.moveRotation_;
        b.hasMoveTarget_ = b.hasMoveRotation_ = false;
        t.setPosition(p);
        t.setRotation(q);
        p = t.position();
        q = t.rotation();
    }
    const bool moved = p != a.lastPosition || q != a.lastRotation;

    if (a.motion == Motion::Kinematic) {
        // Bullet derives its velocity from the move, so what it pushes gets the right speed.
        a.velocityBefore = (p - a.lastPosition) / dt;
        if (moved) o.setWorldTransform(toBt(p, q) * a.shapeOffset);
        a.lastPosition = p;
        a.lastRotation = q;
        return;
    }

    if (moved) {
        // A behaviour put it somewhere: teleport, keep its velocity.
        const btTransform w = toBt(p, q) * a.shapeOffset;
        o.setWorldTransform(w);
        o.setInterpolationWorldTransform(w);
        o.activate(true);
        a.lastPosition = p;
        a.lastRotation = q;
    }
    if (b.linear_.any() || b.angular_.any()) {
        const btVector3 lf = o.getLinearFactor(), af = o.getAngularFactor();
        const float invMass = o.getInvMass();
        const RigidBody::Pushes& l = b.linear_;
        const RigidBody::Pushes& r = b.angular_;
        btVector3 dv = toBt(l.velocityChange + l.acceleration * dt) +
                       toBt(l.impulse + l.force * dt) * invMass;
        btVector3 dw = toBt(r.velocityChange + r.acceleration * dt) +
                       o.getInvInertiaTensorWorld() * toBt(r.impulse + r.force * dt);
        o.setLinearVelocity(o.getLinearVelocity() + dv * lf);
        o.setAngularVelocity(o.getAngularVelocity() + dw * af);
        b.linear_ = {};
        b.angular_ = {};
        o.activate(true);
    }
    if (b.drag > 0) o.setLinearVelocity(o.getLinearVelocity() * (1.0f / (1.0f + b.drag * dt)));
    if (b.angularDrag > 0)
        o.setAngularVelocity(o.getAngularVelocity() * (1.0f / (1.0f + b.angularDrag * dt)));
    a.velocityBefore = toVec(o.getLinearVelocity());
    if (!a.flown) bt_->sweeps.remember(a);
}

void PhysicsWorld::pushLoose(Actor& a, float dt) {
    const Transform& t = a.poseObject->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    const bool moved = p != a.lastPosition || q != a.lastRotation;
    if (moved && a.motion == Motion::Static) {
        // Scenery that a behaviour moves is kinematic from now on, so it meets other scenery.
        removeFromWorld(a);
        // Nothing here makes it static again when it comes to rest.
        a.motion = Motion::Kinematic;
        configure(a);
        addToWorld(a);
    }
    btRigidBody& o = *a.object;
    if (a.motion == Motion::Kinematic) {
        a.velocityBefore = (p - a.lastPosition) / dt;
        if (moved) o.setWorldTransform(toBt(p, q) * a.shapeOffset);
        a.lastPosition = p;
        a.lastRotation = q;
    }
}

void PhysicsWorld::pullPoses() {
    for (Actor* a : pulled_) pullPose(*a);
}

void PhysicsWorld::pullPose(Actor& a) {
    if (!a.ownsBody || a.motion != Motion::Dynamic || !a.inWorld) return;
    const btRigidBody& o = *a.object;
    if (!o.isActive()) return;
    const btTransform w = o.getWorldTransform() * a.shapeOffset.inverse();
    Transform& t = a.poseObject->transform();
    t.setPosition(toVec(w.getOrigin()));
    t.setRotation(toQuat(w.getRotation()));
    a.lastPosition = t.position();
    a.lastRotation = t.rotation();
}

// ---- contacts -----------------------------------------------------------------------------

void PhysicsWorld::collectContacts() {
    touchingNext_.clear();
    events_.clear();
    btCollisionDispatcher& d = bt_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) collectManifold(*d.getManifoldByIndexInternal(i));
    for (const physics_detail::SweepHit& hit : bt_->sweeps.hits()) collectSweepHit(hit);
    // Pairs not seen in this step are forgotten with the old set, so if they meet again it counts
    // as new.
    touching_.swap(touchingNext_);
}

void PhysicsWorld::collectManifold(const btPersistentManifold& m) {
    const int points = m.getNumContacts();
    if (points == 0) return;
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    Actor* a0 = actorOf(o0);
    Actor* a1 = actorOf(o1);
    // Two triggers do not notice each other.
    if (!a0 || !a1 || (a0->trigger && a1->trigger)) return;
    // Drops pairs that are told to ignore each other, even if Bullet still holds a manifold for
    // them.
    if (!o0->checkCollideWith(o1) || !o1->checkCollideWith(o0)) return;
    const std::uint64_t key = pairKey(a0->id, a1->id);
    const bool was = touching_.count(key) > 0;
    // A first point at 0.0005 starts a touch; at 0.01 the pair goes on touching if it already was,
    // but would not start to.
    bool touchingNow = was;
    for (int k = 0; k < points && !touchingNow; ++k)
        touchingNow = m.getContactPoint(k).getDistance() <= kTouching;
    if (!touchingNow) return;
    touchingNext_.insert(key);
    // Checks the last step's set, not this one's, so a second manifold of a new pair still adds
    // its points.
    if (was) return;

    // A new pair; several manifolds (one per compound child) may add to it.
    PendingContact& e = pendingFor(key, *a0, *a1);
    for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m.getContactPoint(k);
        if (pt.getDistance() > kTouching) continue;
        const Vec3 where = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        // The normal points out of body 1, toward body 0.
        addContact(e, *a0,
                   {where, toVec(pt.m_normalWorldOnB), a0->colliderAt(pt.m_index0),
                    a1->colliderAt(pt.m_index1), pt.getDistance()});
    }
    finishSides(e);
}

// A fast body that its sweep stopped touches what stopped it in this very step: by the next,
// a target flying on may have left it behind again. Its collider reaches past the point by
// about the sweep's radius.
void PhysicsWorld::collectSweepHit(const physics_detail::SweepHit& hit) {
    Actor& mover = *hit.mover;
    Actor* other = actorOf(hit.other);
    if (!other) return;
    const std::uint64_t key = pairKey(mover.id, other->id);
    // Found touching by a manifold of this step, or touching since before: nothing new.
    if (!touchingNext_.insert(key).second || touching_.count(key) > 0) return;
    PendingContact& e = pendingFor(key, mover, *other);
    addContact(e, mover,
               {toVec(hit.point), toVec(hit.normal), mover.colliderAt(-1),
                other->colliderAt(hit.otherChild), -mover.sweepRadius});
    finishSides(e);
}

// Gives every manifold of a new pair the same event. Callers are done with the reference before
// they ask for another pair.
PhysicsWorld::PendingContact& PhysicsWorld::pendingFor(std::uint64_t key, Actor& a0, Actor& a1) {
    auto it = std::find_if(events_.begin(), events_.end(),
                           [&](const PendingContact& e) { return e.key == key; });
    if (it != events_.end()) return *it;
    PendingContact& e = events_.emplace_back();
    e.key = key;
    e.actors[0] = &a0;
    e.actors[1] = &a1;
    e.trigger = a0.trigger || a1.trigger;
    return e;
}

// A point as `self` sees it (normal out of the other toward `self`), and mirrored for the other.
void PhysicsWorld::addContact(PendingContact& e, const Actor& self, const ContactPoint& p) {
    // Found by actor, because another manifold of the pair may name the two bodies the other way
    // round.
    const int s = e.actors[0] == &self ? 0 : 1;
    e.side[s].collision.contacts.push_back(p);
    e.side[1 - s].collision.contacts.push_back(
        {p.point, -p.normal, p.otherCollider, p.thisCollider, p.separation});
}

// Runs after each manifold, so it may see an event more than once: the summary is filled in the
// first time, and a hearer already listed is not added again.
void PhysicsWorld::finishSides(PendingContact& e) {
    for (int s = 0; s < 2; ++s) {
        Actor& me = *e.actors[s];
        Actor& other = *e.actors[1 - s];
        PendingContact::Side& side = e.side[s];
        Collision& c = side.collision;
        if (c.contacts.empty()) continue;
        if (!c.collider) {
            c.collider = c.contacts.front().otherCollider;
            c.gameObject = c.collider ? &c.collider->gameObject() : nullptr;
            c.rigidbody = other.body;
            // Uses the speeds from before the step: 10 against -5 along x gives 15, whatever the
            // solver has made of them since.
            c.relativeVelocity = me.velocityBefore - other.velocityBefore;
            side.other = Handle<Collider>(c.collider);
        }
        auto hear = [&](GameObject& g) {
            for (auto& h : side.hearers)
                if (h.get() == &g) return;
            side.hearers.emplace_back(g);
        };
        // The objects of the colliders that touched, and the body that carries them.
        for (const ContactPoint& p : c.contacts)
            if (p.thisCollider) hear(p.thisCollider->gameObject());
        if (me.body) hear(me.body->gameObject());
    }
}

void PhysicsWorld::dispatch() {
    // Moved out, so the callbacks run on a list that nothing else touches.
    auto events = std::move(events_);
    events_.clear();
    for (PendingContact& e : events) {
        for (int s = 0; s < 2; ++s) {
            PendingContact::Side& side = e.side[s];
            for (auto& h : side.hearers) {
                GameObject* g = h.get();
                // An earlier callback may have destroyed or disabled this hearer.
                if (!g || !g->activeInHierarchy()) continue;
                if (e.trigger) {
                    Collider* other = side.other.get();
                    if (!other) continue;
                    deliver(*g, "onTriggerEnter", [&](Behaviour& b) { b.onTriggerEnter(*other); });
                } else {
                    deliver(*g, "onCollisionEnter",
                            [&](Behaviour& b) { b.onCollisionEnter(side.collision); });
                }
            }
        }
    }
}

// ---- queries ------------------------------------------------------------------------------

namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        const btCollisionObject* object;
        float fraction;
        btVector3 normal;
        int child;
    };
    bool all = false;
    bool hitTriggers = true;
    std::vector<Hit> hits;

    RayCollector() {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    // Skips anything without an actor, and triggers when the query leaves them out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Actor* a = actorOf(o);
        return a && (hitTriggers || !a->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        // A child index for a compound and a triangle number for a mesh; colliderAt sorts out
        // which.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Hit h{r.m_collisionObject, r.m_hitFraction, n.normalized(), child};
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back(h);
            // Leaves the reach as it was, so hits further along are still reported.
            return m_closestHitFraction;
        }
        if (hits.empty() || h.fraction < hits.front().fraction) hits.assign(1, h);
        // Shortens the ray to this hit, so Bullet can skip whatever lies beyond.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

RaycastHit toHit(const RayCollector::Hit& h, const Vec3& origin, const Vec3& dir, float length) {
    RaycastHit out;
    const Actor* a = actorOf(h.object);
    out.collider = a->colliderAt(h.child);
    out.rigidbody = a->body;
    // The fraction is of the shortened ray: 0.25 of a length of 200 is 50.
    out.distance = h.fraction * length;
    out.point = origin + dir * out.distance;
    out.normal = toVec(h.normal);
    return out;
}

bool rayInput(const Vec3& direction, float maxDistance, Vec3& dir, float& length) {
    const float len = glm::length(direction);
    // Turns away a zero direction, and NaN with it.
    if (!(len > 0) || !(maxDistance > 0)) return false;
    dir = direction / len;
    length = std::min(maxDistance, kLongestRay);
    return true;
}

} // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance) {
    Vec3 dir;
    float length;
    if (!rayInput(direction, maxDistance, dir, length)) return false;
    updateBindings();
    RayCollector cb;
    cb.hitTriggers = queriesHitTriggers;
    physics_detail::rayTest(bt_->world, toBt(origin), toBt(origin + dir * length), cb);
    if (cb.hits.empty()) return false;
    hit = toHit(cb.hits.front(), origin, dir, length);
    return true;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    RaycastHit ignored;
    return raycast(origin, direction, ignored, maxDistance);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance) {
    std::vector<RaycastHit> out;
    Vec3 dir;
    float length;
    if (!rayInput(direction, maxDistance, dir, length)) return out;
    updateBindings();
    RayCollector cb;
    cb.all = true;
    cb.hitTriggers = queriesHitTriggers;
    physics_detail::rayTest(bt_->world, toBt(origin), toBt(origin + dir * length), cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (auto& h : cb.hits) out.push_back(toHit(h, origin, dir, length));
    return out;
}

namespace {

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    bool hitTriggers = true;
    std::vector<Collider*> found;

    OverlapCollector() {
        m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const Actor* a = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return a && (hitTriggers || !a->trigger);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points that are close but still apart; those do not count.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe on either side, and the index has to come from the other one.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* o = firstIsProbe ? w1->getCollisionObject()
                                                  : w0->getCollisionObject();
        const Actor* a = actorOf(o);
        if (!a) return 0;
        Collider* c = a->colliderAt(firstIsProbe ? index1 : index0);
        // A collider touched at several points is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

} // namespace

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& centre, float radius) {
    updateBindings();
    btSphereShape sphere(std::max(radius, 0.0f));
    // The probe never joins the world; it exists for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(centre, Quat(1, 0, 0, 0)));
    OverlapCollector cb;
    cb.probe = &probe;
    cb.hitTriggers = queriesHitTriggers;
    bt_->world.contactTest(&probe, cb);
    return cb.found;
}

// ---- shortcuts ----------------------------------------------------------------------------

namespace physics {

bool raycast(World& world, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance) {
    // Null when the world has no physics, which here means nothing hit, nothing found or nothing
    // done.
    PhysicsWorld* p = PhysicsWorld::of(world);
    return p && p->raycast(origin, direction, hit, maxDistance);
}

bool raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance) {
    PhysicsWorld* p = PhysicsWorld::of(world);
    return p && p->raycast(origin, direction, maxDistance);
}

std::vector<RaycastHit> raycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                   float maxDistance) {
    PhysicsWorld* p = PhysicsWorld::of(world);
    return p ? p->raycastAll(origin, direction, maxDistance) : std::vector<RaycastHit>{};
}

std::vector<Collider*> overlapSphere(World& world, const Vec3& centre, float radius) {
    PhysicsWorld* p = PhysicsWorld::of(world);
    return p ? p->overlapSphere(centre, radius) : std::vector<Collider*>{};
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* p = PhysicsWorld::of(a.world())) p->ignoreCollision(a, b, ignore);
}

} // namespace physics

} // namespace eng
