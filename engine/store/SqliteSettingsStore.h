#pragma once
// The settings store on disk: one SQLite file, settings.db, in the game's data directory, one
// row per key holding the key's type and value.
//
// Every write is its own transaction in write-ahead-log mode, so by the time a set call returns
// the change is in the file and survives the process being killed right after. Several game
// processes may share one store: a writer waits for the other's lock rather than failing.
// Reads go to the file every time (nothing is cached), so a value written by another process
// is seen at once.

#include "engine/store/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteSettingsStore final : public SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.db";

    // Opens dataDir/settings.db, creating the directory and the file when they are missing.
    // A file that is not a valid store (not a database, another layout, corrupt pages) is moved
    // aside to settings.db.damaged-<UTC time>, together with its -wal and -shm files, with one
    // warning in the log, and a fresh store takes its place.
    // Returns null when the directory or the store cannot be created, opened or written; then
    // *error (when given) holds one line saying what and why, and nothing is logged.
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& dataDir,
                                                     std::string* error = nullptr);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    const std::filesystem::path& path() const { return path_; }

    bool hasKey(std::string_view key) const override;
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override;
    float getFloat(std::string_view key, float def = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view def = {}) const override;

    // A write that fails (disk full, the file gone bad) logs an error and changes nothing.
    // NaN cannot be stored; writing it logs an error.
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    std::map<std::string, SettingValue> entries() const override;

  private:
    class Lookup;

    SqliteSettingsStore(sqlite3* db, std::filesystem::path path);
    bool prepareStatements(std::string* error);
    void writeBound(std::string_view key, const char* type);

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* hasKey_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
};

} // namespace eng
