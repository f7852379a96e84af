/*
 * canopyDown schedules Load, Load stores the handle of the running load, and update polls that
 * handle, so the bar keeps its scene scale until loading begins.
 */
#include "game/mission/Mission.h"

#include "engine/core/World.h"
#include "game/frontend/UiSounds.h"
#include "game/mission/BriefingLoads.h"

namespace game {

void Mission::canopyDown() {
    playClick(world(), ButtonClick);
    playClick(world(), CanopyDownSound);
    if (Canopy) Canopy->setInteger("CockpitDown", 1);
    ZR_INVOKE(Load, LoadDelay);
    chk = true;
}

void Mission::Load() { asyncvar = loadStoredLevel(world()); }

void Mission::update() {
    if (!asyncvar || !bar) return;
    eng::Transform& t = bar->transform();
    eng::Vec3 scale = t.localScale();
    // A progress of 0.25 gives an x scale of 0.5; y and z keep their values.
    scale.x = 2.0f * asyncvar->progress;
    t.setLocalScale(scale);
}

void Mission::LoadLevel(std::string_view name) { briefLevel(world(), ButtonClick, name); }

} // namespace game
