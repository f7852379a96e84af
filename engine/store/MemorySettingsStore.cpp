/*
 * Holds the settings in an ordered map; the typed getters share find(), whose null stands for both
 * a missing key and a value of another type.
 */
#include "engine/store/SettingsStore.h"

namespace eng {

template <class T> const T* MemorySettingsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // Nothing is converted: an int 3 read through getFloat gives the default. The pointer aims
    // into the map, so it must be used before the entry changes.
    return std::get_if<T>(&it->second);
}

// Counts a key of any type, so a getter may still return its default.
bool MemorySettingsStore::hasKey(std::string_view key) const { return values_.contains(key); }

std::int32_t MemorySettingsStore::getInt(std::string_view key, std::int32_t def) const {
    auto* v = find<std::int32_t>(key);
    return v ? *v : def;
}

float MemorySettingsStore::getFloat(std::string_view key, float def) const {
    auto* v = find<float>(key);
    return v ? *v : def;
}

std::string MemorySettingsStore::getString(std::string_view key, std::string_view def) const {
    auto* v = find<std::string>(key);
    return v ? *v : std::string(def);
}

std::map<std::string, SettingValue> MemorySettingsStore::entries() const {
    return {values_.begin(), values_.end()};
}

void MemorySettingsStore::setInt(std::string_view key, std::int32_t value) {
    // Replaces the old value together with its type.
    values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

} // namespace eng
