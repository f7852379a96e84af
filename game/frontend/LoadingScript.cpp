/*
 * Fills a progress bar by frame time and starts loading the main menu when it is full, while two
 * delayed calls log the start event after 1 s and ask for an interstitial after 9 s.
 */
#include "game/frontend/LoadingScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/state/Scenes.h"

namespace game {

void LoadingScript::onEnable() {
    ZR_INVOKE(logGameStartedEvent, 1.0f);
    ZR_INVOKE(ShowAds, 9.0f);
}

void LoadingScript::logGameStartedEvent() {
    AdsAdopter::logEvent(events::GameStarted);
    eng::log::debug("game_started event logged");
}

void LoadingScript::ShowAds() { AdsAdopter::showAdmobInterstitial(); }

void LoadingScript::update() {
    eng::Slider* bar = progressBar.get();
    if (!bar) return;
    bar->setValue(bar->value() + time().deltaTime * FillRate);
    // The bar stays full on later frames, so check keeps the load from starting twice.
    if (bar->value() >= 1.0f && !check) {
        menuLoad = world().loadSceneAsync(scenes::MainMenu);
        check = true;
    }
}

} // namespace game
