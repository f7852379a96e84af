#include "engine/store/SqliteSettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/Utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// `value` has no declared type so SQLite keeps each value exactly as bound: a typed column
// would, for one, turn -0.0 into the integer 0.
constexpr const char* kTableDefinition =
    "settings (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value NOT NULL) WITHOUT ROWID";

// While the store is opened a second game starting at the same moment waits this long for the
// other's lock; a write takes microseconds and a checkpoint milliseconds, so running out means
// something is really stuck.
constexpr int kBusyTimeoutMs = 5000;
// Once the game runs, a write waits only a few milliseconds for another game's lock (a frame
// lasts 16), then is kept for later; a read, which in write-ahead-log mode almost never waits,
// a little longer; closing, which has no frame to hold up, long enough to outlast any write.
constexpr int kWriteWaitMs = 3;
constexpr int kReadWaitMs = 20;
constexpr int kClosingWaitMs = 2000;

// Companion files SQLite keeps beside the database in write-ahead-log mode.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

std::string quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}
std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// An empty string_view may carry a null pointer, which SQLite would bind as NULL, not "".
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

// SQLite's messages may run over several lines (an integrity report does); a log line is one.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

std::string columnString(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

using Rows = std::vector<std::vector<std::string>>;

int query(sqlite3* db, const std::string& sql, Rows& rows) {
    auto collect = [](void* out, int columns, char** values, char**) -> int {
        auto& row = static_cast<Rows*>(out)->emplace_back();
        for (int i = 0; i < columns; ++i)
            row.emplace_back(values[i] ? values[i] : "");
        return 0;
    };
    return sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr);
}

// --- Opening and checking the file ---------------------------------------------------------

enum class Verdict { Ok, Damaged, Failed };

struct Opened {
    Verdict verdict;
    sqlite3* db = nullptr; // set only when Ok
    std::string reason;    // why not, otherwise
};

// SQLite's codes for a file that is not, or no longer, a database. Every other failure is about
// reaching the file (permissions, disk, locks), and setting the file aside would not help.
bool meansDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite takes a file of a byte or so of anything for an empty database and writes over it, so
// a non-empty file has to start with SQLite's header to be opened at all. An empty file is an
// empty database: SQLite creates the file empty and fills it as the store is set up, so a
// second game starting at that moment, or after the first was killed, finds it empty.
std::optional<std::string> foreignHeader(const fs::path& file) {
    static constexpr char kHeader[] = "SQLite format 3"; // 16 bytes with its terminating zero
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt; // missing: created below; unreadable: SQLite will say why
    std::array<char, sizeof kHeader> head{};
    in.read(head.data(), head.size());
    auto got = in.gcount();
    if (got == 0) return std::nullopt;
    if (got < static_cast<std::streamsize>(head.size()) ||
        std::memcmp(head.data(), kHeader, head.size()) != 0)
        return "it is not a database";
    return std::nullopt;
}

// Why the schema is not a settings store's, or empty when it is one (or holds nothing yet).
std::string schemaProblem(const Rows& schema) {
    if (schema.empty()) return {};
    const std::vector<std::string> ours = {"table", "settings",
                                           std::string("CREATE TABLE ") + kTableDefinition};
    if (schema.size() == 1 && schema[0] == ours) return {};
    return "its tables are not those of a settings store";
}

std::string integrityProblem(const Rows& check) {
    if (check.size() == 1 && check[0] == std::vector<std::string>{"ok"}) return {};
    return "integrity check: " +
           (check.empty() || check[0].empty() ? "no answer" : oneLine(check[0][0]));
}

// The switch needs a write lock while the pragma already holds a read lock, and SQLite does
// not call the busy handler for that; so when two games create the store at the same moment,
// the one that loses waits here instead of failing.
int switchToWriteAheadLog(sqlite3* db) {
    Rows ignored;
    int rc = SQLITE_OK;
    for (int waitedMs = 0; waitedMs <= kBusyTimeoutMs; ++waitedMs) {
        rc = query(db, "PRAGMA journal_mode = WAL", ignored);
        if (rc != SQLITE_BUSY) break;
        sqlite3_sleep(1);
    }
    return rc;
}

// Opens file and makes sure it is a usable store: checks it without writing (a damaged file is
// set aside exactly as found), then switches it to write-ahead logging and creates the table.
Opened openChecked(const fs::path& file) {
    if (auto why = foreignHeader(file)) return {Verdict::Damaged, nullptr, *why};

    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return {Verdict::Failed, nullptr, why};
    }
    // SQLite opens a file it may not write read-only without a word; every save would then
    // fail and the player's progress be lost, so such a store is not opened at all. Checked
    // before anything else touches it, so no -wal or -shm file is left behind either.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        return {Verdict::Failed, nullptr, "the file is read-only, so progress could not be saved"};
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    auto refuse = [db](Verdict verdict, std::string why) -> Opened {
        // Closing the last connection would checkpoint the -wal into the file; a damaged
        // file goes aside untouched.
        if (verdict == Verdict::Damaged)
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        return {verdict, nullptr, std::move(why)};
    };
    auto failure = [&](int code) {
        return refuse(meansDamaged(code) ? Verdict::Damaged : Verdict::Failed,
                      oneLine(sqlite3_errmsg(db)));
    };

    Rows schema;
    if ((rc = query(db, "SELECT type, name, sql FROM sqlite_schema", schema)) != SQLITE_OK)
        return failure(rc);
    if (std::string why = schemaProblem(schema); !why.empty()) return refuse(Verdict::Damaged, why);
    Rows check;
    if ((rc = query(db, "PRAGMA quick_check", check)) != SQLITE_OK) return failure(rc);
    if (std::string why = integrityProblem(check); !why.empty())
        return refuse(Verdict::Damaged, why);

    // In write-ahead-log mode a commit is a write() to the -wal, which the OS keeps even when
    // the process dies right after; NORMAL skips the fsync that only a power cut would need.
    // The immediate transaction creates the table once even when two games start together,
    // and fails here, not at the first write, when the file cannot be written.
    if ((rc = switchToWriteAheadLog(db)) != SQLITE_OK) return failure(rc);
    Rows ignored;
    const std::string setup = "PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE; "
                              "CREATE TABLE IF NOT EXISTS " +
                              std::string(kTableDefinition) + "; COMMIT";
    if ((rc = query(db, setup, ignored)) != SQLITE_OK) return failure(rc);
    return {Verdict::Ok, db, {}};
}

// --- Setting a damaged file aside ----------------------------------------------------------

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool taken(const fs::path& name) {
    std::error_code ec;
    if (fs::exists(name, ec)) return true;
    for (auto* companion : kCompanions)
        if (fs::exists(withSuffix(name, companion), ec)) return true;
    return false;
}

// A free name beside file that says when it was set aside.
fs::path asideName(const fs::path& file) {
    const fs::path base = withSuffix(file, ".damaged-" + utcStamp());
    fs::path name = base;
    for (int n = 2; taken(name); ++n)
        name = withSuffix(base, "-" + std::to_string(n));
    return name;
}

// Moves file and its companions to aside; returns what went wrong, or empty. The companions
// must go too: SQLite would replay an old -wal into the fresh file.
std::string moveAside(const fs::path& file, const fs::path& aside) {
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    for (auto* companion : kCompanions) {
        const fs::path from = withSuffix(file, companion);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, withSuffix(aside, companion), ec);
        if (ec) return quoted(from) + ": " + ec.message();
    }
    return {};
}

} // namespace

// --- Values as stored --------------------------------------------------------------------------

namespace {

// An int row whose value is not a whole number that fits 32 bits (a hand-edited or foreign
// file) reads as the default, never wrapped.
std::optional<std::int32_t> intIn(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(row, column);
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Likewise a float beyond a float's range (converting it would be undefined).
std::optional<float> floatIn(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    const double v = sqlite3_column_double(row, column);
    if (std::isnan(v) || (std::isfinite(v) && std::fabs(v) > FLT_MAX)) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<SettingValue> valueIn(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    const std::string type = columnString(row, typeColumn);
    if (type == kInt) return intIn(row, valueColumn);
    if (type == kFloat) return floatIn(row, valueColumn);
    return columnString(row, valueColumn);
}

// Why a value cannot be stored at all, or empty.
std::string unstorable(std::string_view key, std::string_view text = {}) {
    if (!validUtf8(key)) return "the key is not valid UTF-8";
    if (!validUtf8(text)) return "the text is not valid UTF-8";
    return {};
}

// Whether a change that failed may succeed later: another game's lock, a full disk, a passing
// I/O error. A value the file will never take is not worth keeping.
bool worthKeeping(int rc) {
    switch (rc & 0xff) {
    case SQLITE_TOOBIG:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_MISUSE:
        return false;
    default:
        return true;
    }
}

} // namespace

// --- The store -------------------------------------------------------------------------------

// One read: binds the key (and the type asked for), steps to the row, and resets the statement
// when it goes, so no read snapshot outlives the call and the next read sees every write.
class SqliteSettingsStore::Lookup {
  public:
    Lookup(sqlite3_stmt* stmt, std::string_view key, const char* type = nullptr) : stmt_(stmt) {
        bindText(stmt, 1, key);
        if (type) sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
        rc_ = sqlite3_step(stmt);
    }
    ~Lookup() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    bool found() const { return rc_ == SQLITE_ROW; }
    bool failed() const { return rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    sqlite3_stmt* row() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_;
    int rc_;
};

// The file itself. Inside a transaction the first failure is noted and every later write of the
// change is skipped, so a change is made whole or not at all; outside one a failed read logs an
// error and gives the default.
class SqliteSettingsStore::File final : public SettingsStore {
  public:
    explicit File(SqliteSettingsStore& store) : store_(store) {}

    void begin() {
        inTransaction_ = true;
        failure_ = SQLITE_OK;
        failureText_.clear();
    }
    void end() { inTransaction_ = false; }
    int failure() const { return failure_; }
    const std::string& failureText() const { return failureText_; }

    bool update(const SettingsChange& change) override { return change(*this); }

    bool hasKey(std::string_view key) const override {
        Lookup lookup(store_.hasKey_, key);
        checked(lookup, key);
        return lookup.found();
    }
    std::int32_t getInt(std::string_view key, std::int32_t def) const override {
        Lookup lookup(store_.get_, key, kInt);
        if (!checked(lookup, key) || !lookup.found()) return def;
        return intIn(lookup.row(), 0).value_or(def);
    }
    float getFloat(std::string_view key, float def) const override {
        Lookup lookup(store_.get_, key, kFloat);
        if (!checked(lookup, key) || !lookup.found()) return def;
        return floatIn(lookup.row(), 0).value_or(def);
    }
    std::string getString(std::string_view key, std::string_view def) const override {
        Lookup lookup(store_.get_, key, kString);
        if (!checked(lookup, key) || !lookup.found()) return std::string(def);
        return columnString(lookup.row(), 0);
    }

    void setInt(std::string_view key, std::int32_t value) override {
        if (!storable(key)) return;
        sqlite3_bind_int(store_.set_, 3, value);
        writeBound(key, kInt);
    }
    void setFloat(std::string_view key, float value) override {
        if (!storable(key) || std::isnan(value)) return;
        // A float widens to a double and back without loss, so every float comes back bit for
        // bit.
        sqlite3_bind_double(store_.set_, 3, static_cast<double>(value));
        writeBound(key, kFloat);
    }
    void setString(std::string_view key, std::string_view value) override {
        if (!storable(key, value)) return;
        bindText(store_.set_, 3, value);
        writeBound(key, kString);
    }

    std::map<std::string, SettingValue> entries() const override {
        std::map<std::string, SettingValue> out;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(store_.db_, "SELECT key, type, value FROM settings", -1,
                                    &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                if (auto value = valueIn(stmt, 1, 2))
                    out.insert_or_assign(columnString(stmt, 0), std::move(*value));
        }
        if (rc != SQLITE_DONE)
            log::error("settings: cannot list " + quoted(store_.path_) + ": " +
                       oneLine(sqlite3_errmsg(store_.db_)));
        sqlite3_finalize(stmt);
        return out;
    }

  private:
    bool checked(const Lookup& lookup, std::string_view key) const {
        if (!lookup.failed()) return true;
        if (inTransaction_)
            note(SQLITE_ERROR);
        else
            log::error("settings: cannot read " + quoted(key) + " from " + quoted(store_.path_) +
                       ": " + oneLine(sqlite3_errmsg(store_.db_)));
        return false;
    }
    // A change that tries to store what cannot be stored loses that one write, with an error.
    bool storable(std::string_view key, std::string_view text = {}) const {
        if (failure_ != SQLITE_OK) return false;
        std::string why = unstorable(key, text);
        if (!why.empty()) log::error("settings: cannot save " + quoted(key) + ": " + why);
        return why.empty();
    }
    void note(int rc) const {
        if (failure_ != SQLITE_OK) return;
        failure_ = rc;
        failureText_ = oneLine(sqlite3_errmsg(store_.db_));
    }
    // Steps the write whose value is bound already.
    void writeBound(std::string_view key, const char* type) {
        sqlite3_stmt* set = store_.set_;
        bindText(set, 1, key);
        sqlite3_bind_text(set, 2, type, -1, SQLITE_STATIC);
        if (int rc = sqlite3_step(set); rc != SQLITE_DONE) note(rc);
        sqlite3_reset(set);
        sqlite3_clear_bindings(set);
    }

    SqliteSettingsStore& store_;
    bool inTransaction_ = false;
    mutable int failure_ = SQLITE_OK;
    mutable std::string failureText_;
};

// The store as it will be once the kept changes are made: the file, with those changes played
// over it in memory.
class SqliteSettingsStore::KeptView final : public SettingsStore {
  public:
    KeptView(const SettingsStore& file, const std::deque<SettingsChange>& kept) : file_(file) {
        for (const SettingsChange& change : kept) change(*this);
    }

    bool update(const SettingsChange& change) override { return change(*this); }
    bool hasKey(std::string_view key) const override {
        return written_.hasKey(key) || file_.hasKey(key);
    }
    std::int32_t getInt(std::string_view key, std::int32_t def) const override {
        return written_.hasKey(key) ? written_.getInt(key, def) : file_.getInt(key, def);
    }
    float getFloat(std::string_view key, float def) const override {
        return written_.hasKey(key) ? written_.getFloat(key, def) : file_.getFloat(key, def);
    }
    std::string getString(std::string_view key, std::string_view def) const override {
        return written_.hasKey(key) ? written_.getString(key, def) : file_.getString(key, def);
    }
    // What the file would refuse, the view refuses too (the file logs it when it is made).
    void setInt(std::string_view key, std::int32_t value) override {
        if (unstorable(key).empty()) written_.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        if (unstorable(key).empty() && !std::isnan(value)) written_.setFloat(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        if (unstorable(key, value).empty()) written_.setString(key, value);
    }
    std::map<std::string, SettingValue> entries() const override {
        auto all = file_.entries();
        for (auto& [key, value] : written_.entries()) all.insert_or_assign(key, value);
        return all;
    }

  private:
    const SettingsStore& file_;
    MemorySettingsStore written_;
};

struct SqliteSettingsStore::Attempt {
    bool made = false;
    bool result = false; // what the change returned, when made
    int rc = SQLITE_OK;  // why not, otherwise
    std::string why;
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& dataDir,
                                                               std::string* error) {
    auto fail = [error](std::string message) -> std::unique_ptr<SqliteSettingsStore> {
        if (error) *error = std::move(message);
        return nullptr;
    };

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec)
        return fail("cannot create the data directory " + quoted(dataDir) + ": " + ec.message());
    if (!fs::is_directory(dataDir, ec))
        return fail("cannot create the data directory " + quoted(dataDir) +
                    ": a file of that name is in the way");

    const fs::path file = dataDir / kFileName;
    Opened opened = openChecked(file);
    if (opened.verdict == Verdict::Damaged) {
        const fs::path aside = asideName(file);
        if (std::string why = moveAside(file, aside); !why.empty())
            return fail("cannot move the damaged settings store " + quoted(file) + " aside to " +
                        quoted(aside) + ": " + why);
        log::warning("settings store " + quoted(file) + " is damaged (" + opened.reason +
                     "); moved it to " + quoted(aside) + " and started a fresh one");
        opened = openChecked(file);
    }
    if (opened.verdict != Verdict::Ok)
        return fail("cannot open the settings store " + quoted(file) + ": " + opened.reason);

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(opened.db, file));
    std::string why;
    if (!store->prepareStatements(&why))
        return fail("cannot open the settings store " + quoted(file) + ": " + why);
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, fs::path path)
    : db_(db), path_(std::move(path)), file_(std::make_unique<File>(*this)) {
    // From here on each call says how long it may wait for another game's lock.
    sqlite3_busy_handler(
        db_,
        [](void* self, int tries) -> int {
            if (tries >= static_cast<SqliteSettingsStore*>(self)->waitBudgetMs_) return 0;
            sqlite3_sleep(1);
            return 1;
        },
        this);
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (!kept_.empty()) {
        retry(kClosingWaitMs);
        if (!kept_.empty())
            log::error("settings: " + std::to_string(kept_.size()) +
                       " changes could not be saved in " + quoted(path_) + " and are lost");
    }
    sqlite3_finalize(hasKey_);
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_close(db_);
}

bool SqliteSettingsStore::prepareStatements(std::string* error) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&hasKey_, "SELECT 1 FROM settings WHERE key = ?1"},
        {&get_, "SELECT value FROM settings WHERE key = ?1 AND type = ?2"},
        {&set_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
    };
    for (auto [stmt, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) !=
            SQLITE_OK) {
            *error = oneLine(sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

// Reads through the kept changes when there are any.
template <class Read> auto SqliteSettingsStore::read(Read&& read) const {
    waitBudgetMs_ = kReadWaitMs;
    if (kept_.empty()) return read(static_cast<const SettingsStore&>(*file_));
    const KeptView view(*file_, kept_);
    return read(static_cast<const SettingsStore&>(view));
}

bool SqliteSettingsStore::hasKey(std::string_view key) const {
    return read([&](const SettingsStore& s) { return s.hasKey(key); });
}

std::int32_t SqliteSettingsStore::getInt(std::string_view key, std::int32_t def) const {
    return read([&](const SettingsStore& s) { return s.getInt(key, def); });
}

float SqliteSettingsStore::getFloat(std::string_view key, float def) const {
    return read([&](const SettingsStore& s) { return s.getFloat(key, def); });
}

std::string SqliteSettingsStore::getString(std::string_view key, std::string_view def) const {
    return read([&](const SettingsStore& s) { return s.getString(key, def); });
}

std::map<std::string, SettingValue> SqliteSettingsStore::entries() const {
    return read([](const SettingsStore& s) { return s.entries(); });
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
    if (std::string why = unstorable(key); !why.empty())
        return log::error("settings: cannot save " + quoted(key) + ": " + why);
    update([key = std::string(key), value](SettingsStore& s) {
        s.setInt(key, value);
        return true;
    });
}

void SqliteSettingsStore::setFloat(std::string_view key, float value) {
    std::string why = unstorable(key);
    if (why.empty() && std::isnan(value)) why = "NaN is not a number the store keeps";
    if (!why.empty()) return log::error("settings: cannot save " + quoted(key) + ": " + why);
    update([key = std::string(key), value](SettingsStore& s) {
        s.setFloat(key, value);
        return true;
    });
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
    if (std::string why = unstorable(key, value); !why.empty())
        return log::error("settings: cannot save " + quoted(key) + ": " + why);
    update([key = std::string(key), value = std::string(value)](SettingsStore& s) {
        s.setString(key, value);
        return true;
    });
}

bool SqliteSettingsStore::update(const SettingsChange& change) {
    retryKeptChanges();
    std::string why = "earlier changes are still waiting";
    if (kept_.empty()) {
        Attempt now = attempt(change, kWriteWaitMs);
        if (now.made) return now.result;
        if (!worthKeeping(now.rc)) {
            log::error("settings: cannot save a change in " + quoted(path_) + ": " + now.why);
            return false;
        }
        why = now.why;
    }
    // Whoever asked sees the change as made, as every later read will.
    KeptView view(*file_, kept_);
    const bool result = change(view);
    keep(change, why);
    return result;
}

void SqliteSettingsStore::keep(const SettingsChange& change, const std::string& why) {
    kept_.push_back(change);
    if (toldNotSaving_) return;
    toldNotSaving_ = true;
    log::warning("progress is not being saved: " + quoted(path_) + " cannot be written now (" +
                 why + "); the game keeps the changes and saves them as soon as it can");
}

void SqliteSettingsStore::retryKeptChanges() { retry(kWriteWaitMs); }

void SqliteSettingsStore::retry(int waitMs) {
    while (!kept_.empty()) {
        Attempt kept = attempt(kept_.front(), waitMs);
        if (!kept.made && worthKeeping(kept.rc)) return;
        if (!kept.made)
            log::error("settings: cannot save a kept change in " + quoted(path_) + ": " +
                       kept.why);
        kept_.pop_front();
        if (kept_.empty()) log::debug("settings: every kept change is saved");
    }
}

// One immediate transaction: it takes the write lock first, so nobody writes between the
// change's reads and its writes.
SqliteSettingsStore::Attempt SqliteSettingsStore::attempt(const SettingsChange& change,
                                                          int waitMs) {
    waitBudgetMs_ = waitMs;
    auto failed = [this](int rc) { return Attempt{false, false, rc, oneLine(sqlite3_errmsg(db_))}; };
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    file_->begin();
    bool result = false;
    try {
        result = change(*file_);
    } catch (...) {
        file_->end();
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    file_->end();
    if (file_->failure() != SQLITE_OK) {
        Attempt a{false, false, file_->failure(), file_->failureText()};
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return a;
    }
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {true, result, rc, {}};
    Attempt a = failed(rc);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return a;
}

} // namespace eng
