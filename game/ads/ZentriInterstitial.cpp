/*
 * Shows nothing until a loaded report names exactly this placement's unit id; showing leaves
 * isReady set, so later calls succeed too.
 */
#include "game/ads/ZentriInterstitial.h"

#include "engine/core/Log.h"

namespace game {

bool ZentriInterstitial::showInterstitial() {
    if (!isReady) return false;
    eng::log::debug("Showing Ad: " + _androidAdUnitId);
    return true;
}

void ZentriInterstitial::showInterstitialAd() {
    showInterstitial();
}

void ZentriInterstitial::OnZentriAdsAdLoaded(std::string_view adUnitId) {
    if (adUnitId == _androidAdUnitId) isReady = true;
}

} // namespace game
