// What the game does with the save it finds: hostile text, a file it may not write.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

std::string dataDirFlag(const fs::path& dir) { return "--data-dir '" + dir.string() + "'"; }

void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Running as root, the game is started as the user nobody, for whom a read-only file really is
// read-only; empty when it cannot be (the binary out of nobody's reach).
std::string unprivileged(const fs::path& dir) {
    if (geteuid() != 0) return " ";
    for (fs::path p = fs::path(ZR_BINARY).parent_path(); p != p.root_path(); p = p.parent_path())
        if ((fs::status(p).permissions() & fs::perms::others_exec) == fs::perms::none) return {};
    constexpr uid_t kNobody = 65534;
    for (auto& entry : fs::recursive_directory_iterator(dir))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return {};
    if (chown(dir.c_str(), kNobody, kNobody) != 0) return {};
    return "setpriv --reuid=65534 --regid=65534 --clear-groups";
}

} // namespace

TEST(SavedData, StoredTextThatIsNotUtf8IsReportedWithReplacementCharacters) {
    TempDir d;
    ASSERT_EQ(runGame("--headless --frames 1 " + dataDirFlag(d / "data")).exitCode, 0);
    execSql(d / "data" / "settings.db",
            "INSERT INTO settings VALUES ('level', 'string', CAST(X'5363656E65FF31' AS TEXT)),"
            " (CAST(X'6B6579C0' AS TEXT), 'int', 5)");
    for (int run = 0; run < 2; ++run) { // and on every later run
        RunResult r = runGame("--headless --frames 1 --report " + dataDirFlag(d / "data"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto j = nlohmann::json::parse(r.outLines().back());
        EXPECT_EQ(j["settings"]["level"], "Scene\xef\xbf\xbd" "1");
        EXPECT_EQ(j["settings"]["key\xef\xbf\xbd"], 5);
    }
}

TEST(SavedData, AReadOnlySaveIsOneErrorAndExitOneBeforeAnythingRuns) {
    TempDir d;
    ASSERT_EQ(runGame("--headless --frames 1 " + dataDirFlag(d / "data")).exitCode, 0);
    const fs::path file = d / "data" / "settings.db";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string as = unprivileged(d.path());
    if (as.empty()) GTEST_SKIP() << "the game binary is out of reach of an unprivileged user";
    // A run long enough that only a refusal up front ends it within the test.
    RunResult r = runGame("--headless --frames 100000000 " + dataDirFlag(d / "data"),
                          as + " timeout 30");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
    for (const char* companion : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(file.string() + companion)) << companion;
}
