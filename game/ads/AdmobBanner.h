#pragma once
// One banner of the mobile-ads network (the game has two: the top banner and the rectangle
// banner). Two seconds after start it creates its view, loads it and hides it at once; the
// banner becomes visible only on ShowAd. A failed load is not retried.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/MobileAds.h"

namespace game {

class AdmobBanner : public eng::Behaviour {
  public:
    std::shared_ptr<eng::BannerView> _bannerView;
    std::string bannerAdId; // empty: the test unit
    bool testMode = true;
    // Where the view sits and how big it is.
    eng::AdSize adSize = eng::AdSize::banner();
    eng::AdPosition adPosition = eng::AdPosition::Top;

    static constexpr float RequestDelay = 2.0f;

    void start() override;
    void onDestroy() override;

    void requestBanner();
    void CreateBannerView();
    void DestroyAd();
    void ShowAd();
    void HideAd();
};

} // namespace game
