/*
 * Copies the state of the test ads onto scene objects at each update: the full-screen ad with its
 * heading, countdown and close button, and two banner shapes. Nothing about the ads is stored
 * here; each pass asks TestAds again. closeAd() and clickAd() only pass the request on, so the
 * screen follows at a later update.
 */
#include "content/ads/TestAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/TestAds.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
// Tolerates an object that is gone, and calls setActive() only on a change because this runs every
// update.
void setShown(const eng::Handle<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.get(); g && g->activeSelf() != shown) g->setActive(shown);
}

std::string headingFor(eng::AdKind kind) {
    switch (kind) {
    case eng::AdKind::Interstitial: return "TEST AD  -  interstitial";
    case eng::AdKind::Rewarded: return "TEST AD  -  rewarded video";
    case eng::AdKind::RewardedInterstitial: return "TEST AD  -  rewarded interstitial";
    case eng::AdKind::AppOpen: return "TEST AD  -  welcome back";
    }
    return "TEST AD";
}
} // namespace

void TestAdScreen::update() {
    showCreative();
    showBanners();
}

void TestAdScreen::showCreative() {
    eng::TestAds* ads = eng::TestAds::of(world());
    const eng::TestAds::Showing* s = ads ? ads->showing() : nullptr;
    // Also hides the ad when the world has no TestAds.
    setShown(creative, s != nullptr);
    if (!s) return;
    if (eng::Text* h = heading.get()) h->text = headingFor(s->kind);
    setShown(closeButton, s->closable);
    const bool video = s->kind == eng::AdKind::Rewarded || s->kind == eng::AdKind::RewardedInterstitial;
    if (eng::Text* c = countdown.get()) {
        if (!video)
            c->text.clear();
        else if (s->rewarded)
            c->text = "Reward earned: level skip";
        else
            c->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(s->secondsLeft))) +
                      " s" + (s->closable ? "  (closing now forfeits it)" : "");
    }
}

void TestAdScreen::showBanners() {
    eng::TestAds* ads = eng::TestAds::of(world());
    bool top = false, rect = false;
    if (ads)
        for (const auto& b : ads->visibleBanners()) {
            // Anything taller than the standard banner uses the rectangle. Several banners of one
            // shape share one object.
            if (b.size.height > eng::AdSize::banner().height)
                rect = true;
            else
                top = true;
        }
    setShown(topBanner, top);
    setShown(rectBanner, rect);
}

void TestAdScreen::closeAd() {
    if (eng::TestAds* ads = eng::TestAds::of(world())) ads->close();
}

void TestAdScreen::clickAd() {
    if (eng::TestAds* ads = eng::TestAds::of(world())) ads->click();
}

} // namespace content
