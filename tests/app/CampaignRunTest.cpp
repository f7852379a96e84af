// The campaign driver plays from the splash as a player would: through the menu (settings and
// the quit dialog on the way), the store (the first jet for sale is refused for want of cash),
// the mission selection and the briefing into the first mission, which it completes and
// follows with "next" into the second. A fixed step and seed repeat the run exactly.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace {

nlohmann::json campaignReport(const TempDir& d, int frames) {
    RunResult r = runGame("--headless --autopilot campaign --fixed-dt 0.0166667 --seed 1 --frames " +
                          std::to_string(frames) + " --report --data-dir '" + (d / "data").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto lines = r.outLines();
    if (lines.empty()) return {};
    return nlohmann::json::parse(lines.back());
}

TEST(CampaignRun, FromTheSplashThroughTheScreensIntoTheSecondMission) {
    TempDir a, b;
    const nlohmann::json first = campaignReport(a, 5200);
    const auto& s = first["settings"];
    ASSERT_TRUE(s.is_object());
    // By then "next" has stored the second mission and the driver is in its briefing or in it.
    const std::string scene = first["scene"];
    EXPECT_TRUE(scene == "mission2" || scene == "Scene2d") << scene;
    EXPECT_EQ(s["level"], "Scene2d");
    EXPECT_EQ(s["UnLockedLevel"], 3);
    EXPECT_GT(s["star1"].get<double>(), 0.0);
    EXPECT_LE(s["star1"].get<double>(), 1.0);
    // The first mission pays 1500, each jet shot down 1000; nothing was bought.
    const int cash = s["cash"].get<int>();
    EXPECT_GE(cash, 1500);
    EXPECT_EQ((cash - 1500) % 1000, 0);
    EXPECT_FALSE(s.contains("mirage"));
    EXPECT_EQ(s["helinum"], 0) << "the driver went back to the jet it owns";
    // The menu's volumes were stepped down and up again.
    EXPECT_FLOAT_EQ(s["sound"].get<float>(), 0.6f);

    const nlohmann::json second = campaignReport(b, 5200);
    EXPECT_EQ(second["settings"].dump(), s.dump());
    EXPECT_EQ(second["player"].dump(), first["player"].dump());
}

} // namespace
