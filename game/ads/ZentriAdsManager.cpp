/*
 * Passes interstitial calls on to the linked placement; an empty handle gives false, or does
 * nothing in the variant without a result.
 */
#include "game/ads/ZentriAdsManager.h"

#include "engine/core/Log.h"
#include "game/ads/ZentriInterstitial.h"

namespace game {

bool ZentriAdsManager::showInterstitial() {
    ZentriInterstitial* i = zentriInterstitial.get();
    return i && i->showInterstitial();
}

void ZentriAdsManager::showInterstitialAd() {
    if (ZentriInterstitial* i = zentriInterstitial.get()) i->showInterstitialAd();
}

void ZentriAdsManager::OnInitializationComplete() {
    eng::log::debug("Zentri Ads initialization complete.");
}

} // namespace game
