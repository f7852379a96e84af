#pragma once
// The video-ads network's interstitial placement. No request ever leaves the game, so nothing
// reports it loaded: it stays not ready and every interstitial falls back to the mobile-ads
// network.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class ZentriInterstitial : public eng::Behaviour {
  public:
    std::string _androidAdUnitId = "Android_Interstitial";
    bool isReady = false;

    // True (with its log line) when the placement has an ad.
    bool showInterstitial();
    void showInterstitialAd();
    void OnZentriAdsAdLoaded(std::string_view adUnitId);
    void LoadAd() {}
    void ShowAd() {}
};

} // namespace game
