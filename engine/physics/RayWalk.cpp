#include "engine/physics/RayWalk.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace eng::physics_detail {

namespace {

// Hands a grid triangle's hit on as Bullet's own terrain ray test does.
struct TerrainHits : btTriangleRaycastCallback {
    btCollisionWorld::RayResultCallback& result;
    const btCollisionObject& object;
    const btTransform& at;

    TerrainHits(const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& r, const btCollisionObject& o,
                const btTransform& t)
        : btTriangleRaycastCallback(from, to, r.m_flags), result(r), object(o), at(t) {}

    btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int part,
                       int triangle) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = triangle;
        btCollisionWorld::LocalRayResult hit(&object, &info, at.getBasis() * normalLocal, fraction);
        return result.addSingleResult(hit, true);
    }
};

// The part [t0, t1] of the segment a -> b inside the box; false when it misses the box.
bool clip(const btVector3& a, const btVector3& b, const btVector3& lo, const btVector3& hi,
          btScalar& t0, btScalar& t1) {
    t0 = 0;
    t1 = 1;
    const btVector3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == btScalar(0)) {
            if (a[i] < lo[i] || a[i] > hi[i]) return false;
            continue;
        }
        btScalar enter = (lo[i] - a[i]) / d[i], leave = (hi[i] - a[i]) / d[i];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    return true;
}

// The grid's cells are walked from where the ray enters its box (grown by a cell all round,
// so rounding in the clip never drops a cell the ray touches) to where it leaves.
void rayAgainstTerrain(const btTransform& from, const btTransform& to, const btCollisionObject& o,
                       const btHeightfieldTerrainShape& grid,
                       btCollisionWorld::RayResultCallback& result) {
    const btTransform& at = o.getWorldTransform();
    const btTransform toLocal = at.inverse();
    const btVector3 a = toLocal * from.getOrigin();
    const btVector3 b = toLocal * to.getOrigin();
    TerrainHits hits(a, b, result, o, at);
    hits.m_hitFraction = result.m_closestHitFraction;
    btVector3 lo, hi;
    grid.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3& cell = grid.getLocalScaling();
    const btScalar room = std::max(btFabs(cell.x()), btFabs(cell.z()));
    const btVector3 pad(room, room, room);
    btScalar t0, t1;
    if (!clip(a, b, lo - pad, hi + pad, t0, t1)) return;
    grid.performRaycast(&hits, t0 > 0 ? a.lerp(b, t0) : a, t1 < 1 ? a.lerp(b, t1) : b);
}

// Bullet's broadphase walk for a ray, with the same pruning and order.
struct Walk : btBroadphaseRayCallback {
    btTransform from, to;
    btCollisionWorld::RayResultCallback& result;

    Walk(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r)
        : result(r) {
        from.setIdentity();
        from.setOrigin(f);
        to.setIdentity();
        to.setOrigin(t);
        btVector3 dir = t - f;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        m_lambda_max = dir.dot(t - f);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == TERRAIN_SHAPE_PROXYTYPE &&
            (result.m_flags & btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator) == 0)
            rayAgainstTerrain(from, to, *o, *static_cast<const btHeightfieldTerrainShape*>(shape),
                              result);
        else
            btCollisionWorld::rayTestSingle(from, to, o, shape, o->getWorldTransform(), result);
        return true;
    }
};

} // namespace

void rayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
    Walk walk(from, to, result);
    world.getBroadphase()->rayTest(from, to, walk);
}

} // namespace eng::physics_detail
