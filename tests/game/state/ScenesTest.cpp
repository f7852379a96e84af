/*
 * Checks the tables that tie scenes, level numbers and selection tiles together, and what
 * finishing a level writes to the store. A scene name finds its level, recordCompletion writes an
 * unlock and a star where the level has them, and the stored unlock then decides which tiles can
 * be started. Scenes such as Scene1 belong to an older set with its own lookup and chain.
 */
#include "game/state/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing::ElementsAre;

// Seven is both a real tile's number and the fallback: Scene5d, an unknown scene and an empty name
// all give 7, so the result does not tell whether a scene is known. The whole name counts, since
// "Scene2d" is 2 but "Scene2d 1" is 5.
TEST(LevelNumber, NamesTheSixTilesAndSevenForEveryOtherScene) {
    const std::pair<const char*, int> cases[] = {
        {"Scene1d", 1},   {"Scene2d", 2},   {"Scene3d", 3}, {"Scene4d", 4},
        {"Scene2d 1", 5}, {"Scene1d 1", 6}, {"Scene5d", 7}, {"Scene6d", 7},
        {"Scene0d a", 7}, {"Scene1", 7},    {"menu2", 7},   {"", 7},
    };
    for (auto [scene, number] : cases) {
        EXPECT_EQ(game::levelNumber(scene), number) << scene;
        EXPECT_EQ(game::levelNumberText(scene), std::to_string(number)) << scene;
    }
}

// Which tiles of the level selection a player can start after completing these levels in turn.
std::vector<int> selectableAfter(std::initializer_list<const char*> completed) {
    eng::MemorySettingsStore store;
    for (const char* scene : completed) {
        auto level = game::findLevel(scene);
        EXPECT_TRUE(level) << scene;
        // EXPECT_TRUE does not stop the function, so an unknown scene is reported above and then
        // skipped here instead of being dereferenced.
        if (level) game::recordCompletion(store, *level, 30.0f, 60.0f);
    }
    // A tap reads the unlock with default 0: tile 1 must still be open.
    const int unlocked = store.getInt("UnLockedLevel", 0);
    std::vector<int> open;
    for (const auto& tile : game::LevelSelectionTiles)
        if (game::tileSelectable(tile, unlocked)) open.push_back(tile.number);
    return open;
}

// The highest unlock wins, whatever the order. Scene1d stores 3, which opens tiles 1 to 3. Scene4d
// stores nothing, so the 5 in its row comes from Scene3d. In the last row "Scene1d 1" stores 7
// first, and the 3 from Scene1d must not lower it.
TEST(Progression, CompletionsOpenTiles) {
    EXPECT_THAT(selectableAfter({}), ElementsAre(1));
    EXPECT_THAT(selectableAfter({"Scene1d"}), ElementsAre(1, 2, 3));
    EXPECT_THAT(selectableAfter({"Scene0d a"}), ElementsAre(1, 2));
    EXPECT_THAT(selectableAfter({"Scene1d", "Scene2d"}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(selectableAfter({"Scene1d", "Scene3d", "Scene4d"}), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(selectableAfter({"Scene1d 1", "Scene1d"}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(Progression, TileOpensAtItsNumber) {
    const auto tile4 = *game::findTile(game::LevelSelectionTiles, "4");
    EXPECT_FALSE(game::tileSelectable(tile4, 3));
    EXPECT_TRUE(game::tileSelectable(tile4, 4));
    EXPECT_TRUE(game::tileSelectable(tile4, 8)); // beyond what the game writes: all open
}

// The star is the time left over the time allowed, here 30 / 60 = 0.5. An empty map means that
// completing the level leaves the store untouched.
TEST(Progression, CompletionWritesUnlockAndStarOnlyWhereTheLevelHasThem) {
    const std::pair<const char*, std::map<std::string, eng::SettingValue>> cases[] = {
        {"Scene1d", {{"UnLockedLevel", 3}, {"star1", 0.5f}}},
        {"Scene0d a", {{"UnLockedLevel", 2}, {"star1", 0.5f}}},
        {"Scene2d 1", {{"UnLockedLevel", 6}, {"star5", 0.5f}}},
        {"Scene1d 1", {{"UnLockedLevel", 7}, {"star6", 0.5f}}},
        {"Scene4d", {}},
        {"Scene5d", {}},
        {"Scene6d", {}},
    };
    for (const auto& [scene, written] : cases) {
        eng::MemorySettingsStore store;
        game::recordCompletion(store, *game::findLevel(scene), 30.0f, 60.0f);
        // Comparing the whole store also catches a stray key, and a value of the wrong type, since
        // the variant compares its type too.
        EXPECT_EQ(store.entries(), written) << scene;
    }
}

TEST(Progression, NextChainFromTheRunwayTestEndsAtScene6d) {
    std::vector<std::string> chain;
    // Follows next from level to level and collects the names; the walk ends at a level without a
    // next, or at a name the lookup does not find.
    for (auto level = game::findLevel("Scene0d a"); level && level->next;
         level = game::findLevel(*level->next))
        chain.emplace_back(*level->next);
    EXPECT_THAT(chain, ElementsAre("Scene1d", "Scene2d", "Scene3d", "Scene2d 1", "Scene1d 1",
                                   "Scene5d", "Scene6d"));
    // Scene4d is a side branch: the chain above goes from Scene3d to "Scene2d 1" without passing
    // it.
    EXPECT_FALSE(game::findLevel("Scene4d")->next);
}

TEST(Progression, CashRewardByLevel) {
    const std::pair<const char*, int> cases[] = {
        {"Scene1d", 1500}, {"Scene2d", 3500},  {"Scene3d", 5000},
        {"Scene4d", 7500}, {"Scene5d", 10000}, {"Scene6d", 15000},
        {"Scene2d 1", 0},  {"Scene1d 1", 0},   {"Scene0d a", 0},
    };
    // value_or makes a level without a reward and one with a reward of 0 look the same here.
    for (auto [scene, cash] : cases)
        EXPECT_EQ(game::findLevel(scene)->cashReward.value_or(0), cash) << scene;
    EXPECT_FALSE(game::findLevel("Scene1")); // older levels pay nothing on completion
}

TEST(OlderLevels, ChainUnlockAndStars) {
    std::vector<std::string> chain;
    for (auto level = game::findOlderLevel("Scene1"); level && level->next;
         level = game::findOlderLevel(*level->next))
        chain.emplace_back(*level->next);
    EXPECT_THAT(chain, ElementsAre("Scene2", "Scene3", "Scene4", "Scene5", "Scene6"));

    eng::MemorySettingsStore store;
    // Set to a high unlock beforehand to show that finishing an older level leaves it alone.
    store.setInt("UnLockedLevel", 7);
    game::recordCompletion(store, *game::findOlderLevel("Scene4"), 10.0f, 40.0f);
    EXPECT_EQ(store.getInt("UnLockedLevel"), 7);
    // 10 seconds left of 40 gives 0.25.
    EXPECT_FLOAT_EQ(store.getFloat("star4"), 0.25f);
    // The two lookups stay apart: a newer scene name is unknown to the older table.
    EXPECT_FALSE(game::findOlderLevel("Scene4d"));
}

TEST(LevelTiles, MapTileNamesToScenes) {
    // The same tile name can lead to different scenes: "1" is Scene1d in one selection and
    // "Scene0d a" in the other, so a lookup needs the right table.
    const std::tuple<std::span<const game::LevelTile>, const char*, const char*> cases[] = {
        {game::LevelSelectionTiles, "1", "Scene1d"},
        {game::LevelSelectionTiles, "5", "Scene2d 1"},
        {game::LevelSelectionTiles, "7", "Scene5d"},
        {game::RunwayLevelSelectionTiles, "1", "Scene0d a"},
        {game::RunwayLevelSelectionTiles, "2", "Scene1d"},
        {game::RunwayLevelSelectionTiles, "7", "Scene5d"},
    };
    for (auto [tiles, name, scene] : cases) {
        auto tile = game::findTile(tiles, name);
        // Stops the test before the empty result would be dereferenced on the next line.
        ASSERT_TRUE(tile) << name;
        EXPECT_EQ(tile->scene, scene) << name;
    }
    EXPECT_FALSE(game::findTile(game::RunwayLevelSelectionTiles, "0a"));
    EXPECT_FALSE(game::findTile(game::LevelSelectionTiles, "8"));
}

// Tile 7 agrees through the fallback number, since its scene is Scene5d; the other tiles need
// their own entry in levelNumber.
TEST(LevelTiles, SelectionNumberIsTheLevelNumberOfItsScene) {
    // The "user_selected_level_k" and "level_N_..." events must name a level alike.
    for (const auto& tile : game::LevelSelectionTiles)
        EXPECT_EQ(game::levelNumber(tile.scene), tile.number) << tile.scene;
}

} // namespace
