/*
 * Looks up levels and tiles in the constant tables and passes a completed level's results on to
 * the stored rules. Lookups return copies, or an empty optional for an unknown name; the cash
 * reward is not paid here.
 */
#include "game/state/Scenes.h"

#include <algorithm>

#include "game/state/StoredRules.h"

namespace game {

namespace {
template <class Row, std::size_t N>
std::optional<Row> findByScene(const std::array<Row, N>& rows, std::string_view scene) {
    auto it = std::ranges::find(rows, scene, &Row::scene);
    if (it == rows.end()) return std::nullopt;
    return *it;
}
} // namespace

std::optional<LevelInfo> findLevel(std::string_view scene) {
    return findByScene(Levels, scene);
}

std::optional<OlderLevelInfo> findOlderLevel(std::string_view scene) {
    return findByScene(OlderLevels, scene);
}

// Searches only the current levels, so an older scene such as Scene1 gives 7 as well, while
// Scene4d gives 4.
int levelNumber(std::string_view scene) {
    auto level = findLevel(scene);
    return level ? level->number : 7;
}

std::string levelNumberText(std::string_view scene) {
    return std::to_string(levelNumber(scene));
}

void recordCompletion(eng::SettingsStore& store, const LevelInfo& level, float remainingTime,
                      float totalTime) {
    // The star is overwritten on each completion that has one, while the unlock only moves up.
    if (level.unlock) stored::raiseUnlock(store, *level.unlock);
    if (level.starKey) stored::recordStar(store, *level.starKey, remainingTime, totalTime);
}

void recordCompletion(eng::SettingsStore& store, const OlderLevelInfo& level, float remainingTime,
                      float totalTime) {
    stored::raiseUnlock(store, level.unlock);
    stored::recordStar(store, level.starKey, remainingTime, totalTime);
}

std::optional<LevelTile> findTile(std::span<const LevelTile> tiles, std::string_view name) {
    auto it = std::ranges::find(tiles, name, &LevelTile::name);
    if (it == tiles.end()) return std::nullopt;
    return *it;
}

// With 3 unlocked, tiles 1 to 3 are open and 4 is not.
bool tileSelectable(const LevelTile& tile, int unlockedLevel) {
    return tile.number == 1 || unlockedLevel >= tile.number;
}

} // namespace game
