/*
 * Keeps one interstitial in stock and shows it, either at once or behind a cover.
 * RequestInterstitial asks the ad service for an ad, onLoaded stores it and hooks its closed
 * event, and onClosed asks for the next one. The service's callbacks go through onMainThread, so
 * both handlers run on the main thread.
 */
#include "game/ads/AdmobInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdUnits.h"
#include "game/ads/OnMainThread.h"

namespace game {

void AdmobInterstitial::start() {
    eng::log::debug("admobInterstitial");
    unitId_ = testMode || InterstitialAdId.empty() ? adunits::TestUnit : InterstitialAdId;
    RequestInterstitial();
}

void AdmobInterstitial::RequestInterstitial() {
    // The old ad is released before the new request, so there is nothing to show until onLoaded
    // succeeds.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    eng::log::debug("Loading the interstitial ad.");
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        ads->load(eng::AdKind::Interstitial, unitId_, eng::AdRequest{},
                  onMainThread(*this, &AdmobInterstitial::onLoaded));
}

void AdmobInterstitial::onLoaded(std::shared_ptr<eng::FullScreenAd> ad,
                                 std::optional<eng::AdError> error) {
    // A null ad without an error also counts as a failure, logged with an empty message. The cycle
    // stops here until RequestInterstitial is called again.
    if (!ad || error) {
        eng::log::error("interstitial ad failed to load an ad with error : " +
                        (error ? error->message : std::string()));
        return;
    }
    eng::log::debug("Interstitial ad loaded with response : " + ad->responseInfo());
    interstitialAd = ad;
    eng::FullScreenAdEvents events;
    events.closed = onMainThread(*this, &AdmobInterstitial::onClosed);
    interstitialAd->setEvents(std::move(events));
}

void AdmobInterstitial::onClosed() {
    eng::log::debug("Interstitial Ad full screen content closed.");
    RequestInterstitial();
}

bool AdmobInterstitial::showInsterstitialAndAck() {
    if (interstitialAd && interstitialAd->canShow()) {
        eng::log::debug("Showing interstitial ad.");
        interstitialAd->show();
    } else {
        eng::log::error("Interstitial ad is not ready yet.");
    }
    return true;
}

void AdmobInterstitial::showInterstitialAd() {
    ZR_START_COROUTINE(coveredShow());
}

void AdmobInterstitial::setCover(bool shown) {
    if (eng::GameObject* cover = loadingCover.get()) cover->setActive(shown);
}

eng::Coroutine AdmobInterstitial::coveredShow() {
    setCover(true);
    co_await eng::waitRealtime(CoverBefore);
    // The answer is ignored: with no ad ready, the cover still stays up for 2 + 1 = 3 real
    // seconds.
    showInsterstitialAndAck();
    co_await eng::waitRealtime(CoverAfter);
    setCover(false);
}

} // namespace game
