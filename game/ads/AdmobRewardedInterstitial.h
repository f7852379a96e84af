#pragma once
// The mobile-ads rewarded interstitial. Nothing in the game shows it; it loads and waits.

#include "game/ads/RewardedAdapter.h"

namespace game {

class AdmobRewardedInterstitial : public RewardedAdapter {
  public:
    std::shared_ptr<eng::FullScreenAd> rewardedInterstitialAd;

    AdmobRewardedInterstitial();

    void LoadRewardedInterstitialAd() { load(); }
    void ShowRewardedInterstitialAd() { show(); }
    bool ShowRewardedInterstitialAdAndAck() { return show(); }

  protected:
    std::shared_ptr<eng::FullScreenAd>& held() override { return rewardedInterstitialAd; }
};

} // namespace game
