/*
 * Loads the scene that is active now again, by its index.
 */
#include "game/combat/reload.h"

#include "engine/core/World.h"

namespace game {

void reload::reloadScene() {
    eng::World& w = gameObject().world();
    w.loadScene(w.activeSceneIndex());
}

} // namespace game
