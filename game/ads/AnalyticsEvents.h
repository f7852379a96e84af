#pragma once
// Names of the analytics events. An event is its name and nothing else.

#include <string>
#include <string_view>

namespace game::events {

inline constexpr std::string_view GameStarted = "game_started";
inline constexpr std::string_view UserEnteredInMainMenu = "user_entered_in_main_menu";
inline constexpr std::string_view UserEnteredInStore = "user_entered_in_store";
inline constexpr std::string_view UserEnteredInLevelSelection = "user_entered_in_level_selection";

enum class LevelMoment { Started, Paused, Failed, Completed };

// "level_" + the scene's level number + "_started" / "_paused" / "_failed" / "_completed".
std::string levelEvent(std::string_view scene, LevelMoment moment);
// "user_selected_level_" + the tile's level number.
std::string userSelectedLevel(int level);

} // namespace game::events
