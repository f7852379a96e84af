/*
 * Checks the timed screens that lead to the menu: the splash screens, the loading screen and the
 * loading panel with its halfway events. Each test runs the world to just before a moment, checks
 * that nothing has happened yet, then steps past it and checks again. Ad calls are read from the
 * recorder with their times. Scene loads are held through allowSceneActivation, so that a bar can
 * be looked at before its scene goes away.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loading.h"
#include "game/frontend/LoadingScript.h"
#include "game/frontend/Splash.h"
#include "game/frontend/SplashLoading.h"

namespace {

TEST(SplashLoading, BannerAtOneSecondSplashAdAtSevenLoadingScreenAtNine) {
    FrontEndFixture f;
    f.world.loadSceneNow(*f.world.scenes().find("splash"));
    f.world.createObject("splash").addComponent<game::SplashLoading>();
    f.run(8.9);
    EXPECT_NEAR(f.ads.firstAt("banner"), 1.0, 0.02);
    EXPECT_NEAR(f.ads.firstAt("interstitial"), 7.0, 0.02);
    EXPECT_EQ(f.world.activeSceneName(), "splash");
    f.run(0.2);
    // Index 1 is the loading scene, the second one that routedScenes() adds.
    EXPECT_EQ(f.world.activeSceneIndex(), 1);
    EXPECT_EQ(f.ads.count("banner"), 1);
}

struct LoadingScreen : FrontEndFixture {
    eng::Slider* bar = nullptr;
    game::LoadingScript* script = nullptr;
    LoadingScreen() {
        eng::BuildScope scope(world);
        auto& go = world.createObject("loading");
        bar = &go.addComponent<eng::Slider>();
        script = &go.addComponent<game::LoadingScript>();
        script->progressBar = bar;
    }
};

TEST(LoadingScript, BarFillsInAbout13SecondsThenTheMenuLoadsOnce) {
    LoadingScreen f;
    eng::LogCapture log;
    f.run(1.05);
    EXPECT_EQ(f.ads.count("event:game_started"), 1);
    EXPECT_TRUE(log.contains("game_started event logged"));
    f.run(8.0);
    EXPECT_NEAR(f.ads.firstAt("interstitial"), 9.0, 0.02);
    EXPECT_LT(f.bar->value(), 1.0f) << "the interstitial comes while the bar still fills";
    // The runs so far make 63 + 480 frames, and these 249 bring the total to 792, which is 13.2 s.
    // The load must start within the nine frames after that.
    f.run(13.2 - 9.05);
    EXPECT_FALSE(f.script->check);
    f.run(0.15);
    ASSERT_TRUE(f.script->check);
    auto load = f.script->menuLoad;
    ASSERT_TRUE(load);
    // Held before it activates: the bar stays full for many frames, and no second load starts.
    load->allowSceneActivation = false;
    // Half a second of frames with a full bar gives the script many chances to start another load,
    // which would replace the handle.
    f.frames(30);
    EXPECT_EQ(f.script->menuLoad, load);
    EXPECT_EQ(f.bar->value(), 1.0f);
    load->allowSceneActivation = true;
    f.frames(2);
    EXPECT_EQ(f.world.activeSceneName(), "menu2");
}

TEST(Splash, LoadsTheMenuAfterThreeAndAHalfSecondsAndScalesItsBar) {
    FrontEndFixture f;
    eng::GameObject* bar;
    game::Splash* splash;
    {
        eng::BuildScope scope(f.world);
        bar = &f.world.createObject("bar");
        // The fill is the x scale alone; the odd y and z values show that they are left untouched.
        bar->transform().setLocalScale({0, 3, 4});
        splash = &f.world.createObject("splash").addComponent<game::Splash>();
        splash->bar = bar;
    }
    f.run(3.45);
    EXPECT_FALSE(splash->asyncvar);
    f.frames(4);
    ASSERT_TRUE(splash->asyncvar);
    splash->asyncvar->allowSceneActivation = false;
    EXPECT_LT(bar->transform().localScale().x, 1.0f);
    f.frames(5); // held at 0.9
    // Progress waits at 0.9 while activation is held, so the bar has to count 0.9 as full to reach
    // 1 here.
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f) << "a full bar, not an overflowing one";
    EXPECT_EQ(bar->transform().localScale().y, 3);
    EXPECT_EQ(bar->transform().localScale().z, 4);
}

struct LoadingPanel : FrontEndFixture {
    eng::GameObject* panel = nullptr;
    eng::Slider* slider = nullptr;
    eng::Text* percent = nullptr;
    game::Loading* loading = nullptr;
    eng::GameObject* popup = nullptr;
    int afterLoading = 0, ads = 0;

    explicit LoadingPanel(bool withPopup) {
        eng::BuildScope scope(world);
        panel = &world.createObject("panel");
        slider = &panel->addComponent<eng::Slider>();
        percent = &world.createObject("percent").addComponent<eng::Text>();
        loading = &panel->addComponent<game::Loading>();
        loading->slider = slider;
        loading->percentageText = percent;
        popup = &world.createObject("popup");
        popup->setActive(false);
        loading->eventAfterLoading.addListener(*popup, [this] { ++afterLoading; });
        // Added only on request, because Loading takes an event without listeners as empty and
        // then has no popup to wait for.
        if (withPopup) loading->eventInTheMidPopup.addListener(*popup, [this] { popup->setActive(true); });
        loading->eventInTheMidAd.addListener(*popup, [this] { ++ads; });
    }
};

TEST(Loading, FillsToAHundredPercentInWholeNumbersAndSwitchesItselfOff) {
    LoadingPanel f(false);
    eng::LogCapture log;
    // One pass a frame at 60 fps, each a quarter of a percent.
    f.frames(122);
    // 122 passes of 0.0025 make 0.305, shown as 30. The tolerance is a little more than one pass.
    EXPECT_NEAR(f.slider->value(), 0.3075f, 0.003f);
    EXPECT_EQ(f.percent->text, "30") << "whole percent, rounded down, no sign";
    f.frames(195 - 122);
    EXPECT_EQ(log.count("mid Of Loading"), 0);
    // 195 passes make 0.4875, still short of half; 15 more make 0.525, so the halfway events fall
    // in between.
    f.frames(15);
    EXPECT_EQ(log.count("mid Of Loading"), 1);
    EXPECT_FALSE(log.contains("midPopup event is not null"));
    EXPECT_TRUE(log.contains("midAd event is not null"));
    EXPECT_EQ(f.ads, 1);
    f.frames(250);
    EXPECT_EQ(log.count("mid Of Loading"), 1);
    EXPECT_EQ(f.afterLoading, 1);
    EXPECT_FALSE(f.panel->activeSelf());
    EXPECT_EQ(f.slider->value(), 0.0f);
    EXPECT_EQ(f.loading->timeElapsed, 0.0f);
    // The flag is static, so one left set would carry over to the next panel in the same run and
    // its halfway events would count as done.
    EXPECT_FALSE(game::Loading::midEventExecuted);
}

TEST(Loading, AHalfwayPopupHoldsTheBarUntilItIsReleased) {
    LoadingPanel f(true);
    f.frames(300);
    EXPECT_TRUE(f.popup->activeSelf());
    const float held = f.slider->value();
    // 300 passes would have reached 0.75, so a bar near 0.5 shows that the hold began halfway.
    EXPECT_NEAR(held, 0.5f, 0.01f);
    f.frames(100);
    EXPECT_EQ(f.slider->value(), held);
    f.loading->stopLoadingWhilePopupFalse();
    f.frames(300);
    EXPECT_EQ(f.afterLoading, 1);
}

TEST(Loading, LosingFocusHoldsTheBarWithoutResettingIt) {
    LoadingPanel f(false);
    f.frames(50);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    f.device.onSdlEvent(f.world, lost);
    // Gives the hold time to take effect before the value is read, since the later check is for
    // exact equality.
    f.frames(2);
    const float held = f.slider->value();
    f.frames(60);
    EXPECT_EQ(f.slider->value(), held);
    EXPECT_TRUE(game::Loading::stopLoadingWhenFocusFalse);
    SDL_Event back = lost;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    f.device.onSdlEvent(f.world, back);
    f.frames(10);
    EXPECT_GT(f.slider->value(), held);
}

TEST(Loading, AnEventWithOnlyVanishedTargetsCountsAsEmpty) {
    eng::World world;
    game::customEvent e;
    EXPECT_FALSE(game::Loading::zentriEventHasAnEvent(e));
    auto& a = world.createObject("a");
    auto& b = world.createObject("b");
    e.addListener(a, [] {});
    e.addListener(b, [] {});
    world.destroy(a);
    // The frame lets the destroyed object really go. One living target is enough for the event to
    // count, so it stays non-empty until b is gone too.
    world.frame(0.01);
    EXPECT_TRUE(game::Loading::zentriEventHasAnEvent(e));
    world.destroy(b);
    world.frame(0.01);
    EXPECT_FALSE(game::Loading::zentriEventHasAnEvent(e));
}

} // namespace
