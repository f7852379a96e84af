/*
 * Gives the ad enums readable names, finds the World's ads service and checks the form of an ad
 * unit id without asking any service.
 */
#include "engine/platform/MobileAds.h"

#include <cctype>

#include "engine/core/World.h"

namespace eng {

const char* appStateName(AppState state) {
    return state == AppState::Background ? "Background" : "Foreground";
}

const char* adKindName(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded interstitial";
    case AdKind::AppOpen: return "app open";
    }
    return "?";
}

MobileAds* MobileAds::of(World& world) {
    return world.subsystem<MobileAds>();
}

bool isAdUnitId(const std::string& unitId) {
    constexpr std::string_view prefix = "ca-app-pub-";
    // The length must be 11 + 16 + 1 + 10 = 38. Testing it first keeps each index below in range
    // and puts the slash at index 27.
    if (unitId.size() != prefix.size() + 16 + 1 + 10 || !unitId.starts_with(prefix)) return false;
    for (std::size_t i = prefix.size(); i < unitId.size(); ++i) {
        const bool slash = i == prefix.size() + 16;
        // isdigit is undefined for a negative char, hence the cast.
        if (slash ? unitId[i] != '/' : !std::isdigit(static_cast<unsigned char>(unitId[i])))
            return false;
    }
    return true;
}

} // namespace eng
