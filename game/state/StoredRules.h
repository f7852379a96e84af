#pragma once
// The rules every writer of the settings store keeps. Screens call these instead of writing
// keys by hand, so a counter can never go below zero, the unlock can never drop and cash can
// never go negative, whoever does the writing. Every counter change reads the stored value and
// writes it back in one update of the store, so a second game on the same store cannot slip a
// write in between: nothing here caches a copy, and no increment is lost. Sums stop at the
// 32-bit limits instead of wrapping.

#include <cstdint>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace game::stored {

// a + b, held within the 32-bit range (stored counts and the amounts added to them).
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b);

// First-run values: written only when the key is absent. True when something was written.
bool ensureInt(eng::SettingsStore& store, std::string_view key, int value);
bool ensureFloat(eng::SettingsStore& store, std::string_view key, float value);
// "sound" 0.6 and "music" 0.3, as the main menu is created.
void ensureMenuVolumes(eng::SettingsStore& store);
// "boosts" 4, as a boost controller starts.
void ensureBoosts(eng::SettingsStore& store);
// "guidedmissile" 2, as the older HUD starts.
void ensureGuidedMissiles(eng::SettingsStore& store);

// The highest level the player may start, 1 on a fresh install.
int unlockedLevel(const eng::SettingsStore& store);
// Raises "UnLockedLevel" to `level` if it is lower; never lowers it. True when written.
bool raiseUnlock(eng::SettingsStore& store, int level);

// Spends one of a counted consumable ("boosts", "Missiles", "guidedmissile") if any is left.
// True when one was spent.
bool spendOne(eng::SettingsStore& store, std::string_view counterKey);

// Adds a reward to "cash".
void addCash(eng::SettingsStore& store, int amount);
// Takes `amount` from "cash" when there is at least that much. True when taken.
bool spendCash(eng::SettingsStore& store, int amount);
// Buys a jet: with cash at least the price, marks it owned, takes the price and adds the
// boosts that come with every jet. With too little cash nothing is written. True when bought.
bool buyJet(eng::SettingsStore& store, std::string_view ownershipKey, int price);

// Stores a completion's star value, time left over the level's time allowance, replacing any
// earlier result.
void recordStar(eng::SettingsStore& store, std::string_view starKey, float remainingTime,
                float totalTime);

// True while tilt steering is the stored mode (the default on a fresh install).
bool tiltControlOn(const eng::SettingsStore& store);
// Flips the stored steering mode; returns the new mode (true = tilt).
bool toggleTiltControl(eng::SettingsStore& store);

// The throttle dial's first-run hint. True on the first run, when the marker is written;
// false once the hint has been shown before (the dial then hides it).
bool markTutorialShown(eng::SettingsStore& store);

// One press of a volume button. The bar's fill moves by `VolumeStep` and stays within 0..1;
// "sound" stores the fill, "music" a third of it. Returns the bar's new fill.
inline constexpr float VolumeStep = 0.071f;
enum class VolumeBar { Sound, Music };
enum class VolumeDirection { Up, Down };
float stepVolume(eng::SettingsStore& store, VolumeBar bar, VolumeDirection direction, float fill);

} // namespace game::stored
