#include "engine/store/SqliteSettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <array>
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

// A second process writing waits this long for the other's lock; a write takes microseconds
// and a checkpoint milliseconds, so running out means something is really stuck.
constexpr int kBusyTimeoutMs = 5000;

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
    return "integrity check: " + (check.empty() || check[0].empty() ? "no answer" : check[0][0]);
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
        return refuse(meansDamaged(code) ? Verdict::Damaged : Verdict::Failed, sqlite3_errmsg(db));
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

// --- The store -------------------------------------------------------------------------------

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
    : db_(db), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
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
            *error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// One read: binds the key (and the type asked for), steps to the row, and resets the statement
// when it goes, so no read snapshot outlives the call and the next read sees every write.
class SqliteSettingsStore::Lookup {
  public:
    Lookup(const SqliteSettingsStore& store, sqlite3_stmt* stmt, std::string_view key,
           const char* type = nullptr)
        : stmt_(stmt) {
        bindText(stmt, 1, key);
        if (type) sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
        int rc = sqlite3_step(stmt);
        found_ = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            log::error("settings: cannot read " + quoted(key) + " from " + quoted(store.path_) +
                       ": " + sqlite3_errmsg(store.db_));
    }
    ~Lookup() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    bool found() const { return found_; }
    sqlite3_stmt* row() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_;
    bool found_;
};

bool SqliteSettingsStore::hasKey(std::string_view key) const {
    return Lookup(*this, hasKey_, key).found();
}

std::int32_t SqliteSettingsStore::getInt(std::string_view key, std::int32_t def) const {
    Lookup lookup(*this, get_, key, kInt);
    return lookup.found() ? sqlite3_column_int(lookup.row(), 0) : def;
}

float SqliteSettingsStore::getFloat(std::string_view key, float def) const {
    Lookup lookup(*this, get_, key, kFloat);
    return lookup.found() ? static_cast<float>(sqlite3_column_double(lookup.row(), 0)) : def;
}

std::string SqliteSettingsStore::getString(std::string_view key, std::string_view def) const {
    Lookup lookup(*this, get_, key, kString);
    return lookup.found() ? columnString(lookup.row(), 0) : std::string(def);
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
    sqlite3_bind_int(set_, 3, value);
    writeBound(key, kInt);
}

void SqliteSettingsStore::setFloat(std::string_view key, float value) {
    // A float widens to a double and back without loss, so every float comes back bit for bit.
    sqlite3_bind_double(set_, 3, static_cast<double>(value));
    writeBound(key, kFloat);
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
    bindText(set_, 3, value);
    writeBound(key, kString);
}

// Commits the write whose value is bound already, as a transaction of its own.
void SqliteSettingsStore::writeBound(std::string_view key, const char* type) {
    bindText(set_, 1, key);
    sqlite3_bind_text(set_, 2, type, -1, SQLITE_STATIC);
    if (sqlite3_step(set_) != SQLITE_DONE)
        log::error("settings: cannot save " + quoted(key) + " in " + quoted(path_) + ": " +
                   sqlite3_errmsg(db_));
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
}

std::map<std::string, SettingValue> SqliteSettingsStore::entries() const {
    std::map<std::string, SettingValue> out;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const std::string type = columnString(stmt, 1);
            SettingValue value;
            if (type == kInt)
                value = sqlite3_column_int(stmt, 2);
            else if (type == kFloat)
                value = static_cast<float>(sqlite3_column_double(stmt, 2));
            else
                value = columnString(stmt, 2);
            out.insert_or_assign(columnString(stmt, 0), std::move(value));
        }
    }
    if (rc != SQLITE_DONE)
        log::error("settings: cannot list " + quoted(path_) + ": " + sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return out;
}

} // namespace eng
