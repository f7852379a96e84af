#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
std::string dataDir(const TempDir& d) { return "--data-dir '" + (d / "data").string() + "'"; }
} // namespace

TEST(CommandLine, ListScenesShowsBuildIndexTabName) {
    RunResult r = runGame("--list-scenes");
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.outLines().empty());
    EXPECT_EQ(r.outLines()[0], "0\tStartup");
}

TEST(CommandLine, ReportIsOneJsonObjectOnTheLastLine) {
    TempDir d;
    RunResult r = runGame("--headless --frames 120 --fixed-dt 0.0166667 --report " + dataDir(d));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = r.outLines();
    ASSERT_FALSE(lines.empty());
    auto j = nlohmann::json::parse(lines.back());
    EXPECT_EQ(j["scene"], "Startup");
    EXPECT_EQ(j["frames"], 120);
    EXPECT_NEAR(j["gameTime"].get<double>(), 120 * 0.0166667, 1e-4);
    EXPECT_NEAR(j["realTime"].get<double>(), 120 * 0.0166667, 1e-6);
    EXPECT_TRUE(j["settings"].is_object());
    EXPECT_TRUE(fs::exists(d / "data" / "settings.db"));
}

TEST(CommandLine, BadInputNamesTheCulpritExitsTwoAndWritesNothing) {
    struct Case {
        std::string args, named;
    };
    const Case cases[] = {
        {"--headless --scene NoSuchScene", "NoSuchScene"},
        {"--headless --bogus-flag", "--bogus-flag"},
        {"--headless --frames many", "many"},
        {"--headless --fixed-dt -1", "-1"},
        {"--headless --autopilot dogfight", "dogfight"},
        {"--size 1280", "1280"},
        {"--headless --size 0x720", "0x720"},
        {"--headless --screenshot shot.png", "--screenshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        TempDir d;
        RunResult r = runGame(c.args + " " + dataDir(d));
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(d / "data"));
    }
}

TEST(CommandLine, DamagedSettingsAreSetAsideAndTheGameStartsFresh) {
    TempDir d;
    fs::create_directories(d / "data");
    const std::string garbage = "this is not a settings store\n\x01\x02\x03 at all";
    {
        std::ofstream(d / "data" / "settings.db", std::ios::binary) << garbage;
    }
    RunResult r = runGame("--headless --frames 5 --report " + dataDir(d));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    fs::path kept;
    for (auto& e : fs::directory_iterator(d / "data"))
        if (e.path().filename().string().starts_with("settings.db.damaged-")) kept = e.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(slurp(kept), garbage);
    auto warn = r.errLines();
    ASSERT_EQ(warn.size(), 1u) << r.err;
    EXPECT_NE(warn[0].find("warning"), std::string::npos);
    EXPECT_NE(warn[0].find((d / "data" / "settings.db").string()), std::string::npos);
    EXPECT_NE(warn[0].find(kept.string()), std::string::npos);
    // The new store is valid: a second run opens it without a word.
    RunResult again = runGame("--headless --frames 1 " + dataDir(d));
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.err.empty()) << again.err;
}

TEST(CommandLine, DataDirThatCannotBeCreatedIsOneErrorAndExitOne) {
    TempDir d;
    { std::ofstream(d / "plainfile") << "x"; }
    RunResult r = runGame("--headless --frames 5 --data-dir '" + (d / "plainfile" / "sub").string() +
                          "'");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("error"), std::string::npos);
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
    TempDir d;
    RunResult xdg = runGame("--headless --frames 1", "XDG_DATA_HOME='" + d.path().string() + "'");
    EXPECT_EQ(xdg.exitCode, 0) << xdg.err;
    EXPECT_TRUE(fs::exists(d / "zerathon" / "settings.db"));
    RunResult home =
        runGame("--headless --frames 1", "env -u XDG_DATA_HOME HOME='" + d.path().string() + "'");
    EXPECT_EQ(home.exitCode, 0) << home.err;
    EXPECT_TRUE(fs::exists(d / ".local/share/zerathon/settings.db"));
}
