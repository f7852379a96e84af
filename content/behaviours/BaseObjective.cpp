/*
 * Moves its object to the tower's top or to home each frame, depending on the tower handle, and
 * deactivates it once the player is home.
 */
#include "content/behaviours/BaseObjective.h"

#include "engine/core/World.h"

namespace content {

void BaseObjective::update() {
    if (!returning()) {
        transform().setPosition(towerTop);
        return;
    }
    transform().setPosition(home);
    eng::GameObject* player = world().findWithTag("Player");
    if (!player) return;
    const eng::Vec3 p = player->transform().position();
    // Height is tested separately.
    const float across = glm::length(eng::Vec2(p.x - home.x, p.z - home.z));
    if (across < homeRadius && p.y < homeCeiling) gameObject().setActive(false);
}

} // namespace content
