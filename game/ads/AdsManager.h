#pragma once
// The one ads manager of the game: created in the first scene, kept across every scene load.
// At start it links the ad facade's slots to the two networks' adapters and to its own network
// order for interstitials; when destroyed it takes out exactly what it put in. It also routes
// the only reward, skipping the current mission, back into the running level.
//
// A second manager (the first scene loaded again) removes itself, with the adapters under it,
// before it links or loads anything.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class AdmobAdsManager;
class AdmobInterstitial;
class ZentriAdsManager;

class AdsManager : public eng::Behaviour {
  public:
    static inline eng::ClassStatic<eng::Handle<AdsManager>> Instance{};

    eng::Handle<ZentriAdsManager> zentriAdsManager;
    eng::Handle<AdmobAdsManager> admobAdsManager;
    bool testMode = true;
    int coinsTest = 0; // rewards granted since launch
    eng::Handle<eng::Text> coins;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void admobZentriInterstitial();
    void zentriAdmobInterstitial();
    void showAdmobRewardedVideo();
    void showAvailableRewardedVideo();
    void showZentriRewardedVideo();
    void pauseAds();
    void completeAds();
    void failAds();
    void objectiveAds();
    void showAppOpenAdd();
    void showFbInterstitialOrAdmobInterstitial() {}
    void grantReward();

  private:
    AdmobInterstitial* interstitial() const;
    void showBothBanners();
    void link();
    void unlink();

    // What link() put into the slots, kept to take the same entries out again.
    bool linked_ = false;
    AdmobAdsManager* linkedAdmob_ = nullptr;
    AdmobInterstitial* linkedInterstitial_ = nullptr;
    ZentriAdsManager* linkedZentri_ = nullptr;
};

} // namespace game
