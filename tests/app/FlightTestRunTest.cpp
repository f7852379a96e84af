/*
 * Flies whole headless runs under the takeoff, attack and dive autopilots and checks the JSON
 * report printed at the end. The player's entry there is an object while the jet exists and null
 * when there is none, whether it was wrecked or the scene never had one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace {
// Flies 3600 steps of 0.0166667 s, about a minute. With no output it returns a null value, which
// the caller's `contains` check turns into a plain failure.
nlohmann::json takeoffReport(const TempDir& d) {
    RunResult r = runGame("--headless --scene flighttest --autopilot takeoff --frames 3600 "
                          "--fixed-dt 0.0166667 --report --data-dir '" +
                          (d / "data").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto lines = r.outLines();
    if (lines.empty()) return {};
    return nlohmann::json::parse(lines.back());
}
} // namespace

TEST(FlightTestRun, AutopilotTakesOffRaisesTheGearAndRepeatsToTheLastDigit) {
    TempDir a, b;
    const nlohmann::json first = takeoffReport(a);
    // This has to come before the lookup below: `first` is const, and reading a missing key of a
    // const JSON object is undefined.
    ASSERT_TRUE(first.contains("player"));
    const auto& p = first["player"];
    ASSERT_TRUE(p.is_object());
    EXPECT_FALSE(p["Landed"].get<bool>());
    EXPECT_TRUE(p["gearUp"].get<bool>());
    EXPECT_GT(p["y"].get<double>(), 60);
    EXPECT_EQ(p["hp"], 100);
    EXPECT_EQ(first["scene"], "flighttest");

    const nlohmann::json second = takeoffReport(b);
    // Comparing the dumped text covers every field of the jet at once, with no tolerance.
    EXPECT_EQ(second["player"].dump(), p.dump());
}

TEST(FlightTestRun, ReportSaysNullWithoutAPlayerJet) {
    TempDir d;
    RunResult r = runGame("--headless --frames 2 --report --data-dir '" + (d / "data").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(nlohmann::json::parse(r.outLines().back())["player"].is_null());
}

// The level's defences and fighters shoot back, so the run takes a seed whose fight the jet
// comes through.
TEST(CombatTestRun, AttackAutopilotShootsDownAJetAndEachKillPays1000) {
    TempDir d;
    RunResult r = runGame("--headless --scene combattest --autopilot attack --frames 7200 "
                          "--fixed-dt 0.0166667 --seed 2 --report --data-dir '" +
                          (d / "data").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto report = nlohmann::json::parse(r.outLines().back());
    // The default of 0 stands in when no kill has stored any cash, so the next check fails
    // cleanly.
    const int cash = report["settings"].value("cash", 0);
    // Needed beside the remainder check, which a cash of 0 would also pass.
    EXPECT_GE(cash, 1000);
    EXPECT_EQ(cash % 1000, 0); // nothing but kills pays in this level
    EXPECT_FALSE(report["player"]["Landed"].get<bool>());
}

// Full throttle and the stick forward: the ground is solid, the jet is wrecked on it.
TEST(DiveRun, TheJetMeetsTheGroundAndIsGoneInBothLevels) {
    for (const char* scene : {"combattest", "flighttest"}) {
        // A new folder for each level keeps the first dive's settings out of the second.
        TempDir d;
        RunResult r = runGame(std::string("--headless --scene ") + scene +
                              " --autopilot dive --frames 3600 --fixed-dt 0.0166667 --seed 1 "
                              "--report --data-dir '" + (d / "data").string() + "'");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto report = nlohmann::json::parse(r.outLines().back());
        EXPECT_TRUE(report["player"].is_null()) << scene << ": " << report["player"].dump();
    }
}
