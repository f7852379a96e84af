/*
 * Moves the object forward by frame time while a delayed call switches on the animator's roll
 * after two seconds.
 */
#include "game/flight/translation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void translation::start() { ZR_INVOKE(a, 2.0f); }

void translation::update() { transform().translate({0, 0, 50 * time().deltaTime}); }

void translation::a() {
    if (auto* anim = x.get()) anim->setBool("Multiroling", true);
}

} // namespace game
