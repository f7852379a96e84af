/*
 * Builds the object tree behind the game's ads: a manager at the root, an adapter for each of two
 * networks with a child object per ad format, and separate canvases for the loading cover and the
 * ad screen. Settings are read once, while building, and the adapters are made before the screen.
 * The creative, the banners and the cover are each switched off at the end of their own builder,
 * so none of them shows until other code turns it on.
 */
#include "content/prefabs/AdsManagerObject.h"

#include <string>

#include "content/ads/TestAdScreen.h"
#include "content/hud/HudKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobAppOpenAd.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ZentriAdsManager.h"
#include "game/ads/ZentriInterstitial.h"
#include "game/ads/ZentriRewarded.h"

namespace content {

namespace {
const eng::Color kInk{0.06f, 0.09f, 0.14f, 1.0f};
const eng::Color kBadge{1.0f, 0.82f, 0.2f, 1.0f};
const eng::Color kSky{0.35f, 0.65f, 1.0f, 1.0f};
constexpr int kAdsOrder = 1000; // above every canvas of the game

// Creates a named object under `parent` and returns the new component rather than the object;
// callers that need the object go through gameObject().
template <class T> T& child(eng::World& world, const char* name, eng::GameObject& parent) {
    return world.createObject(name, &parent.transform()).addComponent<T>();
}

// Sliced drawing keeps the rounded corners at their own size while the middle stretches, so one
// sprite fits both a 280 x 70 badge and a 600 x 500 banner.
eng::Image& plate(eng::GameObject& go, const eng::Color& colour) {
    auto& image = go.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedPanel();
    image.type = eng::ImageType::Sliced;
    image.color = colour;
    return image;
}

// `anchor` is a fraction of the parent, with {0.5, 0.5} its middle, and `at` is an offset from
// there with y pointing up: {0.5, 1} with {0, -60} sits 60 below the middle of the top edge.
eng::Text& label(eng::World& world, eng::GameObject& parent, const char* name, eng::Vec2 anchor,
                 eng::Vec2 at, eng::Vec2 size, const std::string& text, int fontSize,
                 const eng::Color& colour) {
    eng::GameObject& go = hud::uiElement(world, name, parent.transform(), anchor, at, size);
    eng::Text& t = hud::addText(go, text, fontSize, colour);
    t.alignment = eng::TextAnchor::MiddleCenter;
    // Text takes no part in click tests, so a tap on it lands on whatever lies behind, such as the
    // creative's full-size button.
    t.raycastTarget = false;
    return t;
}

// The game's emblem: a star inside a ring, with two arrow wings.
void emblem(eng::World& world, eng::GameObject& parent) {
    // Places one sprite relative to the parent's middle, turned by `turn` degrees about z. Like
    // the labels, it lets clicks through to the panel.
    auto piece = [&](const char* name, eng::Sprite sprite, eng::Vec2 at, eng::Vec2 size,
                     float turn, const eng::Color& colour) {
        eng::GameObject& go = hud::uiElement(world, name, parent.transform(), {0.5f, 0.5f}, at, size);
        auto& image = go.addComponent<eng::Image>();
        image.sprite = sprite;
        image.color = colour;
        image.raycastTarget = false;
        go.transform().setLocalEulerAngles({0, 0, turn});
    };
    // All four pieces share the height 90. The ring reaches 150 out from its centre, and a wing
    // 160 wide centred at 260 begins at 180, which leaves a gap of 30 on either side.
    piece("Ring", eng::Sprites::ring(), {0, 90}, {300, 300}, 0, kSky);
    piece("Star", eng::Sprites::star(), {0, 90}, {200, 200}, 0, kBadge);
    piece("LeftWing", eng::Sprites::arrow(), {-260, 90}, {160, 160}, -90, kSky);
    piece("RightWing", eng::Sprites::arrow(), {260, 90}, {160, 160}, 90, kSky);
}

// The whole panel is one button, so a tap on the artwork counts as a click on the ad, while the
// close button has a handler of its own. Both handlers capture `screen` by reference, so it must
// live as long as the panel does; buildScreen passes the component that sits on `canvas`, the
// panel's parent.
void buildCreative(eng::World& world, eng::GameObject& canvas, TestAdScreen& screen) {
    eng::GameObject& panel = eng::createUiObject(world, "AdCreative", &canvas.transform());
    panel.getComponent<eng::RectTransform>()->stretchToParent();
    auto& back = panel.addComponent<eng::Image>();
    back.color = kInk;
    panel.addComponent<eng::Button>().onClick.addListener([&screen] { screen.clickAd(); });

    eng::GameObject& badge =
        hud::uiElement(world, "TestBadge", panel.transform(), {0, 1}, {170, -60}, {280, 70});
    plate(badge, kBadge).raycastTarget = false;
    label(world, badge, "BadgeText", {0.5f, 0.5f}, {0, 0}, {280, 70}, "TEST AD", 38, kInk);
    // The heading here and the countdown below start out empty. They are handed to the screen
    // component so that their text can be set later.
    screen.heading = label(world, panel, "Heading", {0.5f, 1}, {0, -60}, {1100, 70}, "", 40,
                           {0.85f, 0.9f, 1, 1});
    emblem(world, panel);
    label(world, panel, "Title", {0.5f, 0.5f}, {0, -150}, {1400, 140}, "ZERATHON", 120,
          {1, 1, 1, 1});
    label(world, panel, "Tagline", {0.5f, 0.5f}, {0, -250}, {1400, 60},
          "Eleven jets. Seven missions. One pilot.", 44, kSky);
    label(world, panel, "Notice", {0.5f, 0}, {0, 60}, {1600, 50},
          "Test creative of the test-ads service - no real ad network is contacted", 30,
          {0.6f, 0.65f, 0.75f, 1});
    screen.countdown = label(world, panel, "Countdown", {0.5f, 0}, {0, 150}, {1400, 70}, "", 48,
                             kBadge);

    // Anchored to the top right corner and moved 90 in and 80 down, so it keeps to that corner
    // whatever the panel's size.
    eng::GameObject& close =
        hud::uiElement(world, "AdClose", panel.transform(), {1, 1}, {-90, -80}, {120, 120});
    hud::addButton(world, close, "X", {0.85f, 0.2f, 0.2f, 1}, 60)
        .onClick.addListener([&screen] { screen.closeAd(); });
    screen.closeButton = close;
    screen.creative = panel;
    // Hides the children along with the panel, so one setActive call on the creative shows or
    // hides the whole ad.
    panel.setActive(false);
}

eng::GameObject& buildBanner(eng::World& world, eng::GameObject& canvas, const char* name,
                             eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, const char* text) {
    eng::GameObject& banner = hud::uiElement(world, name, canvas.transform(), anchor, at, size);
    plate(banner, {0.97f, 0.97f, 1, 1});
    label(world, banner, "Badge", {0, 0.5f}, {70, 0}, {110, 50}, "TEST", 28, {0.85f, 0.5f, 0, 1});
    // The text box is the banner's size less 160 across and 20 down, and is shifted 30 right to
    // favour the side away from the badge: a 960 x 150 banner gets an 800 x 130 box.
    label(world, banner, "Text", {0.5f, 0.5f}, {30, 0}, size - eng::Vec2{160, 20}, text, 32,
          kInk);
    banner.setActive(false);
    return banner;
}

eng::GameObject& buildCover(eng::World& world, eng::GameObject& root) {
    eng::Canvas& canvas = eng::createCanvas(world, "InterstitialCover", &root.transform());
    // One below the ad screen's order, 999 against 1000, so an ad that opens while the cover is
    // still up is drawn over it.
    canvas.sortOrder = kAdsOrder - 1;
    eng::GameObject& go = canvas.gameObject();
    eng::GameObject& shade = eng::createUiObject(world, "Shade", &go.transform());
    shade.getComponent<eng::RectTransform>()->stretchToParent();
    shade.addComponent<eng::Image>().color = {0, 0, 0, 0.8f};
    label(world, shade, "Loading", {0.5f, 0.5f}, {0, 0}, {800, 100}, "Loading...", 64,
          {1, 1, 1, 1});
    // Switches off the canvas object itself, and it is this object that is returned, so whoever
    // holds it toggles the shade and the text together.
    go.setActive(false);
    return go;
}

TestAdScreen& buildScreen(eng::World& world, eng::GameObject& root) {
    eng::Canvas& canvas = eng::createCanvas(world, "AdScreen", &root.transform());
    canvas.sortOrder = kAdsOrder;
    eng::GameObject& go = canvas.gameObject();
    // The component has to exist before the banners and the creative are built: the banners are
    // stored in its fields, and the creative's buttons capture a reference to it.
    auto& screen = go.addComponent<TestAdScreen>();
    screen.topBanner = buildBanner(world, go, "TopBanner", {0.5f, 1}, {0, -80}, {960, 150},
                                   "ZERATHON - new jets in the store");
    screen.rectBanner = buildBanner(world, go, "RectBanner", {0.5f, 0.5f}, {0, 0}, {600, 500},
                                    "ZERATHON");
    buildCreative(world, go, screen);
    return screen;
}

std::string setting(eng::World& world, const char* key) {
    return world.settings().getString(key, "");
}

void buildAdmob(eng::World& world, eng::GameObject& root, game::AdmobAdsManager& admob,
                bool testMode) {
    auto& appOpen = child<game::AdmobAppOpenAd>(world, "AppOpenAd", admob.gameObject());
    appOpen._adUnitId = setting(world, "AdUnitAppOpen");
    auto& banner = child<game::AdmobBanner>(world, "Banner", admob.gameObject());
    banner.bannerAdId = setting(world, "AdUnitBanner");
    banner.testMode = testMode;
    auto& rect = child<game::AdmobBanner>(world, "RectBanner", admob.gameObject());
    rect.bannerAdId = setting(world, "AdUnitRectBanner");
    rect.testMode = testMode;
    // This is the same component type as the banner above. Only the size and position set here
    // make it a rectangle in the middle of the screen; the other keeps its defaults.
    rect.adSize = eng::AdSize::mediumRectangle();
    rect.adPosition = eng::AdPosition::Center;
    auto& interstitial = child<game::AdmobInterstitial>(world, "Interstitial", admob.gameObject());
    interstitial.InterstitialAdId = setting(world, "AdUnitInterstitial");
    interstitial.testMode = testMode;
    // The cover goes under the root, beside the ad screen's canvas, and the interstitial only
    // refers to it.
    interstitial.loadingCover = buildCover(world, root);
    auto& rewarded = child<game::AdmobRewardedVideo>(world, "RewardedVideo", admob.gameObject());
    rewarded._adUnitId = setting(world, "AdUnitRewarded");
    rewarded.testMode = testMode;
    auto& rewardedInterstitial =
        child<game::AdmobRewardedInterstitial>(world, "RewardedInterstitial", admob.gameObject());
    rewardedInterstitial._adUnitId = setting(world, "AdUnitRewardedInterstitial");
    rewardedInterstitial.testMode = testMode;
    admob.admobAppOpenAd = appOpen;
    admob.admobBanner = banner;
    admob.admobRectBanner = rect;
    admob.admobInterstitial = interstitial;
    admob.admobRewardedVideo = rewarded;
}

game::ZentriAdsManager& buildZentri(eng::World& world, eng::GameObject& root) {
    auto& zentri = child<game::ZentriAdsManager>(world, "ZentriAdsManager", root);
    zentri.gameId = setting(world, "ZentriGameId");
    zentri.zentriInterstitial =
        child<game::ZentriInterstitial>(world, "ZentriInterstitial", zentri.gameObject());
    zentri.zentrirewarded = child<game::ZentriRewarded>(world, "ZentriRewarded", zentri.gameObject());
    return zentri;
}
} // namespace

eng::GameObject& buildAdsManager(eng::World& world) {
    eng::BuildScope scope(world);
    eng::GameObject& root = world.createObject("AdsManager");
    auto& manager = root.addComponent<game::AdsManager>();
    // An unset key reads as 1, so test mode is on by default and only a stored 0 turns it off. It
    // is read before the adapters are built because buildAdmob copies the value into them.
    manager.testMode = world.settings().getInt("AdsTestMode", 1) != 0;
    auto& admob = child<game::AdmobAdsManager>(world, "AdmobAdsManager", root);
    buildAdmob(world, root, admob, manager.testMode);
    manager.admobAdsManager = admob;
    manager.zentriAdsManager = buildZentri(world, root);
    buildScreen(world, root);
    return root;
}

} // namespace content
