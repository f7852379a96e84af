#include "engine/physics/FastBodySweeps.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsInternal.h"

namespace eng::physics_detail {

namespace {

// Whether `other` stops `mover`: the broadphase rules (filter bits and layers) allow the pair,
// the two were not told to ignore each other, and `other` is solid (triggers stop nothing).
// A projectile has no broadphase handle of its own and brings one for the filter.
bool stops(btCollisionObject& mover, btCollisionObject& other,
           const btOverlapFilterCallback& pairs, btBroadphaseProxy* moverProxy = nullptr) {
    if (&other == &mover || !other.hasContactResponse()) return false;
    if (!mover.checkCollideWith(&other) || !other.checkCollideWith(&mover)) return false;
    return pairs.needBroadphaseCollision(moverProxy ? moverProxy : mover.getBroadphaseHandle(),
                                         other.getBroadphaseHandle());
}

bool inside(const btVector3& lo, const btVector3& hi, const btBroadphaseProxy& box) {
    for (int i = 0; i < 3; ++i)
        if (lo[i] < box.m_aabbMin[i] || hi[i] > box.m_aabbMax[i]) return false;
    return true;
}

// Where the shape is at the start and at the predicted end of the step, with the margin that
// contacts are looked for within: the box Bullet gives a moving body.
void stepBox(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
    const btCollisionShape& shape = *o.getCollisionShape();
    btVector3 lo2, hi2;
    shape.getAabb(o.getWorldTransform(), lo, hi);
    shape.getAabb(o.getInterpolationWorldTransform(), lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold,
                           gContactBreakingThreshold);
    lo -= margin;
    hi += margin;
}

bool isFast(const btCollisionObject& o, const btVector3& step) {
    const Actor* a = actorOf(&o);
    return a && a->sweepThreshold > 0 && !o.isStaticOrKinematicObject() &&
           step.length2() > a->sweepThreshold * a->sweepThreshold;
}

// Bullet's sweep through the world without its first step, which works out how far the cast
// shape turns on the way (a sweeping ball never turns): the broadphase walk along the path,
// each object it passes swept exactly as Bullet's own sweep does.
struct BallSweepWalk : btBroadphaseRayCallback {
    const btConvexShape& ball;
    const btTransform& from;
    const btTransform& to;
    btCollisionWorld::ConvexResultCallback& result;

    BallSweepWalk(const btConvexShape& b, const btTransform& f, const btTransform& t,
                  btCollisionWorld::ConvexResultCallback& r)
        : ball(b), from(f), to(t), result(r) {
        const btVector3 path = to.getOrigin() - from.getOrigin();
        const btVector3 dir = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        m_lambda_max = dir.dot(path);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (result.needsCollision(other->getBroadphaseHandle()))
            btCollisionWorld::objectQuerySingle(&ball, from, to, other, other->getCollisionShape(),
                                                other->getWorldTransform(), result, 0);
        return true;
    }
};

} // namespace

void updateBroadphaseBox(btCollisionWorld& world, btCollisionObject& o) {
    const btVector3 step =
        o.getInterpolationWorldTransform().getOrigin() - o.getWorldTransform().getOrigin();
    if (!isFast(o, step)) {
        world.updateSingleAabb(&o);
        return;
    }
    btVector3 lo, hi;
    stepBox(o, lo, hi);
    // An absurdly large box is Bullet's to deal with: it takes the body out of the simulation.
    if ((hi - lo).length2() >= btScalar(1e12)) {
        world.updateSingleAabb(&o);
        return;
    }
    auto& proxy = *static_cast<btDbvtProxy*>(o.getBroadphaseHandle());
    if (!proxy.leaf->volume.Contain(btDbvtVolume::FromMM(lo, hi))) {
        lo.setMin(lo + step);
        hi.setMax(hi + step);
    }
    world.getBroadphase()->setAabb(&proxy, lo, hi, world.getDispatcher());
}

// The nearest surface the sphere runs into. A surface it leaves, or only grazes by less than
// the allowed penetration, does not stop it.
struct FastBodySweeps::FirstHit : btCollisionWorld::ClosestConvexResultCallback {
    btCollisionObject& mover;
    const btOverlapFilterCallback& pairs;
    btScalar allowedPenetration;
    btBroadphaseProxy* moverProxy = nullptr;
    btScalar sweepRadius = 0;
    int child = -1;

    FirstHit(btCollisionObject& m, const btOverlapFilterCallback& p, const btVector3& from,
             const btVector3& to, btScalar allowed, btScalar closestSoFar)
        : ClosestConvexResultCallback(from, to), mover(m), pairs(p), allowedPenetration(allowed) {
        m_closestHitFraction = closestSoFar;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto& other = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        return stops(mover, other, pairs, moverProxy) && mayReachTerrain(other);
    }

    // Rounds high over the ground skip the exact sweep against the terrain's triangles.
    bool mayReachTerrain(const btCollisionObject& other) const {
        if (other.getCollisionShape()->getShapeType() != TERRAIN_SHAPE_PROXYTYPE) return true;
        const Actor* a = actorOf(&other);
        const auto* terrain =
            a && a->colliders.size() == 1 ? dynamic_cast<HeightFieldCollider*>(a->colliders[0])
                                          : nullptr;
        if (!terrain) return true;
        // The shape sits where Bullet keeps it: the object's pose, then the grid's offset in
        // the object's scaled space. Thousands of sweeps a step make the object's own matrix
        // too dear to invert each time.
        if (a->poseObject != &terrain->gameObject() || a->parts.size() != 1)
            return terrain->mayReach(toVec(m_convexFromWorld), toVec(m_convexToWorld), sweepRadius);
        const Vec3 scale = terrain->transform().lossyScale();
        if (scale.x == 0 || scale.y == 0 || scale.z == 0) return true;
        const btTransform& at = other.getWorldTransform();
        const Vec3 offset = a->parts[0].offset;
        auto local = [&](const btVector3& p) { return (toVec(at.invXform(p)) + offset) / scale; };
        return terrain->mayReachLocal(local(m_convexFromWorld), local(m_convexToWorld), sweepRadius);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

void FastBodySweeps::remember(Actor& a) {
    if (a.sweepThreshold > 0) sweeps_.push_back({&a, a.object->getWorldTransform()});
}

// Velocity first, then the pose, as Bullet integrates a body; gravity is the body's own.
void FastBodySweeps::flyProjectile(btCollisionWorld& world, const btOverlapFilterCallback& pairs,
                                   btScalar dt, Actor& a) {
    btRigidBody& o = *a.object;
    Sweep s{&a, o.getWorldTransform()};
    o.setLinearVelocity(o.getLinearVelocity() + o.getGravity() * o.getLinearFactor() * dt);
    btTransform end;
    btTransformUtil::integrateTransform(s.from, o.getLinearVelocity(), o.getAngularVelocity(), dt,
                                        end);
    o.setWorldTransform(end);
    s.motion = end.getOrigin() - s.from.getOrigin();
    if (s.motion.length2() > 0) {
        btBroadphaseProxy proxy(btVector3(0, 0, 0), btVector3(0, 0, 0), &o,
                                btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        sweepWorld(s, world, pairs, world.getDispatchInfo().m_allowedCcdPenetration, &proxy);
    }
    if (s.fraction < 1) {
        stopAtHit(s);
        hits_.push_back(s.hit);
    } else {
        o.setInterpolationWorldTransform(end);
    }
}

void FastBodySweeps::measure(Sweep& s) const {
    s.motion = s.actor->object->getWorldTransform().getOrigin() - s.from.getOrigin();
    const btScalar t = s.actor->sweepThreshold;
    s.fast = s.motion.length2() > t * t;
    s.inBox = !s.fast || staysInBox(s);
}

// The pairs only know what overlaps the body's broadphase box, which spans the step's motion
// as it was predicted before the solver; a body the solver turned aside may have left it.
bool FastBodySweeps::staysInBox(const Sweep& s) const {
    const btVector3 r(s.actor->sweepRadius, s.actor->sweepRadius, s.actor->sweepRadius);
    const btVector3& a = s.from.getOrigin();
    const btVector3 b = a + s.motion;
    btVector3 lo = a, hi = a;
    lo.setMin(b);
    hi.setMax(b);
    return inside(lo - r, hi + r, *s.actor->object->getBroadphaseHandle());
}

FastBodySweeps::Sweep* FastBodySweeps::sweepOf(const btBroadphaseProxy* proxy) {
    const Actor* a = actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return a && a->sweep >= 0 ? &sweeps_[static_cast<std::size_t>(a->sweep)] : nullptr;
}

// A nearer hit than the sweep had so far. Where it met a body that moved as well, the point
// is carried along with that body to the same moment.
void FastBodySweeps::keep(Sweep& s, const FirstHit& hit, const btVector3& otherMotion) {
    const btScalar f = hit.m_closestHitFraction;
    if (f >= s.fraction) return;
    s.fraction = f;
    s.hit = {s.actor, hit.m_hitCollisionObject, hit.child, hit.m_hitPointWorld + otherMotion * f,
             hit.m_hitNormalWorld};
}

// Against a body that moved as well, the sweep runs from where both began, along the motion
// of this one as seen from the other.
void FastBodySweeps::sweepAgainst(Sweep& s, btCollisionObject& other, const Sweep* otherSweep,
                                  const btOverlapFilterCallback& pairs, btScalar allowed) const {
    btRigidBody& mover = *s.actor->object;
    if (!stops(mover, other, pairs)) return;
    const btTransform& otherAt = otherSweep ? otherSweep->from : other.getWorldTransform();
    const btVector3 otherMotion = otherSweep ? otherSweep->motion : btVector3(0, 0, 0);
    const btTransform to(s.from.getBasis(), s.from.getOrigin() + s.motion - otherMotion);
    const btSphereShape sphere(s.actor->sweepRadius);
    FirstHit hit(mover, pairs, s.from.getOrigin(), to.getOrigin(), allowed, s.fraction);
    btCollisionWorld::objectQuerySingle(&sphere, s.from, to, &other, other.getCollisionShape(),
                                        otherAt, hit, 0);
    keep(s, hit, otherMotion);
}

void FastBodySweeps::sweepWorld(Sweep& s, btCollisionWorld& world,
                                const btOverlapFilterCallback& pairs, btScalar allowed,
                                btBroadphaseProxy* moverProxy) const {
    const btTransform to(s.from.getBasis(), s.from.getOrigin() + s.motion);
    const btSphereShape sphere(s.actor->sweepRadius);
    FirstHit hit(*s.actor->object, pairs, s.from.getOrigin(), to.getOrigin(), allowed, s.fraction);
    hit.moverProxy = moverProxy;
    hit.sweepRadius = s.actor->sweepRadius;
    BallSweepWalk walk(sphere, s.from, to, hit);
    const btVector3 reach(s.actor->sweepRadius, s.actor->sweepRadius, s.actor->sweepRadius);
    world.getBroadphase()->rayTest(s.from.getOrigin(), to.getOrigin(), walk, -reach, reach);
    keep(s, hit, btVector3(0, 0, 0));
}

// Every pair that holds a body to sweep (inside its box) names one thing it may hit.
void FastBodySweeps::sweepPairs(btCollisionWorld& world, const btOverlapFilterCallback& pairs,
                                btScalar allowed) {
    btBroadphasePairArray& all = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
        btBroadphaseProxy* p0 = all[i].m_pProxy0;
        btBroadphaseProxy* p1 = all[i].m_pProxy1;
        Sweep* s0 = sweepOf(p0);
        Sweep* s1 = sweepOf(p1);
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        if (s0 && s0->fast && s0->inBox) sweepAgainst(*s0, *o1, s1, pairs, allowed);
        if (s1 && s1->fast && s1->inBox) sweepAgainst(*s1, *o0, s0, pairs, allowed);
    }
}

// Back to where the sweep first met something, turned as far as it had turned by then.
void FastBodySweeps::stopAtHit(const Sweep& s) {
    btRigidBody& o = *s.actor->object;
    const btTransform& end = o.getWorldTransform();
    const btTransform at(s.from.getRotation().slerp(end.getRotation(), s.fraction),
                         s.from.getOrigin() + s.motion * s.fraction);
    o.proceedToTransform(at);
}

void FastBodySweeps::stopAtFirstHits(btCollisionWorld& world,
                                     const btOverlapFilterCallback& pairs) {
    hits_.clear();
    for (std::size_t i = 0; i < sweeps_.size(); ++i) {
        measure(sweeps_[i]);
        sweeps_[i].actor->sweep = static_cast<int>(i);
    }
    const btScalar allowed = world.getDispatchInfo().m_allowedCcdPenetration;
    sweepPairs(world, pairs, allowed);
    for (Sweep& s : sweeps_) {
        if (s.fast && !s.inBox) sweepWorld(s, world, pairs, allowed);
        s.actor->sweep = -1;
    }
    // Only once every sweep has seen the poses the step left.
    for (const Sweep& s : sweeps_) {
        if (s.fraction >= 1) continue;
        stopAtHit(s);
        hits_.push_back(s.hit);
    }
    sweeps_.clear();
}

} // namespace eng::physics_detail
