/*
 * Shows the rectangle banner at start and waits for canopyDown. That starts one timed coroutine
 * ending in Load, and update fills the bar from the handle Load stored. chk lets the sequence
 * start once and chk1 does the same for the load.
 */
#include "game/mission/Mission2.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsAdopter.h"
#include "game/frontend/UiSounds.h"
#include "game/mission/BriefingLoads.h"
#include "game/state/Keys.h"

namespace game {

void Mission2::awake() { chk1 = false; }

void Mission2::start() {
    AdsAdopter::hideBannerMethod();
    AdsAdopter::showRectBanner();
}

void Mission2::canopyDown() {
    if (chk) return;
    playClick(world(), ButtonClick);
    playClick(world(), CanopyDownSound);
    if (Canopy) Canopy->setInteger("CockpitDown", 1);
    ZR_START_COROUTINE(StartLoadingGamePlay());
    chk = true;
}

eng::Coroutine Mission2::StartLoadingGamePlay() {
    co_await eng::waitSeconds(PanelDelay);
    if (loadingCanvas) loadingCanvas->setActive(true);
    co_await eng::waitSeconds(AdDelay);
    AdsAdopter::showAdmobInterstitial();
    co_await eng::waitSeconds(LoadDelay);
    // The waits add up to 6.5 seconds from canopyDown (2.5 + 1 + 3), and the banner is hidden
    // before the load is asked for.
    AdsAdopter::hideRectBannerMethod();
    Load();
}

void Mission2::Load() {
    if (chk1) return;
    asyncvar = loadStoredLevel(world());
    chk1 = true;
}

void Mission2::update() {
    if (asyncvar && bar) bar->setFillAmount(2.0f * asyncvar->progress);
}

void Mission2::LoadLevel(std::string_view name) { briefLevel(world(), ButtonClick, name); }

} // namespace game
