/*
 * Starts three independent timers at once; the scene load does not wait for the banner or the ad
 * to finish.
 */
#include "game/frontend/SplashLoading.h"

#include "engine/core/World.h"
#include "game/ads/AdsAdopter.h"

namespace game {

void SplashLoading::start() {
    ZR_INVOKE(showBanner, 1.0f);
    ZR_INVOKE(splashAd, 7.0f);
    ZR_INVOKE(loadNextScene, 9.0f);
}

void SplashLoading::showBanner() { AdsAdopter::showBanner(); }

void SplashLoading::splashAd() { AdsAdopter::showSplashAd(); }

void SplashLoading::loadNextScene() { world().loadScene(1); }

} // namespace game
