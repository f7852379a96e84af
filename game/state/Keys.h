#pragma once
// Every key the game keeps in the settings store. The spelling is the save format: changing a
// single character loses the player's progress, so these are the only copies of the strings.

#include <array>
#include <string_view>

namespace game::keys {

// Progress
inline constexpr std::string_view UnLockedLevel = "UnLockedLevel"; // int, 1..7
inline constexpr std::string_view Level = "level";                 // string, scene to brief next
inline constexpr std::string_view Star1 = "star1";                 // float, time left / total
inline constexpr std::string_view Star2 = "star2";
inline constexpr std::string_view Star3 = "star3";
inline constexpr std::string_view Star4 = "star4";
inline constexpr std::string_view Star5 = "star5";
inline constexpr std::string_view Star6 = "star6";
inline constexpr std::array<std::string_view, 6> Stars = {Star1, Star2, Star3, Star4, Star5, Star6};
inline constexpr std::string_view SavedLevel = "SavedLevel"; // int, read by the old map only

// Economy
inline constexpr std::string_view Cash = "cash"; // int
// Ownership (int, 1 = owned) of the jets at store positions 1 to 10; position 0 is always owned.
inline constexpr std::array<std::string_view, 10> JetOwnership = {
    "mirage", "rafale", "mig21", "mig25", "mig29", "f16", "f15", "f35", "f22", "su35"};
inline constexpr std::string_view Helinum = "helinum";             // int, jet shown in the store
inline constexpr std::string_view Boosts = "boosts";               // int, afterburner charges
inline constexpr std::string_view Missiles = "Missiles";           // int, spare missiles
inline constexpr std::string_view GuidedMissile = "guidedmissile"; // int

// Settings
inline constexpr std::string_view Sound = "sound";                 // float, 0..1
inline constexpr std::string_view Music = "music";                 // float, 0..1/3
inline constexpr std::string_view TiltControlOn = "TiltControlOn"; // int, 1 = tilt, 0 = joystick
inline constexpr std::string_view TutorialShown = "st";            // int, throttle dial hint

// Values written the first time they are needed.
inline constexpr float FirstSound = 0.6f;
inline constexpr float FirstMusic = 0.3f;
inline constexpr int FirstBoosts = 4;
inline constexpr int FirstGuidedMissiles = 2;
inline constexpr int BoostsPerJetBought = 4;

} // namespace game::keys
