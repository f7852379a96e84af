/*
 * Checks the two level selection screens, MissionNewLevelManager and MissionNew, through one
 * templated fixture. The fixture stores the unlocked level first, then builds seven tiles with
 * locks and highlights and wires them to the selector. Tests run some frames, press a tile and
 * step past a two-second wait, after which an open tile has loaded its briefing and a refused one
 * has made the device vibrate. Results are read from the settings store, the active scene, the ad
 * log and the device record.
 */
#include <gtest/gtest.h>

#include "../frontend/FrontEndFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "game/flight/SmoothFollow2D1.h"
#include "game/mission/MissionNew.h"
#include "game/mission/MissionNewLevelManager.h"

namespace {

using game::MissionNewLevelManager;

// Selector is the screen under test. Both screens share the tiles, the lock image, the play button
// and the sounds; the lock and highlight fields are wired for MissionNewLevelManager alone.
template <class Selector> struct Selection : FrontEndFixture {
    Selector* manager = nullptr;
    std::vector<eng::GameObject*> tiles, locks, highlights;
    eng::GameObject *lockIM = nullptr, *pointer = nullptr, *tracker = nullptr;
    eng::Image* playImage = nullptr;

    // An empty optional leaves "UnLockedLevel" unset, which stands for a fresh install and differs
    // from storing 0. The value is written before the selector exists, so it is there when the
    // selector starts.
    explicit Selection(std::optional<int> unlocked) {
        if (unlocked) world.settings().setInt("UnLockedLevel", *unlocked);
        eng::BuildScope scope(world);
        for (int k = 1; k <= 7; ++k) {
            // Tiles are named by their number, "1" to "7", and stored from index 0, so tile k is
            // tiles[k - 1].
            tiles.push_back(&world.createObject(std::to_string(k)));
            locks.push_back(&world.createObject("lock"));       // all locked, as built
            highlights.push_back(&world.createObject("glow"));  // all showing, as built
        }
        pointer = &world.createObject("Pointer");
        pointer->addComponent<game::SmoothFollow2D1>();
        tracker = &world.createObject("Tracker");
        tracker->addComponent<game::SmoothFollow2D1>();
        lockIM = &world.createObject("LockIM");
        auto& play = world.createObject("Play");
        playImage = &play.template addComponent<eng::Image>();
        auto& tap = world.createObject("tap").template addComponent<eng::AudioSource>();
        // Keeps the source's own clip from sounding at start-up.
        tap.playOnAwake = false;
        tap.setClip(silentClip("tap"));
        manager = &world.createObject("levels").template addComponent<Selector>();
        auto& m = *manager;
        m.Play = &play.template addComponent<eng::Button>();
        m.LockIM = lockIM;
        m.Unlocked = eng::Sprites::circle();
        m.Locked = eng::Sprites::lock();
        m.ad = &tap;
        m.click = silentClip("click");
        m.clickb = silentClip("clickb");
        // The branch is discarded at compile time for another selector, which therefore need not
        // have these members. There is no lock field for tile 1, so locks[0] stays unconnected.
        if constexpr (std::is_same_v<Selector, MissionNewLevelManager>) {
            m.level2Lock = locks[1], m.level3Lock = locks[2], m.level4Lock = locks[3];
            m.level5Lock = locks[4], m.level6Lock = locks[5], m.level7Lock = locks[6];
            m.levAnim1 = highlights[0], m.levAnim2 = highlights[1], m.levAnim3 = highlights[2];
            m.levAnim4 = highlights[3], m.levAnim5 = highlights[4], m.levAnim6 = highlights[5];
            m.levAnim7 = highlights[6];
        }
    }
    // Lists the tiles whose lock is showing as digits: with level 3 unlocked the result is "4567".
    // It starts at 2 because tile 1's lock is not wired.
    std::string lockedTiles() const {
        std::string s;
        for (int k = 2; k <= 7; ++k)
            if (locks[static_cast<std::size_t>(k - 1)]->activeSelf()) s += std::to_string(k);
        return s;
    }
    std::string highlighted() const {
        std::string s;
        for (int k = 1; k <= 7; ++k)
            if (highlights[static_cast<std::size_t>(k - 1)]->activeSelf()) s += std::to_string(k);
        return s;
    }
    // Takes the tile number as a player sees it, 1 to 7; other values would index outside the
    // vector.
    void press(int k) { manager->press(*tiles[static_cast<std::size_t>(k - 1)]); }
    bool showsLock() const { return lockIM->activeSelf(); }
};

using Current = Selection<MissionNewLevelManager>;

// A missing value behaves as 1. For 3, the locks of tiles 2 and 3 go away and only highlight 3
// stays. The values 0 and 8 lie outside the seven tiles: no lock opens and all highlights remain
// as built.
TEST(MissionNewLevelManager, StartUpShowsLocksAndTheHighestOpenTile) {
    struct Case {
        std::optional<int> unlocked;
        const char* locked;
        const char* highlighted;
    };
    const Case cases[] = {
        {std::nullopt, "234567", "1"}, {1, "234567", "1"}, {3, "4567", "3"},
        {7, "", "7"}, {8, "234567", "1234567"}, {0, "234567", "1234567"},
    };
    for (const Case& c : cases) {
        Current f(c.unlocked);
        f.frames();
        // A failure prints -1 for the unset case, a number no other case uses.
        EXPECT_EQ(f.lockedTiles(), c.locked) << c.unlocked.value_or(-1);
        EXPECT_EQ(f.highlighted(), c.highlighted) << c.unlocked.value_or(-1);
        EXPECT_EQ(f.ads.count("event:user_entered_in_level_selection"), 1);
    }
}

// Both followers move to the refused tile as well, so a refusal still shows which tile was chosen.
// The missing "level" key and the unchanged scene prove that nothing was started.
TEST(MissionNewLevelManager, AFreshInstallRefusesTile2WithTheLockAndABuzz) {
    Current f(std::nullopt);
    f.frames();
    f.press(2);
    f.frames();
    EXPECT_TRUE(f.showsLock());
    EXPECT_EQ(f.playImage->sprite.texture, eng::Sprites::lock().texture);
    EXPECT_EQ(f.manager->Pointer->getComponent<game::SmoothFollow2D1>()->target.get(), f.tiles[1]);
    EXPECT_EQ(f.manager->Tracker->getComponent<game::SmoothFollow2D1>()->target.get(), f.tiles[1]);
    // The checks at 1.9 and about 2.1 seconds bracket the delay, so both an early and a late
    // vibration fail.
    f.run(1.9);
    EXPECT_EQ(f.device.record().vibrations, 0);
    f.run(0.2);
    EXPECT_EQ(f.device.record().vibrations, 1);
    EXPECT_EQ(f.oneShotClips(), (std::vector<std::string>{"clickb", "click"}));
    EXPECT_FALSE(f.world.settings().hasKey("level"));
    f.frames();
    EXPECT_EQ(f.world.activeSceneName(), "");
}

TEST(MissionNewLevelManager, AnOpenTileBriefsItsLevelTwoSecondsAfterThePress) {
    // The scene name cannot be derived from the tile number: tile 5 leads to "Scene2d 1" and tile
    // 6 to "Scene1d 1".
    const std::pair<int, const char*> cases[] = {{1, "Scene1d"}, {4, "Scene4d"}, {5, "Scene2d 1"},
                                                 {6, "Scene1d 1"}, {7, "Scene5d"}};
    for (auto [tile, scene] : cases) {
        Current f(7);
        f.frames();
        f.press(tile);
        f.frames();
        EXPECT_FALSE(f.showsLock());
        EXPECT_EQ(f.playImage->sprite.texture, eng::Sprites::circle().texture);
        f.run(1.9);
        EXPECT_EQ(f.world.activeSceneName(), "");
        f.run(0.2);
        // The chosen level is only stored under "level"; the scene that becomes active is the
        // briefing, "mission2".
        EXPECT_EQ(f.world.settings().getString("level"), scene);
        EXPECT_EQ(f.world.activeSceneName(), "mission2");
        EXPECT_EQ(f.ads.count("event:user_selected_level_" + std::to_string(tile)), 1);
    }
}

TEST(MissionNewLevelManager, TheLastPressWinsWithinTheWait) {
    Current f(3);
    f.frames();
    f.press(3);
    f.run(1.0);
    f.press(1);
    f.run(1.1); // the first press's load runs now and reads the second press
    EXPECT_EQ(f.world.settings().getString("level"), "Scene1d");
}

TEST(MissionNewLevelManager, BackKeyAndBackButtonReturnToTheStore) {
    Current f(1);
    f.frames();
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.world.activeSceneName(), "store");
    // A second fixture is used because the first has already left for the store. Here back() is
    // called directly, before any frame has run.
    Current g(1);
    g.manager->back();
    g.frames();
    EXPECT_EQ(g.world.activeSceneName(), "store");
}

// On this screen tile 1 stores "Scene0d a" and, unlike the other selector, logs no selection event
// for it. With 4 unlocked, the pointer targets tiles[3] before any press.
TEST(MissionNew, RunwayTestIsTileOneAndThePointerStartsOnTheHighestOpenTile) {
    Selection<game::MissionNew> f(4);
    f.frames();
    EXPECT_EQ(game::MissionNew::temp.get(), "4");
    EXPECT_EQ(f.manager->Pointer->getComponent<game::SmoothFollow2D1>()->target.get(), f.tiles[3]);
    EXPECT_FALSE(f.showsLock());
    f.press(1);
    f.run(2.1);
    EXPECT_EQ(f.world.settings().getString("level"), "Scene0d a");
    EXPECT_EQ(f.ads.count("event:user_selected_level_1"), 0);
}

// Tile "0a" gets no lock image, yet the single vibration after the wait shows the refusal. It is
// pressed through the manager because press(k) reaches only the seven numbered tiles.
TEST(MissionNew, Tile0aShowsOpenButIsRefused) {
    Selection<game::MissionNew> f(2);
    auto& extra = f.world.createObject("0a");
    f.frames();
    f.manager->press(extra);
    f.frames();
    EXPECT_FALSE(f.showsLock());
    f.run(2.1);
    EXPECT_EQ(f.device.record().vibrations, 1);
}

} // namespace
