#pragma once
// The persistent key-value settings store: case-sensitive string keys, each holding one
// 32-bit int, 32-bit float or string. A read of a missing key, or of a key stored with
// another type, returns the read's default. There is no delete and no flush: a write is
// durable when the call returns, or, when the store cannot be written just then, kept and
// made as soon as it can (savingDelayed() tells).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using SettingValue = std::variant<std::int32_t, float, std::string>;

class SettingsStore;
// A read-modify-write of the store: reads and writes go to the store it is given, and it
// returns what the caller should be told (true for "done"). It may run more than once (when
// kept for later it runs again), so it must not change anything outside that store.
using SettingsChange = std::function<bool(SettingsStore&)>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Runs change as one step: no other game sharing the store writes between its reads and
    // its writes. Returns what change returned.
    virtual bool update(const SettingsChange& change) = 0;
    // True while some write is kept for later because the store cannot be written now.
    virtual bool savingDelayed() const { return false; }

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
    bool update(const SettingsChange& change) override { return change(*this); }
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
