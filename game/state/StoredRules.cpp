/*
 * Applies the rules for progress, money, counters and settings kept in the store. Changes that
 * depend on the stored value read, check and write inside one update call, so the decision and the
 * write stay together. recordStar and stepVolume write without looking at what is stored.
 */
#include "game/state/StoredRules.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/state/Keys.h"

namespace game::stored {

std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
    // Widening to 64 bits and clamping b first keeps the sum itself from overflowing. Adding 1000
    // to 2147483000 stops at 2147483647.
    const std::int64_t sum =
        static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool ensureInt(eng::SettingsStore& store, std::string_view key, int value) {
    return store.update([key = std::string(key), value](eng::SettingsStore& s) {
        // Presence counts, not the value: boosts spent down to 0 are not topped up to 4 again.
        if (s.hasKey(key)) return false;
        s.setInt(key, value);
        return true;
    });
}

bool ensureFloat(eng::SettingsStore& store, std::string_view key, float value) {
    return store.update([key = std::string(key), value](eng::SettingsStore& s) {
        if (s.hasKey(key)) return false;
        s.setFloat(key, value);
        return true;
    });
}

void ensureMenuVolumes(eng::SettingsStore& store) {
    ensureFloat(store, keys::Sound, keys::FirstSound);
    // Music is stored as a third of its bar's fill, so 0.3 stands for a bar at 0.9.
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
    return store.update([level](eng::SettingsStore& s) {
        // Keeps progress from going down: completing a level that unlocks 3 with 5 stored changes
        // nothing.
        if (unlockedLevel(s) >= level) return false;
        s.setInt(keys::UnLockedLevel, level);
        return true;
    });
}

bool spendOne(eng::SettingsStore& store, std::string_view counterKey) {
    return store.update([key = std::string(counterKey)](eng::SettingsStore& s) {
        const int held = s.getInt(key);
        if (held <= 0) return false;
        s.setInt(key, held - 1);
        return true;
    });
}

void addCash(eng::SettingsStore& store, int amount) {
    store.update([amount](eng::SettingsStore& s) {
        s.setInt(keys::Cash, saturatingAdd(s.getInt(keys::Cash, 0), amount));
        return true;
    });
}

bool spendCash(eng::SettingsStore& store, int amount) {
    return store.update([amount](eng::SettingsStore& s) {
        const int cash = s.getInt(keys::Cash, 0);
        // A negative amount would add money, so it is refused. Past this check 0 <= amount <= cash
        // holds, and the subtraction can neither overflow nor go below zero.
        if (amount < 0 || cash < amount) return false;
        s.setInt(keys::Cash, cash - amount);
        return true;
    });
}

bool buyJet(eng::SettingsStore& store, std::string_view ownershipKey, int price) {
    return store.update([key = std::string(ownershipKey), price](eng::SettingsStore& s) {
        const int cash = s.getInt(keys::Cash, 0);
        // Has to come before the writes: a price of 5000 with 4999 in cash leaves jet, cash and
        // boosts as they were.
        if (price < 0 || cash < price) return false;
        // One transaction, so the jet, the money and the boosts change together or not at all.
        s.setInt(key, 1);
        s.setInt(keys::Cash, cash - price);
        s.setInt(keys::Boosts, saturatingAdd(s.getInt(keys::Boosts), keys::BoostsPerJetBought));
        return true;
    });
}

void recordStar(eng::SettingsStore& store, std::string_view starKey, float remainingTime,
                float totalTime) {
    // A level without a time allowance would store 0/0; keep the save readable instead.
    const float star = totalTime > 0 ? remainingTime / totalTime : 0.0f;
    // 30 seconds left of 120 store 0.25. The latest run replaces the earlier value, even a higher
    // one.
    store.setFloat(starKey, star);
}

bool tiltControlOn(const eng::SettingsStore& store) {
    // A missing key means tilt, and any number other than 1 means joystick.
    return store.getInt(keys::TiltControlOn, 1) == 1;
}

bool toggleTiltControl(eng::SettingsStore& store) {
    return store.update([](eng::SettingsStore& s) {
        const bool tilt = !tiltControlOn(s);
        s.setInt(keys::TiltControlOn, tilt ? 1 : 0);
        return tilt;
    });
}

bool markTutorialShown(eng::SettingsStore& store) {
    return store.update([](eng::SettingsStore& s) {
        const int shown = s.getInt(keys::TutorialShown, 0);
        if (shown > 0) return false;
        s.setInt(keys::TutorialShown, saturatingAdd(shown, 1));
        return true;
    });
}

// The fill is the bar's position from 0 to 1, not the stored volume. A step past an end is
// clamped, and a full music bar stores 1/3 while 1 is returned.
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
