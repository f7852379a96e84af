#pragma once
// The ads manager's object, made once in the first scene and kept across scene loads: the
// manager, both networks' adapters under it, the interstitial's loading cover, and the screen
// that shows the test-ads service's creatives and banners.
//
// The game's own ad units are configuration, read from the settings store when the object is
// made; each is empty unless set, and an empty unit (or test mode) runs the network's test unit:
//   "AdsTestMode" (int, 1 = test units everywhere), "AdUnitBanner", "AdUnitRectBanner",
//   "AdUnitInterstitial", "AdUnitRewarded", "AdUnitRewardedInterstitial", "AdUnitAppOpen",
//   "ZentriGameId".

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

eng::GameObject& buildAdsManager(eng::World& world);

} // namespace content
