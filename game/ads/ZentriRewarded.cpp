/*
 * Logs a loaded report and keeps no state from it.
 */
#include "game/ads/ZentriRewarded.h"

#include "engine/core/Log.h"

namespace game {

void ZentriRewarded::OnZentriAdsAdLoaded(std::string_view) {
    eng::log::debug("Zentri Rewarded Ad Loaded");
}

} // namespace game
