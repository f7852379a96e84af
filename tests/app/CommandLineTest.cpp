/*
 * Runs the game with one command line after another through `runGame` and judges it from outside,
 * by exit code, stdout, stderr and what is left on disk. An accepted run exits 0, a command line
 * that is refused exits 2, and a file or folder that cannot be created exits 1. Settings live in a
 * temporary folder, reached by `dataDir` or through the environment, so two runs share them only
 * where a test hands both the same folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
// The quotes are for the shell that runs the command: they keep a temporary path with spaces in it
// one argument.
std::string dataDir(const TempDir& d) { return "--data-dir '" + (d / "data").string() + "'"; }
} // namespace

TEST(CommandLine, ListScenesShowsBuildIndexTabName) {
    RunResult r = runGame("--list-scenes");
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.outLines().empty());
    EXPECT_EQ(r.outLines()[0], "0\tsplash");
    ASSERT_GE(r.outLines().size(), 2u);
    EXPECT_EQ(r.outLines()[1], "1\tloading");
}

// The report is taken from the last line of stdout, so other output may come before it.
TEST(CommandLine, ReportIsOneJsonObjectOnTheLastLine) {
    TempDir d;
    RunResult r = runGame("--headless --frames 120 --fixed-dt 0.0166667 --report " + dataDir(d));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = r.outLines();
    ASSERT_FALSE(lines.empty());
    auto j = nlohmann::json::parse(lines.back());
    EXPECT_EQ(j["scene"], "splash");
    EXPECT_EQ(j["frames"], 120);
    // 120 steps of 0.0166667 s make 2.000004 s of game time, and the tolerance leaves room for
    // rounding as the steps are summed.
    EXPECT_NEAR(j["gameTime"].get<double>(), 120 * 0.0166667, 1e-4);
    EXPECT_GT(j["realTime"].get<double>(), 0.0);
    EXPECT_TRUE(j["settings"].is_object());
    EXPECT_TRUE(fs::exists(d / "data" / "settings.db"));
}

// All three runs use one data folder, which is how the second, given no flag, can show what the
// first one stored.
TEST(CommandLine, TheRenderScaleFlagIsKeptUnderItsOwnSettingForLaterRuns) {
    TempDir d;
    const auto settingAfter = [&](const std::string& flags) {
        RunResult r = runGame("--headless --frames 1 --report " + flags + " " + dataDir(d));
        // EXPECT, not ASSERT: GoogleTest's fatal checks return without a value, which a lambda
        // that yields a result cannot do.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.outLines().back())["settings"]["opt.graphics.renderScale"];
    };
    EXPECT_NEAR(settingAfter("--render-scale 0.6").get<double>(), 0.6, 1e-6);
    EXPECT_NEAR(settingAfter("").get<double>(), 0.6, 1e-6);
    // "auto" is stored as 0, replacing the 0.6, rather than by removing the key.
    EXPECT_EQ(settingAfter("--render-scale auto").get<double>(), 0.0);
}

TEST(CommandLine, BadInputNamesTheCulpritExitsTwoAndWritesNothing) {
    struct Case {
        std::string args, named;
    };
    // `named` is the text the error must contain: the bad value where there is one to quote,
    // otherwise the flag, as when the value is empty or the flag does not go with `--headless`.
    // The number 18446744073709551616 is 2^64, one past the largest unsigned 64-bit value, so it
    // catches a parser that wraps it to 0.
    const Case cases[] = {
        {"--headless --scene NoSuchScene", "NoSuchScene"},
        {"--headless --bogus-flag", "--bogus-flag"},
        {"--headless --frames many", "many"},
        {"--headless --fixed-dt -1", "-1"},
        {"--headless --autopilot dogfight", "dogfight"},
        {"--size 1280", "1280"},
        {"--headless --size 0x720", "0x720"},
        {"--headless --screenshot shot.png", "--screenshot"},
        {"--headless --fixed-dt nan", "nan"},
        {"--headless --fixed-dt inf", "inf"},
        {"--headless --fixed-dt 1e30", "1e30"},
        {"--headless --fixed-dt 1e308", "1e308"},
        {"--headless --fixed-dt 1e6", "1e6"},
        {"--headless --fixed-dt 0", "0"},
        {"--headless --frames 99999999999999999999", "99999999999999999999"},
        {"--headless --frames 18446744073709551616", "18446744073709551616"},
        {"--headless --frames 1e3", "1e3"},
        {"--headless --seed -1", "-1"},
        {"--headless --seed 18446744073709551616", "18446744073709551616"},
        {"--headless --scene ''", "--scene"},
        {"--screenshot ''", "--screenshot"},
        {"--headless --autopilot ''", "--autopilot"},
        {"--headless --render-scale 0.1", "0.1"},
        {"--headless --render-scale 2", "2"},
        {"--headless --render-scale nan", "nan"},
        {"--headless --render-scale half", "half"},
        {"--headless --gl gles", "gles"},
        {"--headless --gl ''", "--gl"},
        {"--headless --gl es", "--gl"}, // nothing is drawn, so it would be ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        TempDir d;
        // A value let through would run with no end of frames.
        RunResult r = runGame(c.args + " " + dataDir(d), "timeout 30");
        // A run that `timeout` has to stop exits with 124, so a value that was wrongly accepted
        // fails here instead of hanging the suite.
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        // The folder must not exist even empty: the refusal has to come before the settings store
        // is opened.
        EXPECT_FALSE(fs::exists(d / "data"));
        // A range is said in words and short numbers, never as the largest double.
        EXPECT_LT(r.err.size(), 200u) << r.err;
    }
}

TEST(CommandLine, NumericFlagsNameTheirAcceptedRange) {
    const std::pair<std::string, std::string> cases[] = {
        {"--fixed-dt 1e30", "from 0.0001 to 1"},
        {"--frames 99999999999999999999", "from 0 to 100000000"},
        {"--seed -1", "from 0 to 2^64 - 1"},
    };
    for (const auto& [args, range] : cases) {
        SCOPED_TRACE(args);
        RunResult r = runGame("--headless " + args, "timeout 30");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(range), std::string::npos) << r.err;
    }
}

TEST(CommandLine, DataDirMustBeNamedAndIsNeverTheNextFlag) {
    TempDir home;
    // Both variables are set for the run: with XDG_DATA_HOME removed, the default save folder
    // falls under the temporary HOME, not under that of whoever runs the tests.
    const std::string env = "env -u XDG_DATA_HOME HOME='" + home.path().string() + "'";
    const std::pair<std::string, std::string> cases[] = {
        {"--data-dir '' --headless --frames 1", "--data-dir"},
        {"--headless --frames 1 --data-dir --report", "--report"},
    };
    for (const auto& [args, named] : cases) {
        SCOPED_TRACE(args);
        // Starting inside the temporary home means a relative folder, such as one called --report,
        // would also appear there, so the one emptiness check below covers both mistakes.
        RunResult r = runGame(args, "cd '" + home.path().string() + "' && " + env);
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_empty(home.path())) << "neither the real save nor a folder named --report";
    }
}

// The picture's path runs through a plain file, so it can never be created. The run is not
// headless, since `--headless` with `--screenshot` is already refused with exit 2, and 100000000
// is the highest frame count accepted, so the command line itself is valid.
TEST(CommandLine, UnwritableScreenshotIsTheOnlyLineAndExitOneBeforeAnyFrame) {
    TempDir d;
    { std::ofstream(d / "plainfile") << "x"; }
    // Far more frames than a test could wait for: only a refusal up front ends this run.
    RunResult r = runGame("--frames 100000000 --screenshot '" +
                              (d / "plainfile" / "shot.png").string() + "' " + dataDir(d),
                          "SDL_VIDEODRIVER=offscreen timeout 30");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(d / "data"));
}

TEST(CommandLine, ReportedRealTimeIsTheWallClockNotTheFixedStep) {
    TempDir d;
    // Twenty one-second steps of an empty scene take a fraction of a second.
    RunResult r = runGame("--headless --frames 20 --fixed-dt 1 --report " + dataDir(d));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto j = nlohmann::json::parse(r.outLines().back());
    EXPECT_NEAR(j["gameTime"].get<double>(), 20.0 / 3.0, 1e-3) << "each step clamped to 1/3 s";
    EXPECT_GT(j["realTime"].get<double>(), 0.0);
    // The requested steps add up to 20 s, so a real time summed from them would break this bound.
    EXPECT_LT(j["realTime"].get<double>(), 15.0);
}

// The ALSA library prints messages of its own when a device cannot be opened; the test asks for a
// missing one and checks that none of them reach stderr.
TEST(CommandLine, WithoutASoundDeviceStderrHoldsOnlyTheGamesOwnLines) {
    TempDir d;
    RunResult r = runGame("--frames 2 " + dataDir(d),
                          "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& line : r.errLines())
        EXPECT_TRUE(line.starts_with("zerathon: ")) << line;
    // One line about the missing sound is allowed but not required; the run must succeed either
    // way.
    EXPECT_LE(r.errLines().size(), 1u) << r.err;
}

TEST(CommandLine, DamagedSettingsAreSetAsideAndTheGameStartsFresh) {
    TempDir d;
    fs::create_directories(d / "data");
    const std::string garbage = "this is not a settings store\n\x01\x02\x03 at all";
    {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the game starts.
        std::ofstream(d / "data" / "settings.db", std::ios::binary) << garbage;
    }
    RunResult r = runGame("--headless --frames 5 --report " + dataDir(d));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    fs::path kept;
    // Only the start of the kept file's name is fixed, so the folder is searched for it.
    for (auto& e : fs::directory_iterator(d / "data"))
        if (e.path().filename().string().starts_with("settings.db.damaged-")) kept = e.path();
    ASSERT_FALSE(kept.empty());
    // The damaged file must survive byte for byte, so that whatever it held can still be
    // recovered.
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

// A folder cannot be made beneath a plain file, whatever the user's permissions. The command line
// is well formed, hence exit 1 and not 2.
TEST(CommandLine, DataDirThatCannotBeCreatedIsOneErrorAndExitOne) {
    TempDir d;
    { std::ofstream(d / "plainfile") << "x"; }
    RunResult r = runGame("--headless --frames 5 --data-dir '" + (d / "plainfile" / "sub").string() +
                          "'");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("error"), std::string::npos);
}

// Neither run passes `--data-dir`. They can share one temporary folder because the two rules lead
// to different places in it: directly under XDG_DATA_HOME, but under .local/share in HOME.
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
