#pragma once
// The one door through which every scene asks for ads and reports analytics events. It knows no
// ad network: each operation runs whatever the ads manager has put into its slot, and an empty
// slot only leaves a line in the debug log. The slots keep their contents across scene loads;
// a fresh World starts with all of them empty.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "game/ads/MulticastSlot.h"

namespace game {

class AdsAdopter : public eng::Behaviour {
  public:
    using AdsDelegate = MulticastSlot<>;
    using FirebaseDelegate = MulticastSlot<std::string_view>; // the event's text, `msg`

    static inline eng::ClassStatic<FirebaseDelegate> firebaseDelegate{};
    static inline eng::ClassStatic<AdsDelegate> banner{};
    static inline eng::ClassStatic<AdsDelegate> rectBanner{};
    static inline eng::ClassStatic<AdsDelegate> hideBanner{};
    static inline eng::ClassStatic<AdsDelegate> hideRectBanner{};
    static inline eng::ClassStatic<AdsDelegate> admobInterstitial{};
    static inline eng::ClassStatic<AdsDelegate> zentriInterstitial{};
    static inline eng::ClassStatic<AdsDelegate> admobZentriInterstitial{};
    static inline eng::ClassStatic<AdsDelegate> zentriAdmobInterstitial{};
    static inline eng::ClassStatic<AdsDelegate> rewardedAdmob{};
    static inline eng::ClassStatic<AdsDelegate> rewardedZentri{};
    static inline eng::ClassStatic<AdsDelegate> rewardedAdmobZentri{};
    static inline eng::ClassStatic<AdsDelegate> rewardedZentriAdmob{};
    static inline eng::ClassStatic<AdsDelegate> fbInterstitialReq{};
    static inline eng::ClassStatic<AdsDelegate> fbInterstitial{};

    static void showBanner();
    static void showRectBanner();
    static void hideBannerMethod();
    static void hideRectBannerMethod();
    static void showAdmobInterstitial();
    static void showZentriInterstitial();
    static void showAdmobZentriInterstitial();
    static void showZentriAdmobInterstitial();
    static void showRewardedAdmob();
    static void showRewardedZentri();
    static void showRewardedAdmobZentri();
    static void showRewardedZentriAdmob();
    static void loadFbInterstitial();
    static void showFbInterstitial();
    static void logEvent(std::string_view msg);

    // Placements that borrow another slot's ad.
    static void showSplashAd();
    static void showFailedAds();
    static void showCompletedAds();
    static void showPausedAds();

    // The last hop of the skip-level reward: unlocks the next level and leaves for it through
    // the running mission HUD, if a level is running.
    static void grantReward();
};

} // namespace game
