#pragma once
// Physics-only: a ray through the world, object by object exactly as Bullet's own ray test
// runs it, but a height grid is walked only where the ray lies inside the grid's box. Bullet
// walks a grid's cells along the ray's whole length, even far outside the grid, so a ray of
// unlimited reach (a turret looking for its target every step) would step through thousands of
// empty cells. The hit fractions are those of the whole ray, as Bullet gives them.

#include <btBulletDynamicsCommon.h>

namespace eng::physics_detail {

void rayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

} // namespace eng::physics_detail
