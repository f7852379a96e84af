#pragma once
// The mobile-ads rewarded video: the skip-level reward of a failed mission.

#include "game/ads/RewardedAdapter.h"

namespace game {

class AdmobRewardedVideo : public RewardedAdapter {
  public:
    std::shared_ptr<eng::FullScreenAd> rewardedAd;

    AdmobRewardedVideo();

    void LoadRewardedAd() { load(); }
    void ShowRewardedAd() { show(); }
    // True when an ad was shown.
    bool ShowRewardedAdAndAck() { return show(); }

  protected:
    std::shared_ptr<eng::FullScreenAd>& held() override { return rewardedAd; }
};

} // namespace game
