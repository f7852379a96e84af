#pragma once
// The mobile-ads network's two test units, used whenever an adapter runs in test mode or has no
// unit of its own configured. The game's production units are configuration (AdsConfig.h).

namespace game::adunits {

inline constexpr const char* TestUnit = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* TestVideoUnit = "ca-app-pub-3940256099942544/5224354917";

} // namespace game::adunits
