/*
 * Advances the object each frame by speed times frame time, so the pace does not depend on the
 * frame rate.
 */
#include "game/frontend/hfhhf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void hfhhf::update() {
    transform().translate(eng::Vec3(0, 0, Speed * time().deltaTime), eng::Space::Self);
}

} // namespace game
