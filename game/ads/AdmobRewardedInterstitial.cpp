/*
 * Sets up the shared rewarded adapter for the rewarded interstitial: the constructor hands the
 * base class the ad kind, the test unit and the log texts, and adds no behaviour of its own.
 */
#include "game/ads/AdmobRewardedInterstitial.h"

#include "game/ads/AdUnits.h"

namespace game {

AdmobRewardedInterstitial::AdmobRewardedInterstitial()
    : RewardedAdapter(
          eng::AdKind::RewardedInterstitial, adunits::TestUnit,
          Texts{"Loading the rewarded interstitial ad.",
                "rewarded interstitial ad failed to load an ad with error : ",
                "Rewarded interstitial ad loaded with response : ",
                "Rewarded interstitial ad full screen content closed.",
                "Rewarded interstitial ad failed to open full screen content with error : ",
                "Rewarded interstitial ad rewarded the user."}) {}

} // namespace game
