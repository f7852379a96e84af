#pragma once
// What both briefing controllers do with the stored level: load it in the background, or go
// to the briefing of another level.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {
struct AsyncLoad;
class World;
} // namespace eng

namespace game {

// Starts the background load of the scene stored under "level". An empty name, or one that
// is no scene of this build, loads nothing: a warning says so and the result is empty.
std::shared_ptr<eng::AsyncLoad> loadStoredLevel(eng::World& world);
// A level button of the older menus: click, load the briefing, store `name` under "level".
void briefLevel(eng::World& world, const eng::AudioClipPtr& click, std::string_view name);

} // namespace game
