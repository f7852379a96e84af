/*
 * Connects the ad facade to the network adapters and decides which network serves a request. The
 * awake method settles which manager survives, start links the slots and onDestroy unlinks them.
 * In between, calls arrive through the slots or directly, and look up their adapter through its
 * handle each time, so a missing adapter means no ad. Rewards pass through grantReward on their
 * way back to the facade.
 */
#include "game/ads/AdsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/ZentriAdsManager.h"

namespace game {

void AdsManager::awake() {
    // Instance is claimed only when no other live manager holds it. The duplicate returns before
    // touching Instance, so the first manager stays registered.
    if (AdsManager* first = Instance->get(); first && first != this) {
        // Its adapters would load and show a second set of ads: the whole object goes.
        world().destroy(gameObject());
        return;
    }
    Instance = eng::Handle<AdsManager>(this);
    world().dontDestroyOnLoad(gameObject());
}

void AdsManager::start() {
    eng::log::debug("adsmanager");
    link();
}

void AdsManager::onDestroy() {
    unlink();
}

// Null when either the Admob manager or its interstitial is missing, so callers need a single
// check.
AdmobInterstitial* AdsManager::interstitial() const {
    AdmobAdsManager* admob = admobAdsManager.get();
    return admob ? admob->admobInterstitial.get() : nullptr;
}

void AdsManager::link() {
    // The slots accept duplicates, so a second link would make each request run twice.
    if (linked_) return;
    linked_ = true;
    // The targets are remembered because the handles may read null or point elsewhere by the time
    // unlink runs, and an entry is found again only by the same pointer and operation.
    linkedAdmob_ = admobAdsManager.get();
    linkedInterstitial_ = interstitial();
    linkedZentri_ = zentriAdsManager.get();
    if (linkedAdmob_) {
        AdsAdopter::banner->add(linkedAdmob_, &AdmobAdsManager::showbanner);
        AdsAdopter::hideBanner->add(linkedAdmob_, &AdmobAdsManager::hideBanner);
        AdsAdopter::hideRectBanner->add(linkedAdmob_, &AdmobAdsManager::hideRectBanner);
    }
    if (linkedInterstitial_)
        AdsAdopter::admobInterstitial->add(linkedInterstitial_,
                                           &AdmobInterstitial::showInterstitialAd);
    if (linkedZentri_)
        AdsAdopter::zentriInterstitial->add(linkedZentri_, &ZentriAdsManager::showInterstitialAd);
    AdsAdopter::admobZentriInterstitial->add(this, &AdsManager::admobZentriInterstitial);
    AdsAdopter::zentriAdmobInterstitial->add(this, &AdsManager::zentriAdmobInterstitial);
    AdsAdopter::rewardedAdmob->add(this, &AdsManager::showAdmobRewardedVideo);
}

void AdsManager::unlink() {
    // A manager destroyed before its start has added nothing and has nothing to take out.
    if (!linked_) return;
    linked_ = false;
    // The stored pointers serve only as keys here and are not dereferenced, so the adapters may
    // already be gone. A pointer that was null at link time matches no entry, and its remove
    // changes nothing.
    AdsAdopter::banner->remove(linkedAdmob_, &AdmobAdsManager::showbanner);
    AdsAdopter::hideBanner->remove(linkedAdmob_, &AdmobAdsManager::hideBanner);
    AdsAdopter::hideRectBanner->remove(linkedAdmob_, &AdmobAdsManager::hideRectBanner);
    AdsAdopter::admobInterstitial->remove(linkedInterstitial_,
                                          &AdmobInterstitial::showInterstitialAd);
    AdsAdopter::zentriInterstitial->remove(linkedZentri_, &ZentriAdsManager::showInterstitialAd);
    AdsAdopter::admobZentriInterstitial->remove(this, &AdsManager::admobZentriInterstitial);
    AdsAdopter::zentriAdmobInterstitial->remove(this, &AdsManager::zentriAdmobInterstitial);
    AdsAdopter::rewardedAdmob->remove(this, &AdsManager::showAdmobRewardedVideo);
}

// Shows the Admob ad at once, without the loading cover.
void AdsManager::admobZentriInterstitial() {
    if (AdmobInterstitial* i = interstitial()) i->showInsterstitialAndAck();
}

void AdsManager::zentriAdmobInterstitial() {
    ZentriAdsManager* zentri = zentriAdsManager.get();
    // A true answer from Zentri ends the attempt. With no Zentri manager, or a false answer, the
    // covered Admob show runs instead.
    if (zentri && zentri->showInterstitial()) return;
    if (AdmobInterstitial* i = interstitial()) i->showInterstitialAd();
}

void AdsManager::showAdmobRewardedVideo() {
    AdmobAdsManager* admob = admobAdsManager.get();
    if (AdmobRewardedVideo* r = admob ? admob->admobRewardedVideo.get() : nullptr)
        r->ShowRewardedAd();
}

// The answer from the adapter is dropped, so a caller can't tell here whether an ad was shown.
void AdsManager::showAvailableRewardedVideo() {
    AdmobAdsManager* admob = admobAdsManager.get();
    if (AdmobRewardedVideo* r = admob ? admob->admobRewardedVideo.get() : nullptr)
        r->ShowRewardedAdAndAck();
}

void AdsManager::showZentriRewardedVideo() {
    if (ZentriAdsManager* zentri = zentriAdsManager.get()) zentri->ShowRewardedVideoAd();
}

// Goes straight to the two adapters, not through the facade's slots. Either banner may be missing
// without holding back the other.
void AdsManager::showBothBanners() {
    AdmobAdsManager* admob = admobAdsManager.get();
    if (!admob) return;
    if (AdmobBanner* b = admob->admobBanner.get()) b->ShowAd();
    if (AdmobBanner* b = admob->admobRectBanner.get()) b->ShowAd();
}

void AdsManager::pauseAds() {
    showBothBanners();
    zentriAdmobInterstitial();
}

void AdsManager::completeAds() {
    pauseAds();
}

// Differs from pauseAds in the interstitial: this one appears without the cover and its delay.
void AdsManager::failAds() {
    showBothBanners();
    admobZentriInterstitial();
}

void AdsManager::objectiveAds() {
    showBothBanners();
}

void AdsManager::showAppOpenAdd() {
    AdmobAdsManager* admob = admobAdsManager.get();
    if (admob) admob->showAppOpenAd();
}

// The counter and its label only keep a tally: the second reward sets coinsTest to 2 and the
// label, if there is one, to "2". The reward itself is the facade call at the end.
void AdsManager::grantReward() {
    ++coinsTest;
    if (eng::Text* text = coins.get()) text->text = std::to_string(coinsTest);
    eng::log::debug("Rewarded Ad CoinsTest: " + std::to_string(coinsTest));
    eng::log::debug("AdsManager grantReward()");
    AdsAdopter::grantReward();
}

} // namespace game
