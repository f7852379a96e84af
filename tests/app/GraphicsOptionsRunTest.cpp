// The graphics choices in the real game: a render scale kept under its old key is still the
// one used (until the flag or the options page keeps a new one), and the frame cap paces the
// loop.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunGame.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {

std::string dataDir(const TempDir& d) {
    return "--data-dir '" + (d / "data").string() + "'";
}

void storeFloat(const TempDir& d, const char* key, float value) {
    auto store = eng::SqliteSettingsStore::open(d / "data");
    ASSERT_TRUE(store);
    store->setFloat(key, value);
}

nlohmann::json report(const RunResult& r) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(r.outLines().back());
}

TEST(GraphicsOptionsRun, ARenderScaleKeptUnderTheOldKeyIsStillUsedUntilTheFlagKeepsANewOne) {
    TempDir d;
    storeFloat(d, "video.renderScale", 0.6f);
    const std::string run = "--scene RenderCheck --frames 3 --size 320x200 --report " + dataDir(d);
    auto j = report(runGame(run, "SDL_VIDEODRIVER=offscreen"));
    EXPECT_NEAR(j["renderScale"].get<double>(), 0.6, 1e-6);

    j = report(runGame(run + " --render-scale 1", "SDL_VIDEODRIVER=offscreen"));
    EXPECT_EQ(j["renderScale"].get<double>(), 1.0);
    EXPECT_EQ(j["settings"]["opt.graphics.renderScale"].get<double>(), 1.0);
    EXPECT_NEAR(j["settings"]["video.renderScale"].get<double>(), 0.6, 1e-6) << "left as it was";
    j = report(runGame(run, "SDL_VIDEODRIVER=offscreen"));
    EXPECT_EQ(j["renderScale"].get<double>(), 1.0) << "the new key wins from now on";
}

// Without a fixed step the loop waits out each frame's share of a second under the cap.
TEST(GraphicsOptionsRun, TheFrameCapPacesTheLoop) {
    TempDir d;
    {
        auto store = eng::SqliteSettingsStore::open(d / "data");
        ASSERT_TRUE(store);
        store->setInt("opt.graphics.frameCap", 0); // the first choice, 30
    }
    const auto j = report(runGame("--headless --scene sandbox --frames 30 --report " + dataDir(d)));
    EXPECT_GE(j["realTime"].get<double>(), 0.95) << "30 frames at 30 a second";
}

} // namespace
