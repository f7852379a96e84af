#pragma once
// The root of the video-ads adapter. It calls no service: its placements answer from their
// readiness, which nothing ever sets.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class ZentriInterstitial;
class ZentriRewarded;

class ZentriAdsManager : public eng::Behaviour {
  public:
    eng::Handle<ZentriInterstitial> zentriInterstitial;
    eng::Handle<ZentriRewarded> zentrirewarded;
    std::string gameId; // the network's id of this game (configuration; empty when unset)

    bool showInterstitial();
    void showInterstitialAd();
    bool ShowRewardedVideo() { return false; }
    void ShowRewardedVideoAd() {}
    void OnInitializationComplete();
};

} // namespace game
