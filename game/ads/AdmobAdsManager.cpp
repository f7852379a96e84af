/*
 * Starts the ad network and passes show and hide requests on to the adapter for each ad format.
 * Each adapter is looked up through its handle at the time of the call, and a request for one that
 * is not there does nothing.
 */
#include "game/ads/AdmobAdsManager.h"

#include "engine/platform/MobileAds.h"
#include "game/ads/AdmobAppOpenAd.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OnMainThread.h"

namespace game {

void AdmobAdsManager::awake() {
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        ads->initialize(onMainThread(*this, &AdmobAdsManager::onInitialised));
}

// The first app open ad is requested only here, once the network reports that it is initialised.
void AdmobAdsManager::onInitialised() {
    if (AdmobAppOpenAd* appOpen = admobAppOpenAd.get()) appOpen->LoadAd();
}

void AdmobAdsManager::start() {
    // Without an AdsManager, testMode keeps its default of true.
    if (AdsManager* manager = AdsManager::Instance->get()) testMode = manager->testMode;
}

void AdmobAdsManager::showbanner() {
    if (AdmobBanner* b = admobBanner.get()) b->ShowAd();
}
void AdmobAdsManager::hideBanner() {
    if (AdmobBanner* b = admobBanner.get()) b->HideAd();
}
void AdmobAdsManager::showRectBanner() {
    if (AdmobBanner* b = admobRectBanner.get()) b->ShowAd();
}
void AdmobAdsManager::hideRectBanner() {
    if (AdmobBanner* b = admobRectBanner.get()) b->HideAd();
}
bool AdmobAdsManager::showInterstitial() {
    if (AdmobInterstitial* i = admobInterstitial.get()) i->showInsterstitialAndAck();
    // True in every case, so the result does not tell whether an ad was shown.
    return true;
}
void AdmobAdsManager::showRewardedVideo() {
    if (AdmobRewardedVideo* r = admobRewardedVideo.get()) r->ShowRewardedAd();
}
void AdmobAdsManager::showAppOpenAd() {
    if (AdmobAppOpenAd* a = admobAppOpenAd.get()) a->ShowAd();
}

} // namespace game
