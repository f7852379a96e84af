/*
 * Follows another object late in the frame, easing rotation with the step it shares with turning
 * and position with its own rates.
 */
#include "game/flight/follow_pathrig_obj.h"

#include "engine/core/Time.h"
#include "game/flight/turning.h"

namespace game {

void follow_pathrig_obj::lateUpdate() {
    eng::GameObject* followed = player_pathrig_parent.get();
    if (!followed) return;
    const float dt = time().deltaTime;
    eng::Transform& self = transform();
    const eng::Transform& other = followed->transform();

    eng::Vec3 aim = other.eulerAngles();
    aim.x += static_cast<float>(Xdeviation);
    self.setEulerAngles(easeTowardRotation(self.eulerAngles(), aim, dt));

    using eng::math::lerp;
    const eng::Vec3 p = self.position(), goal = other.position();
    // Height follows ten times more slowly: at dt 0.02, x and z close 10% of their gap and y 1%.
    self.setPosition({lerp(p.x, goal.x, 5 * dt), lerp(p.y, goal.y + Yabove, 0.5f * dt),
                      lerp(p.z, goal.z, 5 * dt)});
}

} // namespace game
