// The front end's real scenes, run headless with the engine's systems: the routing from the
// splash to the menu by the clock, the screens' wiring, keyboard focus on a real screen, the
// locked-tile refusal, and a layout check at the smallest and the widest phone screens.

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/StoreController.h"

namespace content {
namespace {

constexpr double Step = 1.0 / 60;

struct Game {
    eng::World world;
    eng::Input& input;
    eng::Device& device;
    eng::UiSystem& ui;

    explicit Game(int w = 1280, int h = 720)
        : world(buildScenes(), {.seed = 1, .screenWidth = w, .screenHeight = h}),
          input(world.addSubsystem(std::make_unique<eng::Input>(world))),
          device(world.addSubsystem(std::make_unique<eng::Device>(world))),
          ui(world.addSubsystem(std::make_unique<eng::UiSystem>())) {
        eng::Audio::install(world, {.device = false});
    }
    void open(const char* scene) {
        world.loadSceneNow(*world.scenes().find(scene));
        frames(2);
    }
    void frames(int n) { world.run(n, Step); }
    void run(double seconds) { frames(static_cast<int>(seconds / Step + 0.5)); }
    void key(eng::KeyCode k) {
        input.pressKey(k);
        frames(1);
        input.releaseKey(k);
        frames(1);
    }
    eng::Button* button(const std::string& name) const {
        for (auto* b : world.findObjectsOfType<eng::Button>())
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    void tap(const std::string& name) {
        eng::Button* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        const eng::Vec2 at = eng::screenCentre(*b);
        ui.setPointer(1, at, true);
        frames(2);
        ui.setPointer(1, at, false);
        frames(1);
        ui.removePointer(1);
        frames(1);
    }
};

TEST(FrontEndScenes, TheSplashLeadsToTheLoadingScreenAndThatToTheMenu) {
    Game g;
    g.open("splash");
    g.run(8.8);
    EXPECT_EQ(g.world.activeSceneName(), "splash");
    g.run(0.4);
    EXPECT_EQ(g.world.activeSceneName(), "loading");
    g.run(13.0);
    EXPECT_EQ(g.world.activeSceneName(), "loading");
    g.run(0.8);
    EXPECT_EQ(g.world.activeSceneName(), "menu2");
}

TEST(FrontEndScenes, TheMenuWorksFromTheKeyboard) {
    Game g;
    g.open("menu2");
    auto* menu = g.world.findObjectOfType<game::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Setting && menu->Menu && menu->quitdialog && menu->moreDialog);
    auto* nav = g.world.findObjectOfType<eng::UiNavigator>();
    ASSERT_NE(nav, nullptr);
    g.key(eng::KeyCode::DownArrow); // shows the focus, on play
    ASSERT_NE(nav->focused(), nullptr);
    EXPECT_EQ(nav->focused()->gameObject().name(), "Play");
    g.key(eng::KeyCode::DownArrow);
    EXPECT_EQ(nav->focused()->gameObject().name(), "Settings");
    g.key(eng::KeyCode::Return);
    EXPECT_TRUE(menu->Setting->activeSelf());
    // Focus moved into the settings panel; its buttons change the sound there and then.
    const float sound = g.world.settings().getFloat("sound");
    g.key(eng::KeyCode::Return);
    EXPECT_NE(g.world.settings().getFloat("sound"), sound);
    g.key(eng::KeyCode::Escape);
    EXPECT_TRUE(menu->Menu->activeSelf());
    g.key(eng::KeyCode::Escape);
    EXPECT_TRUE(menu->quitdialog->activeSelf());
    // The focus lands on the dialog's first button, quit; the pad moves it to stay and presses.
    EXPECT_EQ(nav->focused()->gameObject().name(), "Yes");
    g.input.setGamepadButton(eng::GamepadButton::DpadRight, true);
    g.frames(1);
    g.input.setGamepadButton(eng::GamepadButton::DpadRight, false);
    g.input.setGamepadButton(eng::GamepadButton::A, true);
    g.frames(1);
    g.input.setGamepadButton(eng::GamepadButton::A, false);
    g.frames(1);
    EXPECT_FALSE(g.world.quitRequested());
    EXPECT_TRUE(menu->Menu->activeSelf());
}

TEST(FrontEndScenes, TheStoreShowsEveryJetOneAtATime) {
    Game g;
    g.world.settings().setInt("helinum", 5);
    g.open("store");
    auto* store = g.world.findObjectOfType<game::StoreController>();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->helis.size(), 11u);
    int shown = 0;
    for (auto& h : store->helis) shown += h->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(store->helis[5]->activeSelf());
    EXPECT_EQ(store->JetName->text, "MIG29");
    g.tap("Next");
    g.run(2.4);
    EXPECT_EQ(g.world.settings().getInt("helinum"), 6);
    EXPECT_EQ(store->JetName->text, "F16");
    g.tap("Buy");
    g.tap("Yes");
    EXPECT_FALSE(g.world.settings().hasKey("f16")) << "no cash: nothing bought";
    g.key(eng::KeyCode::Escape); // closes the refusal
    EXPECT_EQ(g.world.activeSceneName(), "store");
    g.key(eng::KeyCode::Escape);
    EXPECT_EQ(g.world.activeSceneName(), "menu2");
}

// A drag across the hangar slides the view to look the jet over, but only inside its frame.
TEST(FrontEndScenes, ADragAcrossTheHangarSlidesTheViewInsideItsFrame) {
    Game g;
    g.open("store");
    eng::GameObject* camera = g.world.findWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    const eng::Vec3 aimed = camera->transform().position();
    g.input.beginTouch(9, {900, 300});
    g.frames(1);
    for (int i = 1; i <= 20; ++i) { // a long drag to the left and up
        g.input.moveTouch(9, {900.0f - 25.0f * static_cast<float>(i), 300.0f + 15.0f * static_cast<float>(i)});
        g.frames(1);
    }
    g.run(2);
    const eng::Vec3 local = camera->transform().localPosition();
    EXPECT_GT(glm::distance(camera->transform().position(), aimed), 1.0f) << "the view slid";
    EXPECT_LE(std::abs(local.x), 4.0f);
    EXPECT_GE(local.y, -1.5f);
    EXPECT_LE(local.y, 2.5f);
    g.input.endTouch(9);
    g.run(2);
    EXPECT_LE(std::abs(camera->transform().localPosition().x), 4.0f);
    EXPECT_EQ(g.world.activeSceneName(), "store") << "a drag presses nothing";
}

// Through the whole swap from a locked jet to the owned first one, the badge never claims
// OWNED beside the old jet's name and price, nor LOCKED beside the new one's.
TEST(FrontEndScenes, TheStoresBadgeAlwaysMatchesTheJetTheCardNames) {
    Game g;
    g.world.settings().setInt("helinum", 1);
    g.open("store");
    auto* store = g.world.findObjectOfType<game::StoreController>();
    ASSERT_NE(store, nullptr);
    const eng::Text* badge = nullptr;
    for (auto* t : g.world.findObjectsOfType<eng::Text>())
        if (t->gameObject().name() == "State") badge = t;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text, "LOCKED");
    g.tap("Previous");
    int seenOwned = 0;
    for (int f = 0; f < 240; ++f) {
        g.frames(1);
        if (!badge->gameObject().activeInHierarchy()) continue;
        const bool rafale = store->JetName->text == "RAFALE";
        EXPECT_EQ(badge->text == "OWNED", rafale) << "frame " << f << ": " << store->JetName->text;
        seenOwned += rafale;
    }
    EXPECT_GT(seenOwned, 0);
}

TEST(FrontEndScenes, ALockedTileRefusesAndTheFirstTileBriefsItsLevel) {
    Game g;
    g.open("MissionsNew");
    g.tap("2");
    g.run(2.2);
    EXPECT_EQ(g.device.record().vibrations, 1);
    EXPECT_EQ(g.world.activeSceneName(), "MissionsNew");
    g.tap("1");
    g.run(2.2);
    EXPECT_EQ(g.world.activeSceneName(), "mission2");
    EXPECT_EQ(g.world.settings().getString("level"), "Scene1d");
}

TEST(FrontEndScenes, ABriefingWithNothingToLoadStillHasAWayOut) {
    Game g;
    g.open("mission2");
    g.run(12.0);
    EXPECT_EQ(g.world.activeSceneName(), "mission2");
    g.key(eng::KeyCode::Escape);
    EXPECT_EQ(g.world.activeSceneName(), "MissionsNew");
}

// The classic missions: one tap from the level selection, their tiles open as far as the
// unlock reaches (the sixth too) with the stored stars filled, a tile briefs its chase, and
// back (the key or the button) returns to where the player came from.
TEST(FrontEndScenes, TheClassicMissionsOpenAsFarAsTheUnlockWithTheirStarsAndLeadBack) {
    struct Case {
        int unlocked;
        const char* open; // the tiles a tap starts
    } cases[] = {{1, "1"}, {4, "1234"}, {7, "123456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        Game g;
        g.world.settings().setInt("UnLockedLevel", c.unlocked);
        g.world.settings().setFloat("star1", 0.5f);
        g.world.settings().setFloat("star6", 0.25f);
        g.open("MissionsNew");
        g.tap("Classic Missions");
        ASSERT_EQ(g.world.activeSceneName(), "Missions");
        std::string open;
        for (int k = 1; k <= 6; ++k) {
            eng::Button* tile = g.button("Level" + std::to_string(k));
            ASSERT_NE(tile, nullptr);
            eng::Transform& t = tile->gameObject().transform();
            const bool unlocked = tile->interactable;
            if (unlocked) open += std::to_string(k);
            EXPECT_EQ(t.find("Lock")->gameObject().activeSelf(), !unlocked) << k;
            EXPECT_EQ(t.find("Text")->gameObject().activeSelf(), unlocked) << k;
            // The marker sits on the highest open tile (none on a fresh install).
            EXPECT_EQ(t.find("Image1")->gameObject().activeSelf(), k == c.unlocked && k >= 2) << k;
            eng::Transform* star = t.find("star" + std::to_string(k));
            ASSERT_NE(star, nullptr);
            EXPECT_TRUE(star->gameObject().activeSelf());
            const float expected = k == 1 ? 0.5f : k == 6 ? 0.25f : 0.0f;
            EXPECT_FLOAT_EQ(star->gameObject().getComponent<eng::Image>()->fillAmount(), expected)
                << k;
        }
        EXPECT_EQ(open, c.open);
        // A locked tile starts nothing.
        if (c.unlocked < 6) {
            g.tap("Level6");
            EXPECT_EQ(g.world.activeSceneName(), "Missions");
        }
        const std::string last = "Level" + std::string(1, c.open[std::string(c.open).size() - 1]);
        g.tap(last);
        EXPECT_EQ(g.world.activeSceneName(), "mission2");
        EXPECT_EQ(g.world.settings().getString("level"), "Scene" + last.substr(5));
        g.key(eng::KeyCode::Escape);
        EXPECT_EQ(g.world.activeSceneName(), "Missions");
        g.key(eng::KeyCode::Escape);
        EXPECT_EQ(g.world.activeSceneName(), "MissionsNew");
    }
    Game g;
    g.open("Missions");
    g.tap("Back");
    EXPECT_EQ(g.world.activeSceneName(), "MissionsNew");
}

// Every text is at least 11 pixels high and every button lies wholly on the screen, on the
// smallest landscape phone, on a wide one and on a 4:3 tablet.
TEST(FrontEndScenes, ScreensFitAndReadFromTheSmallestToTheWidestPhone) {
    const std::pair<int, int> screens[] = {{640, 360}, {2400, 1080}, {1024, 768}};
    for (const char* scene :
         {"splash", "loading", "menu2", "store", "MissionsNew", "Missions", "mission2"}) {
        for (auto [w, h] : screens) {
            Game g(w, h);
            g.open(scene);
            for (auto* t : g.world.findObjectsOfType<eng::Text>()) {
                if (t->text.empty()) continue;
                const float px = static_cast<float>(t->fontSize) * t->rectTransform()->rootCanvas()->scale();
                EXPECT_GE(px, 11.0f) << scene << " " << w << "x" << h << ": \"" << t->text << "\"";
            }
            for (auto* b : g.world.findObjectsOfType<eng::Button>()) {
                eng::Vec2 c[4];
                b->getComponent<eng::RectTransform>()->screenCorners(c);
                EXPECT_GE(c[0].x, 0) << scene << " " << b->gameObject().name();
                EXPECT_GE(c[0].y, 0) << scene << " " << b->gameObject().name();
                EXPECT_LE(c[2].x, static_cast<float>(w)) << scene << " " << b->gameObject().name();
                EXPECT_LE(c[2].y, static_cast<float>(h)) << scene << " " << b->gameObject().name();
            }
        }
    }
}

} // namespace
} // namespace content
