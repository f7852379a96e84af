/*
 * Sets up the shared rewarded adapter for the rewarded video: the constructor only hands the base
 * class the ad kind, the video test unit and the texts it logs.
 */
#include "game/ads/AdmobRewardedVideo.h"

#include "game/ads/AdUnits.h"

namespace game {

AdmobRewardedVideo::AdmobRewardedVideo()
    : RewardedAdapter(eng::AdKind::Rewarded, adunits::TestVideoUnit,
                      Texts{"Loading the rewarded ad.",
                            "Rewarded ad failed to load an ad with error : ",
                            "Rewarded ad loaded with response : ",
                            "Rewarded Ad full screen content closed.",
                            "Rewarded ad failed to open full screen content with error : ",
                            "Rewarded ad rewarded the user."}) {}

} // namespace game
