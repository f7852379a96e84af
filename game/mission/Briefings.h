#pragma once
// The briefing typed before each current level, by the level's scene name.

#include <optional>
#include <string_view>

namespace game {

// The briefing of `scene`, or none for a scene without one.
std::optional<std::string_view> briefingFor(std::string_view scene);

} // namespace game
