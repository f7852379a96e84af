/*
 * Keeps one app open ad loaded and shows it when the app comes to the foreground. LoadAd drops the
 * held ad and requests another, onLoaded stores the result with an expiry time, and closing the
 * shown ad starts the next load. Network callbacks are wrapped in onMainThread before they are
 * handed over.
 */
#include "game/ads/AdmobAppOpenAd.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdUnits.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OnMainThread.h"

namespace game {

void AdmobAppOpenAd::awake() {
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        listener_ = ads->addAppStateListener(onMainThread(*this, &AdmobAppOpenAd::OnAppStateChanged));
}

void AdmobAppOpenAd::onDestroy() {
    // A listener_ of 0 means none was registered, as when there was no MobileAds in awake.
    if (eng::MobileAds* ads = eng::MobileAds::of(world()); ads && listener_)
        ads->removeAppStateListener(listener_);
    listener_ = 0;
}

void AdmobAppOpenAd::start() {
    if (AdsManager* manager = AdsManager::Instance->get()) testMode = manager->testMode;
    // The test unit also stands in for an empty id. LoadAd reads the id when it is called, so this
    // choice affects only loads made after it.
    if (testMode || _adUnitId.empty()) _adUnitId = adunits::TestVideoUnit;
}

double AdmobAppOpenAd::now() const {
    return world().time().realtimeSinceStartup;
}

void AdmobAppOpenAd::LoadAd() {
    // The old ad is destroyed before the request, so nothing is ready to show until the new one
    // arrives.
    if (_appOpenAd) {
        eng::log::debug("Destroying app open ad.");
        _appOpenAd->destroy();
        _appOpenAd.reset();
    }
    eng::log::debug("Loading app open ad.");
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        ads->load(eng::AdKind::AppOpen, _adUnitId, eng::AdRequest{},
                  onMainThread(*this, &AdmobAppOpenAd::onLoaded), eng::ScreenOrientation::Portrait);
}

void AdmobAppOpenAd::onLoaded(std::shared_ptr<eng::FullScreenAd> ad,
                              std::optional<eng::AdError> error) {
    // On failure _appOpenAd is left as it was, and no new request is made here.
    if (error) {
        eng::log::error("App open ad failed to load an ad with error : " + error->message);
        return;
    }
    if (!ad) {
        eng::log::error(
            "Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    eng::log::debug("App open ad loaded with response : " + ad->responseInfo());
    _appOpenAd = ad;
    // The expiry counts from the moment the ad arrived, not from the request, and TIMEOUT is in
    // the same unit as now().
    _expireTime = now() + TIMEOUT;
    eng::FullScreenAdEvents events;
    events.paid = onMainThread(*this, &AdmobAppOpenAd::onPaid);
    events.impression = onMainThread(*this, &AdmobAppOpenAd::onImpression);
    events.clicked = onMainThread(*this, &AdmobAppOpenAd::onClicked);
    events.opened = onMainThread(*this, &AdmobAppOpenAd::onOpened);
    events.closed = onMainThread(*this, &AdmobAppOpenAd::onClosed);
    events.failedToShow = onMainThread(*this, &AdmobAppOpenAd::onOpenFailed);
    _appOpenAd->setEvents(std::move(events));
}

void AdmobAppOpenAd::onPaid(eng::AdValue value) {
    eng::log::debug("App open ad paid " + std::to_string(value.valueMicros) + " " +
                    value.currencyCode + ".");
}
void AdmobAppOpenAd::onImpression() { eng::log::debug("App open ad recorded an impression."); }
void AdmobAppOpenAd::onClicked() { eng::log::debug("App open ad was clicked."); }
void AdmobAppOpenAd::onOpened() { eng::log::debug("App open ad full screen content opened."); }
void AdmobAppOpenAd::onClosed() {
    eng::log::debug("App open ad full screen content closed.");
    // A shown ad is replaced at once, so that another can be ready for the next return to the
    // foreground.
    LoadAd();
}
void AdmobAppOpenAd::onOpenFailed(eng::AdError error) {
    eng::log::error("App open ad failed to open full screen content with error : " +
                    error.message);
}

void AdmobAppOpenAd::OnAppStateChanged(eng::AppState state) {
    eng::log::debug(std::string("App State changed to : ") + eng::appStateName(state));
    if (state == eng::AppState::Foreground) ShowAd();
}

bool AdmobAppOpenAd::isAppOpenAdReadyToShow() const {
    // The null test comes first because canShow is called on the ad. An ad whose expiry time has
    // been reached no longer counts as ready.
    return _appOpenAd && _appOpenAd->canShow() && now() < _expireTime;
}

void AdmobAppOpenAd::ShowAd() {
    // In scene 0 only the first attempt goes through; in other scenes the flag is not considered.
    if (world().activeSceneIndex() == 0 && showedInsplash) return;
    if (isAppOpenAdReadyToShow()) {
        eng::log::debug("Showing app open ad.");
        _appOpenAd->show();
    } else {
        eng::log::error("App open ad is not ready yet.");
    }
    // Set even when no ad was ready, so a failed attempt also uses up the one allowed in scene 0,
    // as does an attempt made in another scene.
    showedInsplash = true;
}

void AdmobAppOpenAd::LogResponseInfo() const {
    if (_appOpenAd) eng::log::debug(_appOpenAd->responseInfo());
}

} // namespace game
