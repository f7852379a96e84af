#pragma once
// The video-ads network's rewarded placement: it never has an ad to show.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class ZentriRewarded : public eng::Behaviour {
  public:
    std::string _androidAdUnitId = "Android_Rewarded";

    void OnZentriAdsAdLoaded(std::string_view adUnitId);
    void OnZentriAdsShowStart(std::string_view) {}
    void OnZentriAdsShowClick(std::string_view) {}
    bool ShowRewardedVideo() { return false; }
    void showRewardedVideoAd() {}
    void LoadAd() {}
    void ShowAd() {}
};

} // namespace game
