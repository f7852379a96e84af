/*
 * Checks the main menu, the volume controllers and the reset button by building small scenes in
 * code and reading back what they change. A menu test first puts any stored volumes in the
 * settings, then calls build(), because the controller takes the volumes up as that build closes.
 * After that it calls the controller's methods directly or taps the back key, and looks at panels,
 * settings, source volumes and the device's record. The reset test makes its own world, since it
 * needs a pointer press at a known place on the screen.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MusicController.h"
#include "game/frontend/Reset.h"
#include "game/frontend/SocialNetworks.h"
#include "game/frontend/SoundController.h"

namespace {

using game::MainMenuController;

// The world owns the objects and these are plain borrowed pointers, null until build() has run, so
// a test must call build() before it uses them.
struct MainMenu : FrontEndFixture {
    MainMenuController* menu = nullptr;
    eng::GameObject *quit = nullptr, *setting = nullptr, *main = nullptr, *more = nullptr;
    eng::Image *soundBar = nullptr, *musicBar = nullptr;
    eng::AudioSource *effect = nullptr, *music = nullptr;

    void build() {
        // The scope keeps the new components from starting until it closes. The controller is
        // added before its fields are filled in, so it has to start late to find its panels, bars
        // and sources. When build() returns the volumes are applied, without a frame having run.
        eng::BuildScope scope(world);
        music = &world.find("Main Camera")->addComponent<eng::AudioSource>();
        music->playOnAwake = false;
        auto panel = [&](const char* name, bool on) {
            auto& go = world.createObject(name);
            go.setActive(on);
            return &go;
        };
        main = panel("Menu", true);
        setting = panel("Setting", false);
        quit = panel("quit", false);
        more = panel("more", false);
        soundBar = &world.createObject("sound bar").addComponent<eng::Image>();
        musicBar = &world.createObject("music bar").addComponent<eng::Image>();
        effect = &world.createObject("effect").addComponent<eng::AudioSource>();
        effect->playOnAwake = false;
        menu = &world.createObject("menu").addComponent<MainMenuController>();
        menu->Menu = main;
        menu->Setting = setting;
        menu->quitdialog = quit;
        menu->moreDialog = more;
        menu->soundBar = soundBar;
        menu->musicBar = musicBar;
        menu->Soundaudio = {effect};
        // oneShots() leaves out sources with no clip, so a click can be counted only if this is
        // set. Three seconds of silence also keep it around while a test counts.
        menu->click = silentClip("click");
    }
    std::vector<bool> panels() const {
        return {main->activeSelf(), setting->activeSelf(), quit->activeSelf(), more->activeSelf()};
    }
};

TEST(MainMenuController, FirstLaunchStoresTheVolumesAndTheBarsShowThem) {
    MainMenu f;
    f.build();
    EXPECT_FLOAT_EQ(f.world.settings().getFloat("sound"), 0.6f);
    EXPECT_FLOAT_EQ(f.world.settings().getFloat("music"), 0.3f);
    EXPECT_FLOAT_EQ(f.soundBar->fillAmount(), 0.6f);
    // The music bar shows three times the stored volume, so 0.3 fills it to 0.9 and a full bar
    // means a third. The sound bar shows its volume unscaled.
    EXPECT_NEAR(f.musicBar->fillAmount(), 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(f.music->volume, 0.3f);
    EXPECT_FLOAT_EQ(f.effect->volume, 0.6f);
    EXPECT_EQ(f.device.sleepTimeout(), eng::SleepTimeout::Never);
    f.frames();
    EXPECT_EQ(f.ads.count("event:user_entered_in_main_menu"), 1);
}

TEST(MainMenuController, StoredVolumesAreKeptAndApplied) {
    MainMenu f;
    f.world.settings().setFloat("sound", 0.25f);
    f.world.settings().setFloat("music", 0.1f);
    f.build();
    EXPECT_FLOAT_EQ(f.world.settings().getFloat("sound"), 0.25f);
    EXPECT_FLOAT_EQ(f.soundBar->fillAmount(), 0.25f);
    EXPECT_NEAR(f.musicBar->fillAmount(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(f.music->volume, 0.1f);
}

TEST(MainMenuController, VolumeStepsMoveTheBarStoreAtOnceAndSetTheSources) {
    MainMenu f;
    f.build();
    f.menu->soundDecrease(*f.soundBar);
    // One press moves the bar by 0.071, so 0.6 goes to 0.529. The press down sets the effects
    // source to the bar divided by 0.7, while the press up that follows sets it to the bar itself,
    // 0.6.
    EXPECT_NEAR(f.world.settings().getFloat("sound"), 0.529f, 1e-6f);
    EXPECT_NEAR(f.effect->volume, 0.529f / 0.7f, 1e-5f); // about 0.756
    f.menu->soundIncrease(*f.soundBar);
    EXPECT_NEAR(f.effect->volume, 0.6f, 1e-5f);

    // A full music bar stays full and stores a third again.
    f.musicBar->setFillAmount(1);
    f.menu->MusicIncrease(*f.musicBar);
    EXPECT_EQ(f.musicBar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(f.world.settings().getFloat("music"), 1.0f / 3);
    EXPECT_FLOAT_EQ(f.music->volume, 1.0f / 3);

    // From empty, fifteen presses fill the bar; the fourteenth leaves it at 0.994.
    f.soundBar->setFillAmount(0);
    for (int i = 0; i < 14; ++i) f.menu->soundIncrease(*f.soundBar);
    EXPECT_NEAR(f.soundBar->fillAmount(), 0.994f, 1e-4f);
    // A fifteenth step would reach 1.065, so the bar has to stop at 1.
    f.menu->soundIncrease(*f.soundBar);
    EXPECT_EQ(f.soundBar->fillAmount(), 1.0f);
    for (int i = 0; i < 20; ++i) f.menu->MusicDecrease(*f.musicBar);
    EXPECT_EQ(f.musicBar->fillAmount(), 0.0f);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(f.world.settings().getFloat("music", -1), 0.0f);
}

TEST(MainMenuController, TheBackKeyWalksBackAndOnlyTheQuitButtonQuits) {
    MainMenu f;
    f.build();
    using P = std::vector<bool>; // menu, settings, quit dialog, more games
    f.menu->settings();
    EXPECT_EQ(f.panels(), (P{false, true, false, false}));
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.panels(), (P{true, false, false, false}));
    f.more->setActive(true);
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.panels(), (P{true, false, false, false}));
    // With nothing open over the menu the key brings up the quit dialog in its place, and the next
    // press takes that down again without quitting.
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.panels(), (P{false, false, true, false}));
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.panels(), (P{true, false, false, false}));
    EXPECT_FALSE(f.world.quitRequested());
    f.tapKey(eng::KeyCode::Escape);
    f.menu->Dissmissquit();
    EXPECT_EQ(f.panels(), (P{true, false, false, false}));
    f.menu->QuitApp();
    EXPECT_TRUE(f.world.quitRequested());
}

TEST(MainMenuController, LinksShareAndClicks) {
    MainMenu f;
    f.build();
    f.frames();
    struct Case {
        void (MainMenuController::*op)();
        const std::string MainMenuController::*url;
        bool clicks;
    };
    const Case cases[] = {
        {&MainMenuController::more, &MainMenuController::moreUrl, true},
        {&MainMenuController::Rate, &MainMenuController::rateUrl, false},
        {&MainMenuController::promoQuenmar, &MainMenuController::quenmarUrl, false},
        {&MainMenuController::promoBorlex, &MainMenuController::borlexUrl, false},
    };
    for (const Case& c : cases) {
        // No frame runs inside the loop, so shots from earlier rows are still there and only the
        // difference counts.
        const int before = static_cast<int>(f.oneShots().size());
        (f.menu->*c.op)();
        EXPECT_EQ(f.device.record().lastLink, f.menu->*c.url);
        EXPECT_EQ(static_cast<int>(f.oneShots().size()) - before, c.clicks ? 1 : 0) << f.menu->*c.url;
    }
    // A link that is not http or https is never opened.
    f.menu->rateUrl = "file:///etc/passwd";
    const int opened = f.device.record().linksOpened;
    f.menu->Rate();
    EXPECT_EQ(f.device.record().linksOpened, opened);

    f.menu->share();
    EXPECT_EQ(f.device.record().lastShare, "Zerathon\n" + f.menu->shareUrl);
    EXPECT_EQ(game::SocialNetworks::shareText("T", "u"), "T\nu");
    // Clicks play at the stored effects volume.
    f.world.settings().setFloat("sound", 0.2f);
    // The setting changed after the build, so a volume of 0.2 shows that the click reads the store
    // when it is played. The newest shot is the last in the list.
    f.menu->settings();
    EXPECT_FLOAT_EQ(f.oneShots().back().volume, 0.2f);
}

TEST(MainMenuController, PlayLoadsTheStore) {
    MainMenu f;
    f.build();
    f.menu->play();
    f.frames();
    EXPECT_EQ(f.world.activeSceneName(), "store");
}

TEST(VolumeControllers, SourcesTakeTheStoredVolumesAsTheyAreCreated) {
    FrontEndFixture f;
    f.world.settings().setFloat("sound", 0.4f);
    f.world.settings().setFloat("music", 0.2f);
    eng::BuildScope scope(f.world);
    auto& fx = f.world.createObject("fx");
    auto& fxSource = fx.addComponent<eng::AudioSource>();
    fx.addComponent<game::SoundController>();
    auto& tune = f.world.createObject("tune");
    auto& tuneSource = tune.addComponent<eng::AudioSource>();
    tune.addComponent<game::MusicController>();
    f.world.createObject("bare").addComponent<game::SoundController>(); // no source: no harm
    f.world.endBuild();
    EXPECT_FLOAT_EQ(fxSource.volume, 0.4f);
    EXPECT_FLOAT_EQ(tuneSource.volume, 0.2f);
    // The build was ended by hand above so that the controllers ran before the volumes were read.
    // Opening one again leaves the scope something to close.
    f.world.beginBuild();
}

TEST(Reset, ItsButtonReloadsTheSceneThatIsLoaded) {
    eng::SceneRegistry scenes;
    int builds = 0;
    scenes.add("a", [](eng::World&) {});
    scenes.add("dev", [&builds](eng::World& w) {
        ++builds;
        w.createObject("reset").addComponent<game::Reset>();
    });
    eng::World world(scenes, {.screenWidth = 1000, .screenHeight = 500});
    auto& ui = world.addSubsystem(std::make_unique<eng::UiSystem>());
    world.loadSceneNow(*world.scenes().find("dev"));
    world.run(2, 1.0 / 60);
    // The button covers x 150..250 and y 20..95 from the top, that is 405..480 from the bottom.
    ui.setPointer(1, {200, 440}, true);
    world.run(2, 1.0 / 60);
    // The press alone does nothing; the reload comes with the release over the button.
    EXPECT_EQ(builds, 1);
    ui.setPointer(1, {200, 440}, false);
    world.run(2, 1.0 / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.activeSceneName(), "dev");
}

} // namespace
