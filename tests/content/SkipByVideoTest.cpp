// A failed level skipped by watching the rewarded video, as the game runs it headless: the
// first scene makes the ads manager, the level is lost, the player taps SKIP LEVEL, watches the
// video to its end and closes it; the level counts as completed and the next briefing loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/autopilot/AdCloser.h"
#include "content/autopilot/Autopilot.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/TestAds.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsManager.h"
#include "game/mission/gui1.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"

namespace {

// A headless game brought to the point where the level is about to be lost. The constructor's
// order matters: the subsystems go in before the first scene, and that scene must run before the
// level so that the ads manager exists by then.
struct AdsLevel {
    eng::World world{content::buildScenes(), options()};
    eng::LogCapture log;
    eng::UiSystem* ui = nullptr;
    eng::TestAds* ads = nullptr;

    // Static, because it is called while the world member is still being initialised.
    static eng::WorldOptions options() {
        eng::WorldOptions o;
        o.seed = 4;
        o.screenWidth = 1280;
        o.screenHeight = 720;
        return o;
    }

    explicit AdsLevel(eng::TestAdsMode mode) {
        eng::Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        world.addSubsystem(std::make_unique<eng::Input>(world));
        ui = &world.addSubsystem(std::make_unique<eng::UiSystem>());
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
        eng::Audio::install(world, {.device = false});
        ads = &world.addSubsystem(std::make_unique<eng::TestAds>(world, mode, 4));
        world.loadSceneNow(*world.scenes().byIndex(0)); // the first scene makes the manager
        seconds(2);
        world.loadScene(game::scenes::Scene3d);
        // loadScene is followed by a few frames so the change of scene has happened before the
        // autopilot starts.
        seconds(0.1);
        content::startAutopilot(world, "dive"); // straight into the ground
    }

    // Adding a half rounds to the nearest frame: 0.1 s gives 6, and 1.0 / 60 gives 1 even if the
    // product falls just short of it.
    void seconds(double s) { world.run(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }

    // Null while there is no HUD or its panel is hidden, so it serves both as a test and as a way
    // to the panel.
    eng::GameObject* failedPanel() const {
        auto* hud = world.findObjectOfType<game::gui1>();
        eng::GameObject* mf = hud ? hud->MF.get() : nullptr;
        return mf && mf->activeSelf() ? mf : nullptr;
    }

    bool waitForFailedPanel() {
        // Up to 120 steps of half a second, so the dive has a minute to end in a loss.
        for (int i = 0; i < 120 && !failedPanel(); ++i) seconds(0.5);
        return failedPanel() != nullptr;
    }

    // Call it with the failed panel showing, since the panel is dereferenced at once.
    void tapSkip() {
        eng::Transform* skip = failedPanel()->transform().find("Panel/Skip");
        ASSERT_TRUE(skip);
        eng::Vec2 c[4];
        skip->gameObject().getComponent<eng::RectTransform>()->screenCorners(c);
        // The middle of two opposite corners is the centre of the button, wherever the layout has
        // put it.
        const eng::Vec2 at = (c[0] + c[2]) * 0.5f;
        // Press and release fall in separate frames, so the UI sees both. The three calls must
        // share one pointer id.
        ui->setPointer(60, at, true);
        seconds(1.0 / 60);
        ui->setPointer(60, at, false);
        seconds(1.0 / 60);
        ui->removePointer(60);
    }
};

TEST(SkipByVideoTest, WatchedVideoUnlocksTheNextLevelAndLeavesForItsBriefing) {
    AdsLevel g(eng::TestAdsMode::Test);
    ASSERT_TRUE(g.waitForFailedPanel());
    const int unlockedBefore = g.world.settings().getInt(game::keys::UnLockedLevel, 1);
    g.tapSkip();
    g.seconds(0.2);
    ASSERT_TRUE(g.ads->showing());
    EXPECT_EQ(g.ads->showing()->kind, eng::AdKind::Rewarded);
    content::AdCloser player;
    // Gives the video up to 30 s, 1800 frames, and stops as soon as the level has been left.
    for (int i = 0; i < 60 * 30 && g.world.activeSceneName() == game::scenes::Scene3d; ++i) {
        player.step(g.world);
        g.seconds(1.0 / 60);
    }
    // The reward is granted once, however many frames the closing took.
    EXPECT_EQ(game::AdsManager::Instance->get()->coinsTest, 1);
    EXPECT_TRUE(g.log.contains("AdsAdopter grantReward()"));
    EXPECT_GT(g.world.settings().getInt(game::keys::UnLockedLevel, 1), unlockedBefore);
    EXPECT_EQ(g.world.settings().getString(game::keys::Level), game::scenes::Scene2d1);
    EXPECT_TRUE(g.log.contains("admobInterstitial delegate Invoked")); // the way out of a level
    // The scene is checked only if a briefing is registered; the stored level above is checked
    // either way.
    if (g.world.scenes().find(game::scenes::Briefing)) {
        EXPECT_EQ(g.world.activeSceneName(), game::scenes::Briefing);
    }
}

TEST(SkipByVideoTest, WithNoAdToShowTheSkipButtonDoesNothing) {
    AdsLevel g(eng::TestAdsMode::None);
    ASSERT_TRUE(g.waitForFailedPanel());
    const int unlockedBefore = g.world.settings().getInt(game::keys::UnLockedLevel, 1);
    g.tapSkip();
    // Five seconds, so a late ad or a delayed change of scene would show before the checks.
    g.seconds(5);
    EXPECT_FALSE(g.ads->showing());
    EXPECT_TRUE(g.log.contains("Rewarded ad failed to load an ad with error : No fill."));
    EXPECT_TRUE(g.log.contains("rewardedAdmob delegate Invoked"));
    EXPECT_EQ(g.world.settings().getInt(game::keys::UnLockedLevel, 1), unlockedBefore);
    EXPECT_EQ(g.world.activeSceneName(), game::scenes::Scene3d);
    EXPECT_TRUE(g.failedPanel());
}

} // namespace
