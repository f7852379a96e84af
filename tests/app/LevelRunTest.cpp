// The levels played end to end by the mission autopilot, and left alone.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "RunGame.h"

namespace {

nlohmann::json levelReport(const TempDir& d, const std::string& scene, int frames,
                           bool autopilot = true) {
    RunResult r = runGame("--headless --scene '" + scene + "' " +
                          (autopilot ? "--autopilot mission " : "") + "--frames " +
                          std::to_string(frames) + " --fixed-dt 0.0166667 --seed 1 --report " +
                          "--data-dir '" + (d / "data").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back());
}

struct LevelCase {
    const char* name;
    const char* scene;
    int frames;
    std::optional<int> unlock;
    const char* starKey;
    int cash; // the level's reward plus 1000 for each enemy jet shot down
};

class LevelRun : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelRun, TheMissionAutopilotCompletesItAndTheStoreGetsWhatTheLevelPays) {
    const LevelCase& c = GetParam();
    TempDir d;
    const nlohmann::json report = levelReport(d, c.scene, c.frames);
    ASSERT_TRUE(report["mission"].is_object()) << report.dump();
    EXPECT_EQ(report["mission"]["outcome"], "complete");
    EXPECT_GT(report["mission"]["remaining"].get<double>(), 0);
    const auto& s = report["settings"];
    EXPECT_EQ(s.contains("UnLockedLevel"), c.unlock.has_value());
    if (c.unlock) {
        EXPECT_EQ(s["UnLockedLevel"], *c.unlock);
    }
    for (const char* key : {"star1", "star2", "star3", "star4", "star5", "star6"})
        EXPECT_EQ(s.contains(key), c.starKey && std::string(key) == c.starKey) << key;
    if (c.starKey) {
        const double star = s[c.starKey].get<double>();
        EXPECT_GT(star, 0);
        EXPECT_LE(star, 1);
    }
    EXPECT_EQ(s.value("cash", 0), c.cash);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRun,
    ::testing::Values(LevelCase{"RunwayTest", "Scene0d a", 1600, 2, "star1", 0},
                      LevelCase{"BorderRun", "Scene1d", 1200, 3, "star1", 1500 + 1000},
                      LevelCase{"EnemyBase", "Scene4d", 3000, {}, nullptr, 7500},
                      LevelCase{"TwoRaiders", "Scene6d", 7800, {}, nullptr, 15000 + 2000}),
    [](const ::testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.name); });

// Each level twice on one seed: everything the report shows (the jet's position, speed and
// hit points, the countdown, what the level wrote to the store) comes out the same, wall-clock
// fields aside. Each run lasts past the level's first kill (or its finish), so a difference
// anywhere on the way there moves the jet or the clock.
struct SeedCase {
    const char* name;
    const char* scene;
    int frames;
};

class LevelSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(LevelSeed, TheSameSeedPlaysTheSameLevel) {
    const SeedCase& c = GetParam();
    TempDir a, b;
    nlohmann::json first = levelReport(a, c.scene, c.frames);
    nlohmann::json second = levelReport(b, c.scene, c.frames);
    for (auto* r : {&first, &second}) {
        r->erase("realTime");
        r->erase("fps");
        r->erase("firstFrameMs");
    }
    EXPECT_TRUE(first["player"].is_object() || first["mission"]["outcome"] == "failed")
        << first.dump();
    EXPECT_EQ(first.dump(), second.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSeed,
    ::testing::Values(SeedCase{"RunwayTest", "Scene0d a", 1500}, SeedCase{"BorderRun", "Scene1d", 1100},
                      SeedCase{"AirbaseEscape", "Scene2d", 800}, SeedCase{"Perimeter", "Scene3d", 1500},
                      SeedCase{"EnemyBase", "Scene4d", 2500}, SeedCase{"HarderEscape", "Scene2d 1", 800},
                      SeedCase{"HarderBorderRun", "Scene1d 1", 900},
                      SeedCase{"FiveInbound", "Scene5d", 4200}, SeedCase{"TwoRaiders", "Scene6d", 4200}),
    [](const ::testing::TestParamInfo<SeedCase>& p) { return std::string(p.param.name); });

TEST(LevelRun, LeftAloneTheLevelFailsWhenTheCountdownRunsOut) {
    TempDir d;
    const nlohmann::json report = levelReport(d, "Scene2d 1", 90 * 60 + 120, false);
    EXPECT_EQ(report["mission"]["outcome"], "failed");
    EXPECT_EQ(report["mission"]["remaining"], 0.0);
    EXPECT_FALSE(report["settings"].contains("UnLockedLevel"));
}

TEST(LevelRun, MissionIsNullOutsideALevel) {
    TempDir d;
    EXPECT_TRUE(levelReport(d, "combattest", 3, false)["mission"].is_null());
}

} // namespace
