#pragma once
// The persistent key-value settings store: case-sensitive string keys, each holding one
// 32-bit int, 32-bit float or string. A read of a missing key, or of a key stored with
// another type, returns the read's default. There is no delete and no flush: a write is
// durable when the call returns.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using SettingValue = std::variant<std::int32_t, float, std::string>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual std::int32_t getInt(std::string_view key, std::int32_t def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = {}) const = 0;

    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // Every key with its value, sorted by key (for reports and tests).
    virtual std::map<std::string, SettingValue> entries() const = 0;
};

// A store that lives in memory only: tests and headless runs without a data directory.
class MemorySettingsStore : public SettingsStore {
public:
    bool hasKey(std::string_view key) const override;
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override;
    float getFloat(std::string_view key, float def = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view def = {}) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    std::map<std::string, SettingValue> entries() const override;

private:
    template <class T> const T* find(std::string_view key) const;
    std::map<std::string, SettingValue, std::less<>> values_;
};

} // namespace eng
