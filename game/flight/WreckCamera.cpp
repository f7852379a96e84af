/*
 * Frees the chase camera from the jet at death, keeping its world pose, then aims it once at the
 * wreck.
 */
#include "game/flight/WreckCamera.h"

#include "engine/core/GameObject.h"

namespace game {

void WreckCamera::onDeath(eng::GameObject* /*killer*/) {
    eng::GameObject* camera = Camera.get();
    if (!camera) return;
    camera->transform().setParent(nullptr, true);
    camera->transform().lookAt(transform().position());
}

} // namespace game
