#pragma once
// The root of the mobile-ads adapter: starts the network and forwards the show and hide
// requests of the ads manager to the banner, interstitial, rewarded and app-open adapters.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class AdmobAppOpenAd;
class AdmobBanner;
class AdmobInterstitial;
class AdmobRewardedVideo;

class AdmobAdsManager : public eng::Behaviour {
  public:
    eng::Handle<AdmobAppOpenAd> admobAppOpenAd;
    eng::Handle<AdmobBanner> admobBanner;
    eng::Handle<AdmobBanner> admobRectBanner;
    eng::Handle<AdmobInterstitial> admobInterstitial;
    eng::Handle<AdmobRewardedVideo> admobRewardedVideo;
    bool testMode = true;

    void awake() override;
    void start() override;

    void showbanner();
    void hideBanner();
    void showRectBanner();
    void hideRectBanner();
    bool showInterstitial();
    void showRewardedVideo();
    void showAppOpenAd();

  private:
    void onInitialised();
};

} // namespace game
