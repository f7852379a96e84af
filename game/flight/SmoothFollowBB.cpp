/*
 * Both followers run late in the frame and share one placement helper, differing in the sign of
 * the distance and in the offset they pass.
 */
#include "game/flight/SmoothFollowBB.h"

#include "engine/core/World.h"

namespace game {

namespace {
// Places `self` at target + forward * along + offset, then looks at the target.
void placeOnNoseLine(eng::Transform& self, const eng::Transform& target, float along,
                     const eng::Vec3& offset) {
    self.setPosition(target.position() + eng::math::normalizeSafe(target.forward()) * along +
                     offset);
    // Aimed after the move, because the direction to the target depends on the new position.
    self.lookAt(target);
}
} // namespace

void SmoothFollowBB::start() {
    // An assigned target wins; the search by name is only the fallback.
    if (!target) target = world().find("CamHelper");
}

void SmoothFollowBB::lateUpdate() {
    if (auto* t = target.get())
        placeOnNoseLine(transform(), t->transform(), -static_cast<float>(distance), {0, 0, 0});
}

void SmoothFollowBB1::lateUpdate() {
    if (auto* t = target.get())
        placeOnNoseLine(transform(), t->transform(), static_cast<float>(distance), {0, -7, 0});
}

} // namespace game
