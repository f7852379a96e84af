#pragma once
// The scenes of the game by name, the levels with what completing each one pays and unlocks,
// and the tiles of the level selections. Every screen that routes between scenes reads these
// tables rather than spelling scene names itself.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

namespace scenes {
inline constexpr std::string_view MainMenu = "menu2";
inline constexpr std::string_view Store = "store";
inline constexpr std::string_view MissionsNew = "MissionsNew"; // level selection
inline constexpr std::string_view Missions = "Missions";       // the older levels' selection
inline constexpr std::string_view Briefing = "mission2";       // briefs and loads "level"

// Current levels, run by gui1.
inline constexpr std::string_view RunwayTest = "Scene0d a";
inline constexpr std::string_view Scene1d = "Scene1d";
inline constexpr std::string_view Scene2d = "Scene2d";
inline constexpr std::string_view Scene3d = "Scene3d";
inline constexpr std::string_view Scene4d = "Scene4d";
inline constexpr std::string_view Scene2d1 = "Scene2d 1";
inline constexpr std::string_view Scene1d1 = "Scene1d 1";
inline constexpr std::string_view Scene5d = "Scene5d";
inline constexpr std::string_view Scene6d = "Scene6d";

// Older rail levels, run by gui.
inline constexpr std::string_view Scene1 = "Scene1";
inline constexpr std::string_view Scene2 = "Scene2";
inline constexpr std::string_view Scene3 = "Scene3";
inline constexpr std::string_view Scene4 = "Scene4";
inline constexpr std::string_view Scene5 = "Scene5";
inline constexpr std::string_view Scene6 = "Scene6";
} // namespace scenes

// A current level. Empty fields mean completing the level does not do that step; an empty
// `next` leaves "level" as it is, so next plays the same level again.
struct LevelInfo {
    int number; // in the analytics events (7 for every level off the seven tiles)
    std::string_view scene;
    std::optional<int> unlock; // "UnLockedLevel" is raised to this on completion
    std::optional<std::string_view> starKey;
    std::optional<int> cashReward; // paid when the complete panel is announced
    std::optional<std::string_view> next;
};

inline constexpr std::array<LevelInfo, 9> Levels = {{
    {1, scenes::Scene1d, 3, keys::Star1, 1500, scenes::Scene2d},
    {2, scenes::Scene2d, 4, keys::Star2, 3500, scenes::Scene3d},
    {3, scenes::Scene3d, 5, keys::Star3, 5000, scenes::Scene2d1},
    {4, scenes::Scene4d, {}, {}, 7500, {}},
    {5, scenes::Scene2d1, 6, keys::Star5, {}, scenes::Scene1d1},
    {6, scenes::Scene1d1, 7, keys::Star6, {}, scenes::Scene5d},
    {7, scenes::Scene5d, {}, {}, 10000, scenes::Scene6d},
    {7, scenes::Scene6d, {}, {}, 15000, {}},
    {7, scenes::RunwayTest, 2, keys::Star1, {}, scenes::Scene1d},
}};

// An older rail level. From the last one next goes nowhere and loads nothing.
struct OlderLevelInfo {
    int number;
    std::string_view scene;
    int unlock;
    std::string_view starKey;
    std::optional<std::string_view> next;
};

inline constexpr std::array<OlderLevelInfo, 6> OlderLevels = {{
    {1, scenes::Scene1, 2, keys::Star1, scenes::Scene2},
    {2, scenes::Scene2, 3, keys::Star2, scenes::Scene3},
    {3, scenes::Scene3, 4, keys::Star3, scenes::Scene4},
    {4, scenes::Scene4, 5, keys::Star4, scenes::Scene5},
    {5, scenes::Scene5, 6, keys::Star5, scenes::Scene6},
    {6, scenes::Scene6, 7, keys::Star6, {}},
}};

std::optional<LevelInfo> findLevel(std::string_view scene);
std::optional<OlderLevelInfo> findOlderLevel(std::string_view scene);

// The level number of a scene for the analytics events: 1 to 6 for the first six tiles,
// 7 for every other name.
int levelNumber(std::string_view scene);
std::string levelNumberText(std::string_view scene);

// Completion of a level: raises the unlock and stores the star value, where the level has them.
void recordCompletion(eng::SettingsStore& store, const LevelInfo& level, float remainingTime,
                      float totalTime);
void recordCompletion(eng::SettingsStore& store, const OlderLevelInfo& level, float remainingTime,
                      float totalTime);

// A tile of a level selection: the tile object's name is its number.
struct LevelTile {
    std::string_view name;
    int number;
    std::string_view scene;
};

// The current selection (MissionNewLevelManager).
inline constexpr std::array<LevelTile, 7> LevelSelectionTiles = {{
    {"1", 1, scenes::Scene1d},
    {"2", 2, scenes::Scene2d},
    {"3", 3, scenes::Scene3d},
    {"4", 4, scenes::Scene4d},
    {"5", 5, scenes::Scene2d1},
    {"6", 6, scenes::Scene1d1},
    {"7", 7, scenes::Scene5d},
}};

// The earlier selection (MissionNew), with the runway test as its first tile.
inline constexpr std::array<LevelTile, 7> RunwayLevelSelectionTiles = {{
    {"1", 1, scenes::RunwayTest},
    {"2", 2, scenes::Scene1d},
    {"3", 3, scenes::Scene2d},
    {"4", 4, scenes::Scene3d},
    {"5", 5, scenes::Scene2d1},
    {"6", 6, scenes::Scene1d1},
    {"7", 7, scenes::Scene5d},
}};

std::optional<LevelTile> findTile(std::span<const LevelTile> tiles, std::string_view name);
// Tile 1 is always open; tile k once "UnLockedLevel" has reached k.
bool tileSelectable(const LevelTile& tile, int unlockedLevel);

} // namespace game
