// The ads manager's object as the first scene makes it, against the test-ads service: links,
// single instance, banners, interstitials, rewarded videos, app-open ads and reward routing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "content/prefabs/AdsManagerObject.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/TestAds.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobAppOpenAd.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OnMainThread.h"
#include "game/ads/ZentriInterstitial.h"
#include "game/state/MissionHud.h"

namespace {

using game::AdsAdopter;
using game::AdsManager;

// Order matters: "First" gets index 0, which the fixture and the duplicate test load by number.
// "Elsewhere" builds no ads manager, so one found there must have come along from the first scene.
eng::SceneRegistry adScenes() {
    eng::SceneRegistry r;
    r.add("First", [](eng::World& w) { // the first scene's part that matters here
        w.createObject("Main Camera");
        content::buildAdsManager(w);
    });
    r.add("Elsewhere", [](eng::World& w) { w.createObject("Main Camera"); });
    return r;
}

// A running level's HUD as the reward sees it.
struct LevelHud : game::MissionHud {
    // Static, so tests can read the counts without keeping a pointer to the component. They
    // outlive a test, which is why the AdsGame constructor sets them back to zero.
    static inline int unlocks = 0, nexts = 0;
    void dialg() override {}
    void unlockNextLevel() override { ++unlocks; }
    void next() override { ++nexts; }
};

struct AdsGame {
    eng::World world{adScenes(), options()};
    // Constructed before the constructor's body loads the scene, so the lines logged while the
    // manager starts are captured too.
    eng::LogCapture log;
    // This pointer and the two below only borrow: the world owns the subsystems handed to
    // addSubsystem.
    eng::TestAds* ads = nullptr;
    eng::Input* input = nullptr;
    eng::UiSystem* ui = nullptr;
    static constexpr double step = 0.05;

    static eng::WorldOptions options() {
        eng::WorldOptions o;
        o.seed = 11;
        o.screenWidth = 1280;
        o.screenHeight = 720;
        return o;
    }

    // Installs input, UI, audio without a device, and the ad service before loading the first
    // scene, so the manager built by that scene finds them in place. TestAdsMode::None gives a
    // service that never fills a request.
    explicit AdsGame(eng::TestAdsMode mode = eng::TestAdsMode::Test) {
        eng::Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        input = &world.addSubsystem(std::make_unique<eng::Input>(world));
        ui = &world.addSubsystem(std::make_unique<eng::UiSystem>());
        eng::Audio::install(world, {.device = false});
        ads = &world.addSubsystem(std::make_unique<eng::TestAds>(world, mode, 11));
        LevelHud::unlocks = LevelHud::nexts = 0;
        world.loadSceneNow(*world.scenes().byIndex(0));
    }

    // Adding 0.5 rounds to the nearest whole frame. A quotient that lands a hair under 6, as 0.3 /
    // 0.05 can, still runs 6 frames instead of being cut to 5.
    void seconds(double s) { world.run(static_cast<int>(s / step + 0.5), step); }

    // Dereferences the live instance without a check, as do the accessors below that build on it,
    // so none of them may be used once the manager is destroyed.
    AdsManager& manager() const { return *AdsManager::Instance->get(); }
    game::AdmobAdsManager& admob() const { return *manager().admobAdsManager; }
    game::AdmobInterstitial& interstitial() const { return *admob().admobInterstitial; }
    game::AdmobRewardedVideo& rewarded() const { return *admob().admobRewardedVideo; }
    game::AdmobAppOpenAd& appOpen() const { return *admob().admobAppOpenAd; }

    // Waits for the ad's close control, then taps it as a player would.
    void closeAd() {
        // Steps one frame at a time until an ad is up and may be closed, giving up after 600
        // frames, which is 30 seconds of game time.
        for (int i = 0; i < 600 && !(ads->showing() && ads->showing()->closable); ++i) seconds(step);
        eng::GameObject* close = world.find("AdClose");
        ASSERT_TRUE(close);
        eng::Vec2 c[4];
        close->getComponent<eng::RectTransform>()->screenCorners(c);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the control.
        const eng::Vec2 at = (c[0] + c[2]) * 0.5f;
        // Press and release are each followed by a frame, so the UI sees two separate states and
        // takes them as a tap. The last half second lets the ad's closing callbacks run and the
        // next load begin.
        ui->setPointer(5, at, true);
        seconds(step);
        ui->setPointer(5, at, false);
        seconds(step);
        ui->removePointer(5);
        seconds(0.5);
    }
};

// Adds up the handlers in eight facade slots. One linked manager gives 8, a second one linking as
// well would give 16, and a destroyed one must bring it back to 0. The rectBanner slot is not
// counted; the first test checks separately that it stays empty.
std::size_t linkCount() {
    return AdsAdopter::banner->size() + AdsAdopter::hideBanner->size() +
           AdsAdopter::hideRectBanner->size() + AdsAdopter::admobInterstitial->size() +
           AdsAdopter::zentriInterstitial->size() + AdsAdopter::admobZentriInterstitial->size() +
           AdsAdopter::zentriAdmobInterstitial->size() + AdsAdopter::rewardedAdmob->size();
}

TEST(AdsManagerTest, LinksOnceAndASecondFirstSceneRemovesItsManagerBeforeItLinksOrLoads) {
    AdsGame g;
    g.seconds(0.2);
    EXPECT_EQ(g.log.count("adsmanager"), 1);
    EXPECT_EQ(linkCount(), 8u);
    EXPECT_TRUE(AdsAdopter::rectBanner->empty());
    AdsManager* first = AdsManager::Instance->get();

    // Builds a second manager while the first is still alive. Three seconds is ample time for the
    // duplicate's adapters to log and load, had they been allowed to start.
    g.world.loadScene(0);
    g.seconds(3);
    EXPECT_EQ(AdsManager::Instance->get(), first);
    EXPECT_EQ(g.world.findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(g.log.count("adsmanager"), 1);
    EXPECT_EQ(g.log.count("admobInterstitial"), 1); // the duplicate's adapters never started
    EXPECT_EQ(linkCount(), 8u);

    // Goes through the facade, so a slot linked twice would show up here as two shows. The wait
    // covers the roughly two seconds the loading cover stays up before the ad.
    AdsAdopter::showAdmobInterstitial();
    g.seconds(2.5);
    EXPECT_EQ(g.log.count("Showing interstitial ad."), 1);
    EXPECT_EQ(g.ads->counts().shows, 1);
}

TEST(AdsManagerTest, DestroyedManagerEmptiesItsSlotsAndTheFacadeFallsBackToItsLogLines) {
    AdsGame g;
    g.seconds(0.2);
    g.world.destroy(g.manager().gameObject());
    g.seconds(0.1);
    EXPECT_EQ(linkCount(), 0u);
    // Drops the start-up lines, because ElementsAre below demands exactly these two messages in
    // this order.
    g.log.clear();
    AdsAdopter::showBanner();
    AdsAdopter::showRewardedAdmob();
    EXPECT_THAT(g.log.texts(), testing::ElementsAre("banner delegate is null",
                                                    "rewardedAdmob delegate is null"));
}

TEST(AdsManagerTest, ManagerSurvivesSceneLoadsWithItsAdapters) {
    AdsGame g;
    g.seconds(0.2);
    // This scene has no manager of its own, so the instance and its 8 links can only be the ones
    // made in the first scene.
    g.world.loadScene("Elsewhere");
    g.seconds(0.2);
    ASSERT_TRUE(AdsManager::Instance->get());
    EXPECT_TRUE(g.manager().admobAdsManager.get());
    EXPECT_EQ(linkCount(), 8u);
}

TEST(AdmobBannerTest, ShowInTheFirstTwoSecondsDoesNothingAndIsNotRemembered) {
    AdsGame g;
    g.seconds(1);
    AdsAdopter::showBanner();
    EXPECT_EQ(g.log.count("Showing banner view."), 0);
    // Brings the clock to 3.5 s, past both the creation of the views and their loading. Nothing is
    // visible even then, so the call made at 1 s was dropped rather than queued.
    g.seconds(2.5); // view created at 2 s, loaded hidden a second later
    EXPECT_EQ(g.log.count("Creating banner view"), 2); // top and rectangle banner
    EXPECT_EQ(g.log.count("Loading banner ad."), 2);
    EXPECT_TRUE(g.ads->visibleBanners().empty());

    // Two banners are loaded by now, but the facade's call reveals just the top one.
    AdsAdopter::showBanner();
    EXPECT_EQ(g.log.count("Showing banner view."), 1);
    ASSERT_EQ(g.ads->visibleBanners().size(), 1u);
    EXPECT_EQ(g.ads->visibleBanners()[0].position, eng::AdPosition::Top);
    // The service lists the banner as visible at once; its object in the world is looked up after
    // a couple of frames.
    g.seconds(0.1);
    EXPECT_TRUE(g.world.find("TopBanner"));
    AdsAdopter::hideBannerMethod();
    EXPECT_EQ(g.log.count("Hiding banner view."), 1);
    EXPECT_TRUE(g.ads->visibleBanners().empty());
}

TEST(AdmobInterstitialTest, ClosedAdReloadsAndAShowBeforeTheReloadIsNotReady) {
    AdsGame g;
    g.seconds(1.5);
    EXPECT_TRUE(g.log.contains("Loading the interstitial ad."));
    ASSERT_TRUE(g.interstitial().interstitialAd);
    EXPECT_EQ(g.log.count("Interstitial ad loaded with response : " +
                          g.interstitial().interstitialAd->responseInfo()),
              1);

    // Shows the ad directly, without the loading cover and its delay that
    // AdsAdopter::showAdmobInterstitial goes through.
    g.interstitial().showInsterstitialAndAck();
    g.closeAd();
    EXPECT_EQ(g.log.count("Interstitial Ad full screen content closed."), 1);
    EXPECT_EQ(g.log.count("Loading the interstitial ad."), 2);
    // The result is true although no ad is shown, so it can't be taken as proof of a show; the
    // error line is what tells. closeAd leaves only half a second after the tap, too short for the
    // reload to finish.
    EXPECT_TRUE(g.interstitial().showInsterstitialAndAck()); // reload still under way
    EXPECT_THAT(g.log.texts(eng::LogLevel::Error),
                testing::Contains("Interstitial ad is not ready yet."));
    g.seconds(1.2);
    g.log.clear();
    g.interstitial().showInsterstitialAndAck();
    EXPECT_TRUE(g.log.contains("Showing interstitial ad."));
}

TEST(AdmobInterstitialTest, CoveredShowRunsInRealTimeWhileTheGameIsFrozen) {
    AdsGame g;
    g.seconds(1.5);
    // With scaled time standing still, a delay counted in game time would never end. The ad
    // appearing about two seconds later shows that the wait runs on real time.
    g.world.time().timeScale = 0;
    eng::GameObject* cover = g.interstitial().loadingCover.get();
    ASSERT_TRUE(cover);
    AdsAdopter::showAdmobInterstitial();
    g.seconds(0.1);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FALSE(g.ads->showing());
    g.seconds(2.1);
    ASSERT_TRUE(g.ads->showing());
    EXPECT_EQ(g.ads->showing()->kind, eng::AdKind::Interstitial);
    // The cover is given up to a second to go away after the ad has opened.
    g.seconds(1);
    EXPECT_FALSE(cover->activeSelf());
}

TEST(AdmobInterstitialTest, WhileAnAdIsUpTheGameStandsStillAudioPausesAndGetsNoInput) {
    AdsGame g;
    g.seconds(1.5);
    g.interstitial().showInsterstitialAndAck();
    g.seconds(0.2);
    ASSERT_TRUE(g.ads->showing());
    // The key is pressed and never released. It reads as up while the ad holds the input, and as
    // down again once the ad has closed.
    g.input->pressKey(eng::KeyCode::Escape);
    g.seconds(0.1);
    EXPECT_FALSE(g.input->getKey(eng::KeyCode::Escape));
    EXPECT_TRUE(eng::Audio::of(g.world)->paused());
    EXPECT_EQ(g.world.time().timeScale, 0.0f);
    // The service forces the scale back to 0 within the next frames while the ad is up, and the
    // game runs at 1 after the close.
    g.world.time().timeScale = 1; // a level leaving behind the ad resumes its game
    g.seconds(0.1);
    EXPECT_EQ(g.world.time().timeScale, 0.0f);
    g.closeAd();
    EXPECT_FALSE(g.ads->showing());
    EXPECT_EQ(g.world.time().timeScale, 1.0f);
    EXPECT_TRUE(g.input->getKey(eng::KeyCode::Escape));
    EXPECT_FALSE(eng::Audio::of(g.world)->paused());
}

TEST(AdmobRewardedVideoTest, WatchedToTheEndGrantsTheRewardOnceAndRoutesItToTheLevel) {
    AdsGame g;
    g.seconds(1.5);
    // The reward needs a HUD in the world to reach; this one stands in for a level's and counts
    // the calls.
    g.world.createObject("Hud").addComponent<LevelHud>();
    AdsAdopter::showRewardedAdmob();
    g.seconds(0.2);
    ASSERT_TRUE(g.ads->showing());
    EXPECT_EQ(g.ads->showing()->kind, eng::AdKind::Rewarded);
    // Long enough for the countdown to run out, so the ad is marked as rewarded before it is
    // closed.
    g.seconds(16);
    EXPECT_TRUE(g.ads->showing()->rewarded);
    g.closeAd();
    EXPECT_EQ(g.manager().coinsTest, 1);
    EXPECT_EQ(LevelHud::unlocks, 1);
    EXPECT_EQ(LevelHud::nexts, 1);
    // IsSupersetOf ignores order and extra lines, so this checks that each message was logged, not
    // when.
    EXPECT_THAT(g.log.texts(), testing::IsSupersetOf(
                                   {"Rewarded Ad CoinsTest: 1", "AdsManager grantReward()",
                                    "AdsAdopter grantReward()",
                                    "Rewarded ad rewarded the user. Type: level skip, amount: 1.",
                                    "Rewarded Ad full screen content closed."}));
    // One load at start-up and one after the close.
    EXPECT_EQ(g.log.count("Loading the rewarded ad."), 2);
}

TEST(AdmobRewardedVideoTest, ClosedEarlyGrantsNothingAndLoadsTheNextAd) {
    AdsGame g;
    g.seconds(1.5);
    g.world.createObject("Hud").addComponent<LevelHud>();
    AdsAdopter::showRewardedAdmob();
    g.closeAd(); // as soon as the close control shows, well before the countdown ends
    // Longer than the 16 seconds that earn the reward in the test above, so a countdown still
    // running after the close would be caught. It also leaves time for the next ad to load.
    g.seconds(20);
    EXPECT_EQ(g.manager().coinsTest, 0);
    EXPECT_EQ(LevelHud::unlocks + LevelHud::nexts, 0);
    EXPECT_EQ(g.log.count("Loading the rewarded ad."), 2);
    EXPECT_TRUE(g.rewarded().rewardedAd && g.rewarded().rewardedAd->canShow());
}

TEST(AdmobRewardedVideoTest, AdThatFailsToOpenReloadsAndGrantsNothing) {
    AdsGame g;
    g.seconds(1.5);
    g.interstitial().showInsterstitialAndAck(); // the screen is taken
    g.seconds(0.2);
    // Called on the adapter itself, so the show is tried at once while the interstitial still
    // occupies the screen.
    g.rewarded().ShowRewardedAd();
    g.seconds(0.2);
    EXPECT_THAT(g.log.texts(eng::LogLevel::Error),
                testing::Contains(testing::StartsWith(
                    "Rewarded ad failed to open full screen content with error : ")));
    // Checked before the interstitial closes: the failure to open starts the reload by itself.
    EXPECT_EQ(g.log.count("Loading the rewarded ad."), 2);
    g.closeAd();
    g.seconds(20);
    EXPECT_EQ(g.manager().coinsTest, 0);
    EXPECT_TRUE(g.rewarded().rewardedAd && g.rewarded().rewardedAd->canShow());
}

TEST(AdmobRewardedVideoTest, WithoutALoadedAdAShowDoesNothing) {
    AdsGame g(eng::TestAdsMode::None);
    g.seconds(2.5);
    EXPECT_THAT(g.log.texts(eng::LogLevel::Error),
                testing::IsSupersetOf({"Rewarded ad failed to load an ad with error : No fill.",
                                       "interstitial ad failed to load an ad with error : No fill.",
                                       "App open ad failed to load an ad with error : No fill."}));
    // Reports false when there is no ad, unlike the interstitial's counterpart, which returns true
    // even when it isn't ready.
    EXPECT_FALSE(g.rewarded().ShowRewardedAdAndAck());
    AdsAdopter::showRewardedAdmob();
    g.seconds(1);
    EXPECT_FALSE(g.ads->showing());
    EXPECT_EQ(g.manager().coinsTest, 0);
}

TEST(AdmobAppOpenAdTest, FirstSceneGetsOneAttemptOtherScenesShowAFreshAd) {
    AdsGame g;
    g.seconds(2);
    ASSERT_TRUE(g.appOpen().isAppOpenAdReadyToShow());
    g.ads->raiseAppState(eng::AppState::Foreground);
    g.seconds(0.2);
    g.closeAd();
    // A second return to the foreground in the same scene, which must not lead to another attempt.
    g.ads->raiseAppState(eng::AppState::Background);
    g.ads->raiseAppState(eng::AppState::Foreground);
    g.seconds(2);
    EXPECT_EQ(g.log.count("App State changed to : Foreground"), 2);
    EXPECT_EQ(g.log.count("App State changed to : Background"), 1);
    // Each attempt logs one of these two lines, so their sum counts attempts whether or not an ad
    // was ready.
    EXPECT_EQ(g.log.count("Showing app open ad.") + g.log.count("App open ad is not ready yet."), 1);
    EXPECT_EQ(g.log.count("App open ad full screen content closed."), 1);

    g.world.loadScene("Elsewhere");
    g.seconds(0.2);
    g.ads->raiseAppState(eng::AppState::Foreground);
    g.seconds(0.3);
    // A total of 2 means the attempt in the first scene was a real show, and that a new ad had
    // been loaded since it closed.
    EXPECT_EQ(g.log.count("Showing app open ad."), 2);
    EXPECT_TRUE(g.log.contains("App open ad full screen content opened."));
    EXPECT_TRUE(g.log.contains("App open ad recorded an impression."));
    EXPECT_TRUE(g.log.contains("App open ad paid 1500 USD."));
}

TEST(AdmobAppOpenAdTest, AdLoadedMoreThanFourHoursAgoIsNotShown) {
    AdsGame g;
    g.seconds(2);
    ASSERT_TRUE(g.appOpen()._appOpenAd);
    // Leaves the first scene so that its limit of one attempt can't be the reason no ad appears.
    g.world.loadScene("Elsewhere");
    // One single frame of 14401 seconds, a second over four hours, ages the loaded ad past its
    // limit without running thousands of steps.
    g.world.frame(4 * 3600.0 + 1);
    g.ads->raiseAppState(eng::AppState::Foreground);
    g.seconds(0.3);
    EXPECT_FALSE(g.ads->showing());
    EXPECT_THAT(g.log.texts(eng::LogLevel::Error), testing::Contains("App open ad is not ready yet."));
    EXPECT_EQ(g.log.count("Loading app open ad."), 1); // no fresh one in this run
}

TEST(AdmobAdaptersTest, TestModeOffWithNoConfiguredUnitStillRunsTheTestUnits) {
    eng::World world(adScenes());
    world.addSubsystem(std::make_unique<eng::TestAds>(world, eng::TestAdsMode::Test, 1));
    // Set before the scene is loaded, so the manager already finds test mode switched off when it
    // starts.
    world.settings().setInt("AdsTestMode", 0);
    world.loadSceneNow(*world.scenes().byIndex(0));
    // 40 frames of 0.05 s make 2 seconds, enough for the first ads to load.
    world.run(40, 0.05);
    auto& admob = *AdsManager::Instance->get()->admobAdsManager;
    EXPECT_FALSE(AdsManager::Instance->get()->testMode);
    ASSERT_TRUE(admob.admobInterstitial->interstitialAd);
    EXPECT_THAT(admob.admobInterstitial->interstitialAd->responseInfo(),
                testing::HasSubstr("ca-app-pub-3940256099942544/1033173712"));
    ASSERT_TRUE(admob.admobRewardedVideo->rewardedAd);
    EXPECT_THAT(admob.admobRewardedVideo->rewardedAd->responseInfo(),
                testing::HasSubstr("ca-app-pub-3940256099942544/5224354917"));
    EXPECT_EQ(admob.admobAppOpenAd->_adUnitId, "ca-app-pub-3940256099942544/5224354917");
}

TEST(ZentriTest, InterstitialAnswersFromItsReadinessAndTheManagerFallsBack) {
    AdsGame g;
    g.seconds(1.5);
    auto* placement = g.world.findObjectOfType<game::ZentriInterstitial>();
    ASSERT_TRUE(placement);
    g.log.clear();
    // Before anything has loaded, the placement answers false and logs nothing, which lets the
    // manager turn to the other network quietly.
    EXPECT_FALSE(placement->showInterstitial());
    EXPECT_TRUE(g.log.texts().empty());
    // A load notice for another placement must not make this one ready.
    placement->OnZentriAdsAdLoaded("Android_Rewarded");
    EXPECT_FALSE(placement->isReady);

    // With the placement not ready, the ad comes from the covered show, hence the wait of more
    // than two seconds before looking for it.
    g.manager().zentriAdmobInterstitial(); // falls back to the covered mobile-ads show
    g.seconds(2.2);
    EXPECT_TRUE(g.ads->showing());
    g.closeAd();

    placement->OnZentriAdsAdLoaded("Android_Interstitial");
    // Showing does not use up the readiness: both calls succeed after a single load notice.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(placement->showInterstitial());
    EXPECT_EQ(g.log.count("Showing Ad: Android_Interstitial"), 2);
    // Now the placement is ready and takes the show. The wait outlasts the cover's delay, so a
    // fallback started by mistake would be on screen by the check.
    g.manager().zentriAdmobInterstitial();
    g.seconds(2.5);
    EXPECT_FALSE(g.ads->showing());
}

// A probe whose state only the main thread may change.
struct Counter : eng::Behaviour {
    // A plain int without a lock, which is enough because add is meant to run on the main thread
    // alone.
    int value = 0;
    void add(int n) { value += n; }
};

TEST(OnMainThreadTest, NotificationFromAnotherThreadChangesNothingUntilTheMainThreadDrains) {
    eng::World world;
    auto& counter = world.createObject("Counter").addComponent<Counter>();
    // Wraps the component and its method in a callable that queues the call for the main thread
    // instead of making it on the spot.
    auto notify = game::onMainThread(counter, &Counter::add);
    // Joining first means the notification has surely been made when the checks run, so a value
    // still at 0 shows that the call was queued and not merely late.
    std::thread([&] { notify(3); }).join();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(world.mainThread().pending(), 1u);
    world.frame(0.02);
    EXPECT_EQ(counter.value, 3);

    std::thread([&] { notify(4); }).join();
    // The component goes away while a call for it is still queued. The frame must empty the queue
    // without running that call, and the value isn't read afterwards because the reference no
    // longer refers to a live object.
    world.destroy(counter.gameObject());
    world.frame(0.02); // gone before the drain: nothing runs
    EXPECT_EQ(world.mainThread().pending(), 0u);
}

} // namespace
