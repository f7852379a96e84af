#pragma once
// The mobile-ads interstitial. It loads as soon as it starts and again after every closed ad;
// a failed load is not retried. The covered show puts the loading cover up for two seconds of
// real time, shows the ad if one is ready, and takes the cover down a second later, so it also
// runs while the game is frozen.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/MobileAds.h"

namespace game {

class AdmobInterstitial : public eng::Behaviour {
  public:
    eng::Handle<eng::GameObject> loadingCover; // shown around the covered show
    std::shared_ptr<eng::FullScreenAd> interstitialAd;
    std::string InterstitialAdId; // empty: the test unit
    bool testMode = true;

    static constexpr float CoverBefore = 2.0f; // real seconds
    static constexpr float CoverAfter = 1.0f;

    void start() override;

    void RequestInterstitial();
    // Shows the ad now if it is ready; always answers true.
    bool showInsterstitialAndAck();
    // The covered show.
    void showInterstitialAd();

  private:
    void onLoaded(std::shared_ptr<eng::FullScreenAd> ad, std::optional<eng::AdError> error);
    void onClosed();
    void setCover(bool shown);
    eng::Coroutine coveredShow();

    std::string unitId_;
};

} // namespace game
