#include "game/state/StoredRules.h"

#include <algorithm>

#include "game/state/Keys.h"

namespace game::stored {

bool ensureInt(eng::SettingsStore& store, std::string_view key, int value) {
    if (store.hasKey(key)) return false;
    store.setInt(key, value);
    return true;
}

bool ensureFloat(eng::SettingsStore& store, std::string_view key, float value) {
    if (store.hasKey(key)) return false;
    store.setFloat(key, value);
    return true;
}

void ensureMenuVolumes(eng::SettingsStore& store) {
    ensureFloat(store, keys::Sound, keys::FirstSound);
    ensureFloat(store, keys::Music, keys::FirstMusic);
}

void ensureBoosts(eng::SettingsStore& store) {
    ensureInt(store, keys::Boosts, keys::FirstBoosts);
}

void ensureGuidedMissiles(eng::SettingsStore& store) {
    ensureInt(store, keys::GuidedMissile, keys::FirstGuidedMissiles);
}

int unlockedLevel(const eng::SettingsStore& store) {
    return store.getInt(keys::UnLockedLevel, 1);
}

bool raiseUnlock(eng::SettingsStore& store, int level) {
    if (unlockedLevel(store) >= level) return false;
    store.setInt(keys::UnLockedLevel, level);
    return true;
}

bool spendOne(eng::SettingsStore& store, std::string_view counterKey) {
    const int held = store.getInt(counterKey);
    if (held <= 0) return false;
    store.setInt(counterKey, held - 1);
    return true;
}

void addCash(eng::SettingsStore& store, int amount) {
    store.setInt(keys::Cash, store.getInt(keys::Cash, 0) + amount);
}

bool buyJet(eng::SettingsStore& store, std::string_view ownershipKey, int price) {
    if (store.getInt(keys::Cash, 0) < price) return false;
    // Ownership first: if the game dies between the two writes the player keeps the jet and
    // the money, never loses both.
    store.setInt(ownershipKey, 1);
    store.setInt(keys::Cash, store.getInt(keys::Cash, 0) - price);
    store.setInt(keys::Boosts, store.getInt(keys::Boosts) + keys::BoostsPerJetBought);
    return true;
}

void recordStar(eng::SettingsStore& store, std::string_view starKey, float remainingTime,
                float totalTime) {
    // A level without a time allowance would store 0/0; keep the save readable instead.
    const float star = totalTime > 0 ? remainingTime / totalTime : 0.0f;
    store.setFloat(starKey, star);
}

bool tiltControlOn(const eng::SettingsStore& store) {
    return store.getInt(keys::TiltControlOn, 1) == 1;
}

bool toggleTiltControl(eng::SettingsStore& store) {
    const bool tilt = !tiltControlOn(store);
    store.setInt(keys::TiltControlOn, tilt ? 1 : 0);
    return tilt;
}

bool markTutorialShown(eng::SettingsStore& store) {
    const int shown = store.getInt(keys::TutorialShown, 0);
    if (shown > 0) return false;
    store.setInt(keys::TutorialShown, shown + 1);
    return true;
}

float stepVolume(eng::SettingsStore& store, VolumeBar bar, VolumeDirection direction, float fill) {
    if (direction == VolumeDirection::Up && fill <= 1.0f) fill += VolumeStep;
    if (direction == VolumeDirection::Down && fill >= 0.0f) fill -= VolumeStep;
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Stored on every press, also when the bar is already at its end.
    if (bar == VolumeBar::Sound)
        store.setFloat(keys::Sound, fill);
    else
        store.setFloat(keys::Music, fill / 3.0f);
    return fill;
}

} // namespace game::stored
