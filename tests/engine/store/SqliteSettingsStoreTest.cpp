/*
 * Runs a SQLite-backed settings store against real files in temporary directories, covering typed
 * values, held-up writes, refused input and files that cannot be opened or are damaged. Trouble is
 * arranged from outside the store, through resource limits, file permissions, a second SQLite
 * connection or bytes written over the database. The tests then compare values and, in many cases,
 * captured log lines, since how often the store speaks is part of what they pin down. Many close
 * the store and open the directory again, because reads also see changes still waiting in memory
 * and so do not show what reached the file.
 */
#include "engine/store/SqliteSettingsStore.h"

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <random>
#include <regex>

namespace {

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::SettingValue;
using eng::SqliteSettingsStore;
using testing::HasSubstr;
using zrtest::openStore;
using zrtest::readFile;
using zrtest::TempDir;
using zrtest::writeFile;

// The closing quote matters when matching log text: the path of settings.db is also the start of
// the set-aside file's path, and without the quote one mention would satisfy both checks.
std::string quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

// --- Values ----------------------------------------------------------------------------------

const std::map<std::string, SettingValue> kValues = {
    {"UnLockedLevel", 7},
    {"cash", std::numeric_limits<std::int32_t>::max()},
    {"debt", std::numeric_limits<std::int32_t>::min()},
    {"sound", 0.6f},
    {"music", 0.1f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"huge", std::numeric_limits<float>::max()},
    {"negzero", -0.0f},
    {"cold", -std::numeric_limits<float>::infinity()},
    {"level", std::string("Scene1d 1")},
    {"empty", std::string()},
    {"bytes", std::string("a\0b\xc3\xa9", 5)},
    {"Missiles", 3},
    {"missiles", std::string("keys are case-sensitive")},
};

// None of the three defaults occurs in kValues, so a read that returns one cannot be mistaken for
// a stored value.
constexpr std::int32_t kIntDefault = -77;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";

void write(eng::SettingsStore& store, const std::string& key, const SettingValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    // An empty string goes in as an empty view, which (like a default argument) has no
    // pointer at all.
    if (auto* s = std::get_if<std::string>(&value))
        store.setString(key, s->empty() ? std::string_view() : std::string_view(*s));
}

// Every key reads back its own value through its own type (floats bit for bit), and every other
// read of it gives that read's default.
void expectValues(const eng::SettingsStore& store) {
    for (auto& [key, value] : kValues) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store.hasKey(key));
        auto* i = std::get_if<std::int32_t>(&value);
        auto* f = std::get_if<float>(&value);
        auto* s = std::get_if<std::string>(&value);
        EXPECT_EQ(store.getInt(key, kIntDefault), i ? *i : kIntDefault);
        // Plain float comparison treats -0.0f and 0.0f as equal, so only the bits show whether
        // "negzero" kept its sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key, kFloatDefault)),
                  std::bit_cast<std::uint32_t>(f ? *f : kFloatDefault));
        EXPECT_EQ(store.getString(key, kStringDefault), s ? *s : kStringDefault);
    }
    // Comparing the whole map also catches extra entries, which the reads key by key would miss.
    EXPECT_EQ(store.entries(), kValues);

    // No test value uses this key, so these reads show the defaults for a missing key, both given
    // and implied.
    EXPECT_FALSE(store.hasKey("SavedLevel"));
    EXPECT_EQ(store.getInt("SavedLevel"), 0);
    EXPECT_EQ(store.getInt("SavedLevel", 1), 1);
    EXPECT_EQ(store.getFloat("SavedLevel"), 0.0f);
    EXPECT_EQ(store.getString("SavedLevel"), "");
}

TEST(SqliteSettingsStore, KeepsEachValueWithItsTypeAcrossReopening) {
    TempDir dir;
    // Capturing starts before the first open, so creating the store must be as quiet as reopening
    // it.
    LogCapture log;
    {
        auto store = openStore(dir.path());
        ASSERT_TRUE(store);
        // A later write replaces both value and type.
        for (auto& [key, value] : kValues)
            store->setString(key, "stale");
        for (auto& [key, value] : kValues)
            write(*store, key, value);
        expectValues(*store);
    }
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    expectValues(*reopened);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteSettingsStore, TwoConnectionsSeeEachOthersWritesAtOnce) {
    TempDir dir;
    auto a = openStore(dir.path());
    auto b = openStore(dir.path());
    ASSERT_TRUE(a && b);
    // The two connections take turns, each adding to what the other wrote last. Turn 0 has b write
    // 10 and a read it, turn 1 has a write 20, and so on; a stale read on either side breaks the
    // sum at once.
    for (int turn = 0; turn < 100; ++turn) {
        auto& writer = turn % 2 ? *a : *b;
        auto& other = turn % 2 ? *b : *a;
        writer.setInt("cash", writer.getInt("cash") + 10);
        ASSERT_EQ(other.getInt("cash"), 10 * (turn + 1));
    }
    a->setFloat("sound", 0.6f);
    b->setString("level", "Scene2d");
    EXPECT_EQ(a->entries(), b->entries());
    EXPECT_EQ(a->entries().size(), 3u);
}

// --- Failures --------------------------------------------------------------------------------

struct Unopenable {
    const char* name;
    std::function<fs::path(const TempDir&)> arrange; // returns the data directory to open
};

const Unopenable kUnopenable[] = {
    {"parent is a file",
     [](const TempDir& d) {
         // The data directory would have to be created beneath a regular file, which the file
         // system refuses.
         writeFile(d / "file", "x");
         return d / "file" / "data";
     }},
    {"data directory is a file",
     [](const TempDir& d) {
         writeFile(d / "data", "x");
         return d / "data";
     }},
    {"settings.db is a directory",
     [](const TempDir& d) {
         // Here the data directory itself is fine, so the failure comes only when the database
         // file is opened.
         fs::create_directories(d / "data" / "settings.db");
         return d / "data";
     }},
};

TEST(SqliteSettingsStore, FailsWithOneMessageWhenTheStoreCannotBeCreated) {
    for (auto& c : kUnopenable) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path dataDir = c.arrange(dir);
        LogCapture log;
        std::string error;
        EXPECT_EQ(SqliteSettingsStore::open(dataDir, &error), nullptr);
        EXPECT_THAT(error, HasSubstr(dataDir.string()));
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(log.lines().empty()) << "the caller reports the failure, not the store";
    }
}

// Lowers the largest file this process may write, which stops writes the way a full disk does.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights. The limit holds for the whole process, so keep
    // the object's scope short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
        // By default SIGXFSZ ends the process. With it ignored, an oversized write fails with an
        // error that SQLite can report.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST(SqliteSettingsStore, AWriteTheDiskRefusesIsKeptInOrderAndMadeOnceThereIsRoom) {
    TempDir dir;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    store->setInt("cash", 100);
    // Four MiB cannot fit under the one MiB limit set below, whereas the small "cash" write might
    // fit by itself. That is what makes the order of the two worth testing.
    const std::string big(4 << 20, 'x');
    {
        FileSizeLimit full(1 << 20);
        LogCapture log;
        store->setString("level", big);
        store->setInt("cash", 200); // waits behind the first, so the two land in order
        EXPECT_TRUE(store->savingDelayed());
        EXPECT_EQ(store->keptChanges(), 2u);
        EXPECT_EQ(store->getString("level").size(), big.size()) << "reads see kept changes";
        EXPECT_EQ(store->getInt("cash"), 200);
        auto warnings = log.texts(LogLevel::Warning);
        ASSERT_EQ(log.lines().size(), 1u) << "the player is told once";
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("progress is not being saved"));
        // A retry that fails must leave the queue as it was, with neither change dropped or
        // doubled.
        store->retryKeptChanges();
        EXPECT_EQ(store->keptChanges(), 2u) << "still no room";
    }
    // The limit ended with the block above, so this retry has room to write both changes.
    store->retryKeptChanges();
    EXPECT_FALSE(store->savingDelayed());
    // Closing first makes the next open read from the file rather than from changes held by this
    // object.
    store.reset();
    LogCapture log;
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->entries(),
              (std::map<std::string, SettingValue>{{"cash", 200}, {"level", big}}));
    EXPECT_TRUE(log.lines().empty());
}

// Another game in the middle of a write: holds the store's write lock until released.
class LockHolder {
  public:
    explicit LockHolder(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. No data is changed.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        // Tests release early and the destructor calls this again, so a second call must do
        // nothing.
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    ~LockHolder() { release(); }

  private:
    sqlite3* db_ = nullptr;
};

TEST(SqliteSettingsStore, AWriteAnotherGamesLockHoldsUpIsKeptNotWaitedFor) {
    TempDir dir;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    store->setInt("cash", 1000);
    LockHolder other(dir / "settings.db");
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    // Each update reads what the one before it left waiting: 1000 becomes 2000, then 3000, then
    // 4000. If reads inside update saw only the file, each would start from 1000 and the total
    // would end at 2000.
    for (int kill = 0; kill < 3; ++kill)
        store->update([](eng::SettingsStore& s) {
            s.setInt("cash", s.getInt("cash") + 1000);
            return true;
        });
    const auto waited = std::chrono::steady_clock::now() - start;
    // Waiting out the lock took five seconds a write; a frame must not notice.
    EXPECT_LT(waited, std::chrono::seconds(1));
    EXPECT_EQ(store->getInt("cash"), 4000);
    // Three writes were held up, yet there is one warning: it marks the start of the delay, not
    // each change.
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());

    other.release();
    store->retryKeptChanges();
    EXPECT_FALSE(store->savingDelayed());
    // A separate connection cannot see the first store's waiting changes, so 4000 here must come
    // from the file.
    auto second = openStore(dir.path());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getInt("cash"), 4000) << "in the file, for every game to see";
}

TEST(SqliteSettingsStore, KeptChangesAreMadeWhenTheStoreCloses) {
    TempDir dir;
    {
        auto store = openStore(dir.path());
        ASSERT_TRUE(store);
        LockHolder other(dir / "settings.db");
        store->setInt("cash", 7);
        ASSERT_TRUE(store->savingDelayed());
        // The lock goes before the store does, and nothing calls retryKeptChanges. The write has
        // to happen as the store is destroyed at the end of this block.
        other.release();
    }
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("cash"), 7);
}

TEST(SqliteSettingsStore, RefusesWhatItCannotKeepWithOneErrorEach) {
    TempDir dir;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    store->setString("level", "Scene1d");
    LogCapture log;
    store->setString("level", "Scene\xff\xfe");           // not UTF-8
    store->setString("level", "\xc0\xaf");                // an overlong '/'
    store->setString("level", "\xed\xa0\x80");            // a lone surrogate
    store->setInt("caf\xe9", 1);                          // a key in another encoding
    // SQLite stores a bound NaN as NULL, so the value could not be read back as a float.
    store->setFloat("sound", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 5u);
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_FALSE(store->savingDelayed()) << "nothing kept for later either";
    // The refused strings leave the earlier "Scene1d" in place, and neither the bad key nor
    // "sound" gains an entry.
    EXPECT_EQ(store->entries(), (std::map<std::string, SettingValue>{{"level", "Scene1d"}}));
    // The text holds sequences of two, three and four bytes, so the check must accept each length
    // and not just ASCII.
    store->setString("level", "Sc\xc3\xa8ne \xe2\x9c\x88 \xf0\x9f\x9b\xa9"); // real UTF-8 is kept
    EXPECT_EQ(store->getString("level"), "Sc\xc3\xa8ne \xe2\x9c\x88 \xf0\x9f\x9b\xa9");
}

TEST(SqliteSettingsStore, StoredValuesThatDoNotFitTheirTypeReadAsTheDefault) {
    TempDir dir;
    // Opening and closing once creates the file and its settings table, which the raw connection
    // then fills with rows the typed setters could not write.
    openStore(dir.path()).reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
    // The integers are chosen to look plausible if cut to 32 bits: 4294967301 is 2^32 + 5 and
    // would read as 5, and -2147483649 would wrap to 2147483647. The others are a fraction, a text
    // and a float beyond range; "music" and "UnLockedLevel" do fit and must survive.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES"
                           " ('cash', 'int', 9223372036854775807),"
                           " ('Missiles', 'int', -2147483649),"
                           " ('boosts', 'int', 4294967301),"
                           " ('st', 'int', 2.5),"
                           " ('helinum', 'int', '3'),"
                           " ('sound', 'float', 1e300),"
                           " ('music', 'float', 0.25),"
                           " ('UnLockedLevel', 'int', -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    for (const char* key : {"cash", "Missiles", "boosts", "st", "helinum"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->getInt(key, -7), -7) << "never wrapped into 32 bits";
    }
    EXPECT_EQ(store->getFloat("sound", 0.6f), 0.6f);
    EXPECT_EQ(store->getFloat("music"), 0.25f);
    EXPECT_EQ(store->getInt("UnLockedLevel"), std::numeric_limits<std::int32_t>::min());
    // Rows that do not fit are left out of entries altogether, not listed with some default.
    EXPECT_EQ(store->entries(), (std::map<std::string, SettingValue>{
                                    {"music", 0.25f},
                                    {"UnLockedLevel", std::numeric_limits<std::int32_t>::min()}}));
}

// Runs fn as a user without root's right to write any file (when the test runs as root, in a
// child process that gives that right up); returns fn's result.
int withoutRoot(const std::function<int()>& fn, const fs::path& dir) {
    // Root may write a file whatever its permission bits say, so as root the read-only case would
    // not arise.
    if (geteuid() != 0) return fn();
    constexpr uid_t kNobody = 65534;
    // The child needs to own the directory and its files to get in and leave results there; this
    // must be done while the process is still root.
    for (auto& entry : fs::recursive_directory_iterator(dir))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return -1;
    if (chown(dir.c_str(), kNobody, kNobody) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        // The user id goes last, because giving up root first would take away the right to change
        // the groups.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(99);
        // The result travels as an exit status, so fn should return a small number from 0 to 255.
        // A failed expectation inside fn would not reach the parent's test result.
        _exit(fn());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SqliteSettingsStore, AReadOnlyStoreIsNotOpenedAndGainsNoCompanions) {
    TempDir dir;
    {
        auto store = openStore(dir.path());
        ASSERT_TRUE(store);
        store->setInt("cash", 5000);
    }
    const fs::path file = dir / "settings.db";
    // Only the file loses its write permission. The directory stays writable, so companions could
    // still be created there and their absence means something.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int code = withoutRoot(
        [&] {
            std::string error;
            auto store = SqliteSettingsStore::open(dir.path(), &error);
            // fn may run in a child process, whose copy of the string is lost on exit, so the
            // message is passed back through a file.
            writeFile(dir / "error.txt", error);
            return store ? 1 : 0;
        },
        dir.path());
    ASSERT_EQ(code, 0) << "a store that could not save must not open";
    const std::string error = readFile(dir / "error.txt");
    EXPECT_THAT(error, HasSubstr(file.string()));
    EXPECT_THAT(error, HasSubstr("read-only"));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    for (const char* companion : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(file.string() + companion)) << companion;
}

// --- Damaged files ---------------------------------------------------------------------------

void makeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program's database in write-ahead-log mode, copied while its last commit is still
// only in the -wal: closing a connection to it would checkpoint that into the file.
void makeDatabaseWithLog(const fs::path& file) {
    const fs::path elsewhere = file.parent_path() / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(elsewhere.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT);"
                           "INSERT INTO scores VALUES ('ace');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // SQLite finds a log by the database's own name plus "-wal", so both files are copied under
    // the new name while the connection is still open.
    for (std::string suffix : {"", "-wal"})
        fs::copy_file(elsewhere.string() + suffix, file.string() + suffix);
    sqlite3_close(db);
    // A log with content shows that the copy was taken before the commit was folded into the
    // database file.
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

std::string randomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string bytes(n, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

// The bytes of a real store of 300 keys at file.
std::string storeOf300Keys(const fs::path& file) {
    {
        // The store picks the file name itself, so the given path must be settings.db in its
        // directory. The inner block closes the store before the bytes are read, leaving no
        // connection in the middle of its work.
        auto store = openStore(file.parent_path());
        // Fatal assertions cannot be used in a function that returns a value, hence the extra
        // check of store in the loop.
        EXPECT_TRUE(store);
        for (int i = 0; store && i < 300; ++i)
            store->setString("key" + std::to_string(i), "value");
    }
    return readFile(file);
}

// A real store with its table's root page (page 2) overwritten.
void makeCorruptStore(const fs::path& file) {
    std::string bytes = storeOf300Keys(file);
    const std::size_t page = 4096;
    ASSERT_GE(bytes.size(), 3 * page);
    // Pages count from 1, so offset 4096 starts page 2. Page 1, with the file header and schema,
    // stays whole, and the file still looks like a SQLite database until its contents are
    // examined. The replacement has the same length, so later pages do not move.
    bytes.replace(page, page, randomBytes(page));
    writeFile(file, bytes);
}

// A real store whose first leaf page has its first cell pointers aimed past the page: SQLite's
// integrity report on it runs over several lines.
void makeStoreWithBadCellPointers(const fs::path& file) {
    std::string bytes = storeOf300Keys(file);
    const std::size_t page = 4096;
    constexpr char kIndexLeaf = 0x0a;
    // The search skips page 1, where the 100-byte file header comes before the page's type byte;
    // on later pages that byte comes first.
    for (std::size_t at = page; at + page <= bytes.size(); at += page) {
        if (bytes[at] != kIndexLeaf) continue;
        // A leaf's header is 8 bytes long and two-byte cell pointers follow it. Four bytes of 0xff
        // turn the first two into 65535, far beyond a page of 4096.
        bytes.replace(at + 8, 4, "\xff\xff\xff\xff");
        writeFile(file, bytes);
        return;
    }
    // If the table's layout changes and no such page exists, the case must fail here rather than
    // go on with an undamaged store.
    FAIL() << "no leaf page";
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// Test listings show the case's name rather than its bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamage[] = {
    {"random_bytes_with_companions",
     [](const fs::path& file) {
         // The companions hold text no SQLite log would, so the test can tell that they were moved
         // along with the database and not reused or rewritten.
         writeFile(file, randomBytes(8192));
         writeFile(file.string() + "-wal", "old log");
         writeFile(file.string() + "-shm", "old index");
     }},
    {"one_stray_byte", [](const fs::path& file) { writeFile(file, "x"); }},
    {"text_file", [](const fs::path& file) { writeFile(file, "sound=0.6\nmusic=0.3\n"); }},
    {"another_programs_database_with_its_log", makeDatabaseWithLog},
    {"settings_table_of_another_layout",
     [](const fs::path& file) {
         // This is a sound SQLite database with a table of the expected name but no type column,
         // so it takes a look at the columns to tell it from a real store.
         makeDatabase(file, "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                            "INSERT INTO settings VALUES ('cash', 10);");
     }},
    {"corrupt_pages", makeCorruptStore},
    {"cell_pointers_out_of_range", makeStoreWithBadCellPointers},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    // The whole name has to match, which leaves out companions ending in "-wal" or "-shm". One
    // damaged store therefore counts once, however many files it brought.
    static const std::regex name(R"(settings\.db\.damaged-\d{8}T\d{6}Z)");
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry);
    return found;
}

TEST_P(DamagedStore, IsSetAsideAsFoundAndAFreshStoreTakesItsPlace) {
    TempDir dir;
    const fs::path file = dir / "settings.db";
    GetParam().make(file);
    // The bytes are read before the store opens, since opening moves the files away.
    std::map<std::string, std::string> original; // by suffix: "", "-wal", "-shm"
    for (std::string suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) original[suffix] = readFile(file.string() + suffix);

    LogCapture log;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);

    auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Companions must keep their suffix after the new name, so that the set-aside database still
    // has its log beside it.
    for (auto& [suffix, bytes] : original)
        EXPECT_EQ(readFile(aside[0].string() + suffix), bytes) << "file" << suffix;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos) << "one line";
    EXPECT_THAT(log.lines()[0].text, HasSubstr(quoted(file)));
    EXPECT_THAT(log.lines()[0].text, HasSubstr(quoted(aside[0])));

    // Nothing is carried over from the damaged file, not even the readable "cash" row of the table
    // with another layout.
    EXPECT_TRUE(store->entries().empty());
    store->setInt("cash", 5);
    store.reset();
    // The warning about the damage is cleared so that the next check covers the reopening alone:
    // the fresh store must not be taken for a damaged one.
    log.clear();
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("cash"), 5);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<Damage>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so a new entry in kDamage must keep to
                             // that.
                             return std::string(param.param.name);
                         });

} // namespace
