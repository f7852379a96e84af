// The graphics and accessibility choices in the real levels: each changes what it claims, from
// the stored choice as the level starts and at once when the options apply it.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "HudLevel.h"
#include "content/behaviours/ForestDensity.h"
#include "content/behaviours/MarkerColours.h"
#include "content/behaviours/PadRumble.h"
#include "content/behaviours/RadioSubtitle.h"
#include "content/hud/MarkerPalette.h"
#include "content/options/ApplyGraphicsOptions.h"
#include "content/sounds/RadioVoices.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageManager.h"
#include "game/combat/RadarSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/pointer.h"
#include "game/frontend/OptionPages.h"
#include "game/mission/CommandSounds.h"
#include "game/state/GraphicsOptions.h"
#include "game/state/MissionHud.h"

namespace content {
namespace {

namespace keys = game::keys;

// Stores one whole-number option before the level loads.
auto storing(std::string_view key, int value) {
    // The key is captured as a view, so its characters must outlive the returned hook.
    return [key, value](eng::World& w) { w.settings().setInt(key, value); };
}

// Acts like a choice made while the level runs. The value is stored first because
// applyGraphicsOptions is handed only the world and has to read the setting from there.
void change(HudLevel& level, std::string_view key, int value) {
    level.world.settings().setInt(key, value);
    applyGraphicsOptions(level.world);
}

TEST(PlayerOptions, TreeDensityThinsTheForestAndItsColliderAlike) {
    HudLevel level("combattest", storing(keys::TreeDensity, 50));
    level.frames(1);
    auto* forest = level.world.findObjectOfType<ForestDensity>();
    ASSERT_NE(forest, nullptr);
    // The trees list holds the full forest whatever the density, so it serves as the 100% figure
    // even though this level starts at 50.
    const int planted = static_cast<int>(forest->trees.size());
    ASSERT_GT(planted, 300);
    // A disabled collider counts as no triangles, and its mesh is not looked at, so an empty
    // forest may simply switch the collider off.
    const auto hitTriangles = [&] {
        auto* c = forest->getComponent<eng::MeshCollider>();
        return c->enabled() ? static_cast<int>(c->mesh->triangleCount()) : 0;
    };
    // Each tree collides as a box: six faces of two triangles.
    const int boxTriangles = 12;
    // The allowance is 2% of the forest, as thinning need not hit the exact share: 400 trees would
    // have to leave 200, give or take 8.
    EXPECT_NEAR(forest->standing(), planted / 2, planted / 50);
    EXPECT_EQ(hitTriangles(), forest->standing() * boxTriangles) << "no invisible tree to crash into";
    const int half = forest->standing();

    change(level, keys::TreeDensity, 25);
    EXPECT_NEAR(forest->standing(), planted / 4, planted / 50);
    EXPECT_LT(forest->standing(), half);
    change(level, keys::TreeDensity, 0);
    EXPECT_EQ(forest->standing(), 0);
    EXPECT_EQ(hitTriangles(), 0);
    change(level, keys::TreeDensity, 100);
    // Going back to full density must restore every tree exactly, so thinning may not lose any for
    // good.
    EXPECT_EQ(forest->standing(), planted);
    EXPECT_EQ(hitTriangles(), planted * boxTriangles);
}

// The width on the screen of a widget of the flight HUD.
float screenWidth(const HudLevel& level, const char* name) {
    // A missing widget gives width 0, which the caller's minimum of 10 turns into a failure before
    // the width is used as a divisor.
    eng::GameObject* g = level.world.find(name);
    if (!g) return 0;
    eng::Vec2 c[4];
    g->getComponent<eng::RectTransform>()->screenCorners(c);
    return c[2].x - c[0].x;
}

// The radar keeps its size in a field of its own, so it is read from the player's component and
// not from a UI rectangle.
float radarSize(const HudLevel& level) {
    return level.world.findWithTag("Player")->getComponent<game::RadarSystem>()->Size;
}

TEST(PlayerOptions, HudScaleSizesTheFlightHudsWidgetsAndTheRadarWithThem) {
    const char* widgets[] = {"Pause", "Guided Fire", "Health"};
    float usual[3] = {}, usualRadar = 0;
    {
        // Measures the usual sizes in an inner scope, so this level is gone before the scaled one
        // is built and the two never share the static mission state.
        HudLevel level("Scene1d");
        level.frames(1);
        for (int i = 0; i < 3; ++i) usual[i] = screenWidth(level, widgets[i]);
        usualRadar = radarSize(level);
    }
    HudLevel level("Scene1d", storing(keys::HudScale, 80));
    level.frames(1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(usual[i], 10) << widgets[i];
        EXPECT_NEAR(screenWidth(level, widgets[i]) / usual[i], 0.8f, 0.01f) << widgets[i];
    }
    EXPECT_NEAR(radarSize(level) / usualRadar, 0.8f, 1e-4f);
    // Sizes must be worked out from the usual size each time, not from the current one: 70 after
    // 80 has to give 0.7, where compounding would give 0.56.
    change(level, keys::HudScale, 70);
    EXPECT_NEAR(screenWidth(level, "Pause") / usual[0], 0.7f, 0.01f);
    EXPECT_NEAR(radarSize(level) / usualRadar, 0.7f, 1e-4f);
    change(level, keys::HudScale, 100);
    EXPECT_NEAR(screenWidth(level, "Pause") / usual[0], 1.0f, 1e-4f);
    EXPECT_EQ(radarSize(level), usualRadar);
}

TEST(PlayerOptions, SubtitlesShowAtTheChosenSizeOrNotAtAll) {
    HudLevel level("combattest", storing(keys::SubtitleSize, 150));
    level.frames(1);
    auto* subtitle = level.world.findObjectOfType<RadioSubtitle>();
    ASSERT_NE(subtitle, nullptr);
    eng::Text& line = *subtitle->line;
    EXPECT_EQ(line.fontSize, 57);
    game::CommandSounds::find(level.world)->NicShot();
    level.frames(1);
    EXPECT_EQ(line.text, radioLine("NiceShot"));

    change(level, keys::Subtitles, 0);
    // Checked before any frame has run, so applying the option must itself clear the line. The
    // check after the next frame shows that the subtitle does not write the words back.
    EXPECT_EQ(line.text, "");
    level.frames(1);
    EXPECT_EQ(line.text, "") << "the call goes on, its words do not show";
    change(level, keys::Subtitles, 1);
    // The call was never restarted, so its words can return only because the subtitle still
    // follows it while hidden.
    level.frames(1);
    EXPECT_EQ(line.text, radioLine("NiceShot"));
}

TEST(PlayerOptions, TheColourBlindPaletteRepaintsTheEnemyMarks) {
    HudLevel level("combattest", storing(keys::ColourBlindMarkers, 1));
    level.frames(250); // jets have slipped out of view to the sides by now
    const hud::MarkerPalette safe = hud::MarkerPalette::colourBlindSafe();
    auto* arrows = level.world.findObjectOfType<game::pointer>();
    ASSERT_NE(arrows, nullptr);
    ASSERT_FALSE(arrows->arrowPool.empty());
    // Reads the pooled arrow afresh at each call, so the same helper sees the colour before and
    // after the change.
    const auto arrowColour = [&] { return arrows->arrowPool.front()->color; };
    EXPECT_EQ(arrowColour(), safe.arrow);
    EXPECT_EQ(arrows->DistanceStyle.textColor, safe.distance);
    auto* radar = level.world.findWithTag("Player")->getComponent<game::RadarSystem>();
    // The radar's marks carry their colour in the texture's pixels, so the first pixel is scaled
    // from 0..255 to 0..1 for comparison. Rounding to bytes shifts a channel by at most about
    // 0.002, well within the 0.01 allowed.
    const auto firstPixel = [](const eng::TexturePtr& t) {
        return eng::Vec3(t->rgba[0], t->rgba[1], t->rgba[2]) / 255.0f;
    };
    const auto rgb = [](const eng::Color& c) { return eng::Vec3(c.r, c.g, c.b); };
    EXPECT_NEAR(glm::distance(firstPixel(radar->Navtexture[0]), rgb(safe.enemyJet)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(firstPixel(radar->Navtexture[1]), rgb(safe.groundDefence)), 0, 0.01f);

    change(level, keys::ColourBlindMarkers, 0);
    // One frame lets the arrows be drawn again in the new colour before it is read.
    level.frames(1);
    const hud::MarkerPalette usual = hud::MarkerPalette::standard();
    EXPECT_EQ(arrowColour(), usual.arrow);
    EXPECT_NEAR(glm::distance(firstPixel(radar->Navtexture[0]), rgb(usual.enemyJet)), 0, 0.01f);
}

// Looks at direct children only. Rows use the same names for their step buttons, so the search has
// to start from the wanted row's object.
eng::GameObject* childNamed(eng::GameObject& root, const char* name) {
    for (eng::Transform* t : root.transform().children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

// Searches buttons only, so another object of the same name, such as a label, is not picked by
// mistake.
eng::GameObject* buttonNamed(HudLevel& level, const char* name) {
    for (auto* b : level.world.findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == name) return &b->gameObject();
    return nullptr;
}

// From the pause panel to the Graphics page, a row stepped down with the mouse: the level
// behind the page changes at once.
TEST(PlayerOptions, AGraphicsRowSteppedOnThePageShowsAtOnceInThePausedLevel) {
    HudLevel level("Scene1d");
    level.frames(30);
    level.tap(eng::KeyCode::Escape);
    level.frames(30);
    level.click(*buttonNamed(level, "Graphics"));
    auto& pages = *level.world.findObjectOfType<game::OptionPages>();
    ASSERT_TRUE(pages.isOpen());
    const game::OptionPages::PageView& graphics = pages.pages[1];
    // Finds a row by its option key, so the test does not depend on the order of rows. An unknown
    // key is reported and the first row returned, just to have a valid reference; the page must
    // therefore have at least one row.
    const auto row = [&](std::string_view key) -> const game::OptionPages::Row& {
        for (const auto& r : graphics.rows)
            if (r.option->key == key) return r;
        ADD_FAILURE() << key;
        return graphics.rows.front();
    };
    auto* forest = level.world.findObjectOfType<ForestDensity>();
    // This is the number standing before the step, which is what the thinned forest is compared
    // with.
    const int planted = forest->standing();
    level.click(*childNamed(*row(keys::TreeDensity).object, "Down"));
    EXPECT_EQ(level.world.settings().getInt(keys::TreeDensity), 75);
    EXPECT_EQ(row(keys::TreeDensity).value->text, "75%");
    EXPECT_LT(forest->standing(), planted);

    level.click(*graphics.more); // the HUD's size is on the next rows
    level.click(*childNamed(*row(keys::HudScale).object, "Down"));
    EXPECT_EQ(row(keys::HudScale).value->text, "90%");
    // The canvas takes the percentage as a factor, so 90% arrives as 0.9.
    EXPECT_FLOAT_EQ(level.world.find("HUD")->getComponent<eng::Canvas>()->extraScale, 0.9f);
    EXPECT_EQ(level.world.time().timeScale, 0) << "still paused";
}

// The headless device counts what would have shaken the pad.
auto withDevice(std::string_view rumbleKey = {}, int rumble = 1) {
    return [rumbleKey, rumble](eng::World& w) {
        auto& device = w.addSubsystem(std::make_unique<eng::Device>(w));
        if (!rumbleKey.empty()) w.settings().setInt(rumbleKey, rumble);
        // Applied after the device is added and the setting written, so that both are in place
        // when the options are read.
        applyGraphicsOptions(w);
        (void)device;
    };
}

TEST(PlayerOptions, ThePadShakesOnHitsAndLaunchesUnlessVibrationIsOff) {
    HudLevel level("Scene1d", withDevice());
    level.frames(2);
    const eng::Device& device = *eng::Device::of(level.world);
    auto* hull = level.world.findWithTag("Player")->getComponent<game::DamageManager>();
    hull->ApplyDamage(20, nullptr);
    level.frames(1);
    EXPECT_EQ(device.record().padRumbles, 1);
    // Takes the expected strength from PadRumble itself, so the test checks that the hit's damage
    // reaches the formula without fixing the formula's numbers.
    EXPECT_FLOAT_EQ(device.record().lastRumbleStrength, PadRumble::hitStrength(20));
    level.frames(120); // past the guided missile's cool-down
    level.click(*level.world.find("Guided Fire"));
    EXPECT_EQ(device.record().padRumbles, 2) << "the guided missile left";
    EXPECT_FLOAT_EQ(device.record().lastRumbleStrength, PadRumble::LaunchStrength);

    change(level, keys::Rumble, 0);
    hull->ApplyDamage(20, nullptr);
    level.frames(1);
    // The count is a running total, so staying at 2 means that this second hit added nothing.
    EXPECT_EQ(device.record().padRumbles, 2);
}

// A level with the window's events read from SDL's queue by the real event pump.
struct WindowedLevel : HudLevel {
    // Static because HudLevel's constructor runs it, when the derived object does not exist yet.
    // The device is registered as the pump's listener, which is how window events reach it.
    static void before(eng::World& w) {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // SDL's queue is shared by the whole process, so events left over from an earlier test
        // would otherwise reach this level.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto& pump = w.addSubsystem(std::make_unique<eng::SdlEventPump>());
        pump.addListener(w.addSubsystem(std::make_unique<eng::Device>(w)));
    }
    explicit WindowedLevel(bool pauseOnFocusLoss = true)
        : HudLevel("Scene1d", [pauseOnFocusLoss](eng::World& w) {
              before(w);
              w.settings().setInt(keys::PauseOnFocusLoss, pauseOnFocusLoss ? 1 : 0);
          }) {}
    // Balances the SDL_InitSubSystem call in before, as SDL counts its subsystem starts.
    ~WindowedLevel() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    // Sends the event through SDL's real queue and runs one frame so the pump can read it.
    // SDL_PushEvent returns 1 only when the event was queued. A failed assertion leaves just this
    // function, and the test itself carries on.
    void send(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        frames(1);
    }
    // Counts a null result as hidden, so it relies on find passing over an inactive panel.
    bool pausePanelShown() { return world.find("Pause Menu") != nullptr; }
    double gameTime() { return world.time().time; }
};

TEST(PlayerOptions, LosingFocusPausesTheLevelAndOnlyThePlayerResumesIt) {
    WindowedLevel level;
    level.frames(60);
    level.send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(level.pausePanelShown());
    EXPECT_TRUE(game::MissionState::p);
    // Taken just one frame after the event and later compared exactly, so the clock must already
    // be frozen at this point.
    const double paused = level.gameTime();
    level.frames(120);
    EXPECT_EQ(level.gameTime(), paused);
    level.send(SDL_WINDOWEVENT_FOCUS_GAINED);
    level.frames(60);
    EXPECT_EQ(level.gameTime(), paused) << "focus back alone resumes nothing";
    ASSERT_TRUE(level.pausePanelShown());
    level.click(*level.world.find("Resume"));
    // Gives the panel time to close and the clock time to move on.
    level.frames(10);
    EXPECT_FALSE(level.pausePanelShown());
    EXPECT_GT(level.gameTime(), paused);
}

// Minimised first, then the focus goes: the device already holds the game, and its return to
// the foreground must leave the level paused behind its panel.
TEST(PlayerOptions, ALevelPausedWhileMinimisedStaysPausedWhenRestored) {
    WindowedLevel level;
    level.frames(60);
    // The order is the point of the test, and send runs a frame after each event, so the level
    // reacts to them one by one and not as a batch.
    for (Uint8 e : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_FOCUS_GAINED})
        level.send(e);
    const double paused = level.gameTime();
    level.frames(60);
    EXPECT_TRUE(level.pausePanelShown());
    EXPECT_EQ(level.gameTime(), paused);
}

TEST(PlayerOptions, WithPauseOnFocusLossOffTheLevelFliesOn) {
    WindowedLevel level(false);
    level.frames(60);
    // Only the focus is lost here; the window is not minimised, so the device has no reason of its
    // own to hold the game.
    level.send(SDL_WINDOWEVENT_FOCUS_LOST);
    const double then = level.gameTime();
    level.frames(30);
    EXPECT_FALSE(level.pausePanelShown());
    EXPECT_GT(level.gameTime(), then);
}

} // namespace
} // namespace content
