#pragma once
// The settings store on disk: one SQLite file, settings.db, in the game's data directory, one
// row per key holding the key's type and value.
//
// Every write, and every update(), is one immediate transaction in write-ahead-log mode, so by
// the time the call returns the change is in the file and survives the process being killed
// right after. Several games may share one store: an update's reads and writes are never split
// by another game's write, so counters add up however many games run.
//
// A write never holds up a frame for more than a few milliseconds. When the file cannot take
// it just then (another game holds the lock, the disk is full), the change is kept in memory,
// in order, and made as soon as the file takes it: at the next write, at retryKeptChanges(),
// or, waiting longer, when the store closes. Reads see kept changes as made. The first time a
// change has to be kept, one warning says that progress is not being saved.
//
// Reads go to the file every time (nothing is cached), so a value written by another process
// is seen at once. A stored value that does not fit its type (an int beyond 32 bits, a float
// beyond a float's range) reads as the default, as a value of another type does.

#include "engine/store/SettingsStore.h"

#include <deque>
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
    // Returns null when the directory or the store cannot be created, opened or written (a
    // read-only settings.db included: a game that could not save would lose the player's
    // progress); then *error (when given) holds one line saying what and why, and nothing is
    // logged. A fuzzer may call it on any directory.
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

    // NaN, and a key or string that is not valid UTF-8, cannot be stored: writing one logs an
    // error and changes nothing. A change the file will never take (too big) is logged and
    // dropped; every other failed write is kept (see above).
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool update(const SettingsChange& change) override;

    std::map<std::string, SettingValue> entries() const override;

    bool savingDelayed() const override { return !kept_.empty(); }
    std::size_t keptChanges() const { return kept_.size(); }
    // Makes the kept changes the file takes now, in order; waits a few milliseconds at most.
    void retryKeptChanges();

  private:
    class Lookup;
    class File;
    class KeptView;
    struct Attempt;

    SqliteSettingsStore(sqlite3* db, std::filesystem::path path);
    bool prepareStatements(std::string* error);
    Attempt attempt(const SettingsChange& change, int waitMs);
    void retry(int waitMs);
    void keep(const SettingsChange& change, const std::string& why);
    template <class Read> auto read(Read&& read) const;

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* hasKey_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    std::unique_ptr<File> file_;
    std::deque<SettingsChange> kept_;
    bool toldNotSaving_ = false;
    mutable int waitBudgetMs_ = 0; // how long the current call may wait for another game's lock
};

} // namespace eng
