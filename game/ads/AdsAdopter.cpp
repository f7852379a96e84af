/*
 * Turns static calls into runs of the matching slot. The slot operations share the run helper,
 * which logs and returns when the slot is empty and otherwise invokes its entries; the placement
 * calls reuse those operations. The reward travels the other way, from the ads back into the
 * running level.
 */
#include "game/ads/AdsAdopter.h"

#include <string>

#include "engine/core/Log.h"
#include "game/state/MissionHud.h"

namespace game {

namespace {
// `label` names the slot in the log: "<label> delegate is null" / "<label> delegate Invoked".
template <class Slot, class... Args>
void run(const eng::ClassStatic<Slot>& slot, std::string_view label, Args... args) {
    // Only a slot without entries counts as empty. Entries whose targets were destroyed but not
    // removed still count, so such a slot logs "Invoked" although their calls are skipped.
    if (slot->empty()) {
        eng::log::debug(std::string(label) + " delegate is null");
        return;
    }
    slot->invoke(args...);
    eng::log::debug(std::string(label) + " delegate Invoked");
}
} // namespace

void AdsAdopter::showBanner() {
    run(banner, "banner");
}
void AdsAdopter::showRectBanner() {
    run(rectBanner, "rectBanner");
}
void AdsAdopter::hideBannerMethod() {
    run(hideBanner, "hide banner");
}
void AdsAdopter::hideRectBannerMethod() {
    run(hideRectBanner, "hide RectBanner");
}
void AdsAdopter::showAdmobInterstitial() {
    run(admobInterstitial, "admobInterstitial");
}
void AdsAdopter::showZentriInterstitial() {
    run(zentriInterstitial, "zentriInterstitial");
}
void AdsAdopter::showAdmobZentriInterstitial() {
    run(admobZentriInterstitial, "admobZentriInterstitial");
}
void AdsAdopter::showZentriAdmobInterstitial() {
    run(zentriAdmobInterstitial, "zentriAdmobInterstitial");
}
void AdsAdopter::showRewardedAdmob() {
    run(rewardedAdmob, "rewardedAdmob");
}
void AdsAdopter::showRewardedZentri() {
    run(rewardedZentri, "rewardedZentri");
}
void AdsAdopter::showRewardedAdmobZentri() {
    run(rewardedAdmobZentri, "rewardedAdmobZentri");
}
void AdsAdopter::showRewardedZentriAdmob() {
    run(rewardedZentriAdmob, "rewardedZentriAdmob");
}
void AdsAdopter::loadFbInterstitial() {
    run(fbInterstitialReq, "fbInterstitialReq");
}
void AdsAdopter::showFbInterstitial() {
    run(fbInterstitial, "fbInterstitial");
}
// The entries receive a view, not a copy, so a receiver that keeps the text beyond the call must
// copy it.
void AdsAdopter::logEvent(std::string_view msg) {
    run(firebaseDelegate, "firebaseDelegate", msg);
}

void AdsAdopter::showSplashAd() {
    showAdmobInterstitial();
}
void AdsAdopter::showFailedAds() {
    showBanner();
}
void AdsAdopter::showCompletedAds() {
    showBanner();
}
void AdsAdopter::showPausedAds() {}

void AdsAdopter::grantReward() {
    eng::log::debug("AdsAdopter grantReward()");
    // The handle reads empty before any level has run and once that level's HUD is gone.
    if (MissionHud* hud = MissionHud::Instance->get()) {
        // The unlock comes first because next leaves for the level it opens. Without a HUD the
        // reward ends at the log line above and nothing is unlocked.
        hud->unlockNextLevel();
        hud->next();
    }
}

} // namespace game
