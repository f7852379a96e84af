/*
 * Connects the menus to level loading through one setting, keys::Level: briefLevel writes the name
 * there and loadStoredLevel reads it back when the load is to begin.
 */
#include "game/mission/BriefingLoads.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/frontend/UiSounds.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"

namespace game {

std::shared_ptr<eng::AsyncLoad> loadStoredLevel(eng::World& world) {
    const std::string level = world.settings().getString(keys::Level);
    // The name is checked against the scene list before loading, so a caller gets either a load to
    // follow or null, which it has to test for.
    if (level.empty() || !world.scenes().find(level)) {
        eng::log::warning("briefing: no level to load (\"" + level + "\" is not a level of this build)");
        return nullptr;
    }
    return world.loadSceneAsync(level);
}

void briefLevel(eng::World& world, const eng::AudioClipPtr& click, std::string_view name) {
    playClick(world, click);
    world.loadScene(scenes::Briefing);
    world.settings().setString(keys::Level, name);
}

} // namespace game
