/*
 * Runs the load, show and reward cycle that the concrete rewarded placements inherit. start()
 * settles the unit id, load() sends the request, and onLoaded() stores the ad and hooks its
 * events, two of which lead back to load(). The slot behind held() is the shared state: load()
 * empties it and only a successful answer fills it.
 */
#include "game/ads/RewardedAdapter.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OnMainThread.h"

namespace game {

// Whole numbers print without decimals, 2.5 stays "2.5". The 1e15 limit keeps "%.0f" well inside
// the 32-byte buffer; larger values use "%g".
std::string rewardAmountText(double amount) {
    char buf[32];
    if (amount == std::floor(amount) && std::fabs(amount) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", amount);
    else
        std::snprintf(buf, sizeof buf, "%g", amount);
    return buf;
}

void RewardedAdapter::start() {
    // Chosen once here, so reloads ignore later changes to testMode or _adUnitId.
    unitId_ = testMode || _adUnitId.empty() ? testUnit_ : _adUnitId;
    load();
}

void RewardedAdapter::load() {
    auto& ad = held();
    if (ad) {
        ad->destroy();
        ad.reset();
    }
    eng::log::debug(texts_.loading);
    if (eng::MobileAds* ads = eng::MobileAds::of(world()))
        ads->load(kind_, unitId_, eng::AdRequest{keyword},
                  onMainThread(*this, &RewardedAdapter::onLoaded));
}

void RewardedAdapter::onLoaded(std::shared_ptr<eng::FullScreenAd> ad,
                               std::optional<eng::AdError> error) {
    // An error counts as failure even if an ad came with it, and the slot stays empty.
    if (!ad || error) {
        eng::log::error(std::string(texts_.loadFailed) + (error ? error->message : std::string()));
        return;
    }
    eng::log::debug(std::string(texts_.loaded) + ad->responseInfo());
    held() = ad;
    eng::FullScreenAdEvents events;
    events.closed = onMainThread(*this, &RewardedAdapter::onClosed);
    events.failedToShow = onMainThread(*this, &RewardedAdapter::onOpenFailed);
    ad->setEvents(std::move(events));
}

void RewardedAdapter::onClosed() {
    eng::log::debug(texts_.closed);
    load();
}

void RewardedAdapter::onOpenFailed(eng::AdError error) {
    eng::log::error(std::string(texts_.openFailed) + error.message);
    load();
}

bool RewardedAdapter::show() {
    auto& ad = held();
    if (!ad || !ad->canShow()) return false;
    ad->show(onMainThread(*this, &RewardedAdapter::onReward));
    return true;
}

void RewardedAdapter::onReward(eng::AdReward reward) {
    // grantReward() takes no amount: the network's type and amount reach only the log.
    if (AdsManager* manager = AdsManager::Instance->get()) manager->grantReward();
    eng::log::debug(std::string(texts_.rewarded) + " Type: " + reward.type +
                    ", amount: " + rewardAmountText(reward.amount) + ".");
}

} // namespace game
