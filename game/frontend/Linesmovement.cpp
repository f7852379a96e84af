/*
 * A repeating call picks a target width each second, and update() eases the image's x scale toward
 * it.
 */
#include "game/frontend/Linesmovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace game {

void Linesmovement::start() {
    self = getComponent<eng::Image>();
    ZR_INVOKE_REPEATING(Change, 0.0f, 1.0f);
}

// Whole tenths only: a draw of 7 gives 0.7.
void Linesmovement::Change() { r = static_cast<float>(random().rangeInclusive(0, 9)) / 10.0f; }

void Linesmovement::update() {
    if (!self) return;
    eng::Transform& t = self->transform();
    eng::Vec3 scale = t.localScale();
    // At a frame time of 0.02 s this covers 3% of the remaining gap.
    scale.x = eng::math::lerp(scale.x, r, Ease * time().deltaTime);
    t.setLocalScale(scale);
}

} // namespace game
