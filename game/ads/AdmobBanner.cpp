/*
 * Takes one banner view from creation to release. The start method settles the ad unit and
 * schedules requestBanner, which creates, loads and hides the view; ShowAd and HideAd then only
 * switch that view, and do nothing while none exists.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdUnits.h"

namespace game {

void AdmobBanner::start() {
    if (testMode || bannerAdId.empty()) bannerAdId = adunits::TestUnit;
    ZR_INVOKE(requestBanner, RequestDelay);
}

void AdmobBanner::onDestroy() {
    if (_bannerView) _bannerView->destroy();
}

void AdmobBanner::requestBanner() {
    if (!_bannerView) CreateBannerView();
    if (!_bannerView) return; // no ads service in this build
    eng::log::debug("Loading banner ad.");
    _bannerView->load(eng::AdRequest{});
    // Hidden in the same call as the load, so the banner stays out of sight until ShowAd. A ShowAd
    // made before this request has run finds no view and is not remembered.
    _bannerView->hide();
}

void AdmobBanner::CreateBannerView() {
    eng::log::debug("Creating banner view");
    if (_bannerView) DestroyAd();
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        _bannerView = ads->createBanner(bannerAdId, adSize, adPosition);
}

void AdmobBanner::DestroyAd() {
    if (!_bannerView) return;
    eng::log::debug("Destroying banner ad.");
    _bannerView->destroy();
    // Clearing the pointer lets a later requestBanner build a new view.
    _bannerView.reset();
}

void AdmobBanner::ShowAd() {
    if (!_bannerView) return;
    eng::log::debug("Showing banner view.");
    _bannerView->show();
}

void AdmobBanner::HideAd() {
    if (!_bannerView) return;
    eng::log::debug("Hiding banner view.");
    _bannerView->hide();
}

} // namespace game
