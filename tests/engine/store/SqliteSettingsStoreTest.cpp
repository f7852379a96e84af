#include "engine/store/SqliteSettingsStore.h"

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <bit>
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
    {"bytes", std::string("a\0b\xff", 4)},
    {"Missiles", 3},
    {"missiles", std::string("keys are case-sensitive")},
};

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
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key, kFloatDefault)),
                  std::bit_cast<std::uint32_t>(f ? *f : kFloatDefault));
        EXPECT_EQ(store.getString(key, kStringDefault), s ? *s : kStringDefault);
    }
    EXPECT_EQ(store.entries(), kValues);

    EXPECT_FALSE(store.hasKey("SavedLevel"));
    EXPECT_EQ(store.getInt("SavedLevel"), 0);
    EXPECT_EQ(store.getInt("SavedLevel", 1), 1);
    EXPECT_EQ(store.getFloat("SavedLevel"), 0.0f);
    EXPECT_EQ(store.getString("SavedLevel"), "");
}

TEST(SqliteSettingsStore, KeepsEachValueWithItsTypeAcrossReopening) {
    TempDir dir;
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
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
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

TEST(SqliteSettingsStore, AWriteTheDiskRefusesIsLoggedAndChangesNothing) {
    TempDir dir;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);
    store->setInt("cash", 100);
    {
        FileSizeLimit full(1 << 20);
        LogCapture log;
        store->setString("level", std::string(4 << 20, 'x'));
        auto errors = log.texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("\"level\""));
        EXPECT_EQ(store->getString("level", "none"), "none");

        store->setInt("cash", 200); // a small write still fits
        EXPECT_EQ(store->getInt("cash"), 200);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    store.reset();
    LogCapture log;
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->entries(), (std::map<std::string, SettingValue>{{"cash", 200}}));
    EXPECT_TRUE(log.lines().empty());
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
    for (std::string suffix : {"", "-wal"})
        fs::copy_file(elsewhere.string() + suffix, file.string() + suffix);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

std::string randomBytes(std::size_t n) {
    std::mt19937 random(1234);
    std::string bytes(n, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

// A real store with its table's root page (page 2) overwritten.
void makeCorruptStore(const fs::path& file) {
    {
        auto store = openStore(file.parent_path());
        ASSERT_TRUE(store);
        for (int i = 0; i < 300; ++i)
            store->setString("key" + std::to_string(i), "value");
    }
    std::string bytes = readFile(file);
    const std::size_t page = 4096;
    ASSERT_GE(bytes.size(), 3 * page);
    bytes.replace(page, page, randomBytes(page));
    writeFile(file, bytes);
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
         writeFile(file, randomBytes(8192));
         writeFile(file.string() + "-wal", "old log");
         writeFile(file.string() + "-shm", "old index");
     }},
    {"one_stray_byte", [](const fs::path& file) { writeFile(file, "x"); }},
    {"text_file", [](const fs::path& file) { writeFile(file, "sound=0.6\nmusic=0.3\n"); }},
    {"another_programs_database_with_its_log", makeDatabaseWithLog},
    {"settings_table_of_another_layout",
     [](const fs::path& file) {
         makeDatabase(file, "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                            "INSERT INTO settings VALUES ('cash', 10);");
     }},
    {"corrupt_pages", makeCorruptStore},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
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
    std::map<std::string, std::string> original; // by suffix: "", "-wal", "-shm"
    for (std::string suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) original[suffix] = readFile(file.string() + suffix);

    LogCapture log;
    auto store = openStore(dir.path());
    ASSERT_TRUE(store);

    auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    for (auto& [suffix, bytes] : original)
        EXPECT_EQ(readFile(aside[0].string() + suffix), bytes) << "file" << suffix;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_THAT(log.lines()[0].text, HasSubstr(quoted(file)));
    EXPECT_THAT(log.lines()[0].text, HasSubstr(quoted(aside[0])));

    EXPECT_TRUE(store->entries().empty());
    store->setInt("cash", 5);
    store.reset();
    log.clear();
    auto reopened = openStore(dir.path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("cash"), 5);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<Damage>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
