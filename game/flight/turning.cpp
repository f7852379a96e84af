/*
 * Holds the rotation step and the follower that applies it each late update, closing a share of
 * the remaining gap on each angle.
 */
#include "game/flight/turning.h"

#include "engine/core/Time.h"

namespace game {

eng::Vec3 easeTowardRotation(const eng::Vec3& current, const eng::Vec3& target, float dt) {
    using eng::math::lerpAngle;
    // At dt 0.02, pitch and roll close 12% of the gap and yaw 8%.
    return {lerpAngle(current.x, target.x, 6 * dt), lerpAngle(current.y, target.y, 4 * dt),
            lerpAngle(current.z, target.z, 6 * dt)};
}

void turning::lateUpdate() {
    eng::GameObject* followed = player_pathrig_parent.get();
    if (!followed) return;
    eng::Transform& t = transform();
    t.setEulerAngles(easeTowardRotation(t.eulerAngles(), followed->transform().eulerAngles(),
                                        time().deltaTime));
}

} // namespace game
