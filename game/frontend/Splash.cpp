#include "game/frontend/Splash.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/state/Scenes.h"

namespace game {

void Splash::start() { ZR_INVOKE(MenuLoad, MenuDelay); }

void Splash::MenuLoad() { asyncvar = world().loadSceneAsync(scenes::MainMenu); }

void Splash::update() {
    if (!asyncvar || !bar) return;
    eng::Transform& t = bar->transform();
    eng::Vec3 scale = t.localScale();
    // Twice the progress, held at a full bar: the load reports 0.9 before it activates.
    scale.x = std::min(1.0f, 2.0f * asyncvar->progress);
    t.setLocalScale(scale);
}

} // namespace game
