// The combat level with every threat at once: left alone, the player's jet is hit; flown by the
// attack autopilot it comes through most fights and is shot down in some.

#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <vector>

#include "RunGame.h"

namespace {

// The player's hit points at the end of a minute in the combat level; 0 once shot down.
int hpAfterAMinute(int seed, const std::string& autopilot) {
    TempDir d;
    std::string args = "--headless --scene combattest --frames 3600 --fixed-dt 0.0166667 --report "
                       "--seed " + std::to_string(seed) + " --data-dir '" + (d / "data").string() + "'";
    if (!autopilot.empty()) args += " --autopilot " + autopilot;
    RunResult r = runGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    if (r.outLines().empty()) return -1;
    const auto player = nlohmann::json::parse(r.outLines().back())["player"];
    return player.is_null() ? 0 : player["hp"].get<int>();
}

TEST(CombatThreats, AJetLeftAloneIsHitByTheDefencesAndFighters) {
    EXPECT_LT(hpAfterAMinute(1, ""), 100);
}

TEST(CombatThreats, TheAttackAutopilotSurvivesMostFightsAndLosesSome) {
    std::vector<int> hp;
    for (int batch : {1, 6}) {
        std::vector<std::future<int>> runs;
        for (int seed = batch; seed < batch + 5; ++seed)
            runs.push_back(std::async(std::launch::async, hpAfterAMinute, seed, "attack"));
        for (auto& run : runs) hp.push_back(run.get());
    }
    int survived = 0, hurt = 0;
    for (int h : hp) {
        survived += h > 0;
        hurt += h < 100;
    }
    EXPECT_GE(survived, 6);
    EXPECT_LE(survived, 9);
    EXPECT_GE(hurt, 6); // the fights are not free
}

} // namespace
