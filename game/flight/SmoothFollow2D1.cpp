/*
 * Moves this object toward the target with one damped spring per axis, keeping each spring's speed
 * between frames in velocity, whose y part serves world z.
 */
#include "game/flight/SmoothFollow2D1.h"

#include "engine/core/Time.h"

namespace game {

void SmoothFollow2D1::start() { thisTransform = &transform(); }

void SmoothFollow2D1::update() {
    eng::GameObject* t = target.get();
    if (!t || !thisTransform) return;
    const float dt = time().deltaTime;
    const eng::Vec3 p = thisTransform->position(), goal = t->transform().position();
    thisTransform->setPosition(
        {eng::math::smoothDamp(p.x, goal.x, velocity.x, smoothTime, dt), p.y,
         eng::math::smoothDamp(p.z, goal.z + 0.37f, velocity.y, smoothTime, dt)});
}

} // namespace game
