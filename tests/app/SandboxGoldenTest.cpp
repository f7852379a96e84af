// The sandbox's picture after four seconds must keep looking like the committed reference,
// drawn with desktop OpenGL and with OpenGL ES alike, offscreen and in a window on Xvfb.
//
// Refreshing the reference after a deliberate change of the look:
//   ZR_UPDATE_GOLDEN=1 build/<dir>/tests/app_tests --gtest_filter='*SandboxGolden*'
// rewrites tests/app/golden/sandbox_320x180.png from the offscreen desktop run; look at it before
// committing. A failing run leaves its shrunk picture in <temp>/zerathon-golden/ to compare.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "GoldenImage.h"
#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
constexpr int kWidth = 320, kHeight = 180;
// Per channel, out of 255: rendering noise (particles, dithering of the sky) stays far below;
// a moved jet, a missing building or a changed colour does not.
constexpr double kMaxMean = 2.0;
constexpr double kMaxTile = 12.0;
constexpr int kTile = 16;

const fs::path kGolden = fs::path(ZR_SOURCE_DIR) / "tests/app/golden/sandbox_320x180.png";

bool updating() {
    const char* v = std::getenv("ZR_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct Display {
    const char* name;
    const char* env;
    bool virtualDisplay;
    bool es; // drawn with OpenGL ES (--gl es)
};

void PrintTo(const Display& d, std::ostream* os) {
    *os << d.name;
}

RgbImage shotOfSandbox(const Display& display) {
    TempDir d;
    const fs::path shot = d / "out.png";
    RunResult r = runGame(std::string("--scene sandbox --frames 240 --fixed-dt 0.0166667 "
                                      "--render-scale 1 --gl ") +
                              (display.es ? "es" : "desktop") + " --screenshot '" + shot.string() +
                              "' --report --data-dir '" + (d / "data").string() + "'",
                          display.env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The picture must come from the API asked for, not from a quiet fallback to the other.
    const auto lines = r.outLines();
    const std::string gl =
        lines.empty() ? "" : nlohmann::json::parse(lines.back(), nullptr, false).value("gl", "");
    EXPECT_EQ(gl.rfind("OpenGL ES", 0) == 0, display.es) << gl;
    const RgbImage full = loadRgb(shot);
    EXPECT_EQ(full.width, 1280);
    EXPECT_EQ(full.height, 720);
    return boxDownscale(full, kWidth, kHeight);
}

const char* const kXvfb = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1280x720x24'";

class SandboxGolden : public testing::TestWithParam<Display> {};
} // namespace

TEST_P(SandboxGolden, LooksLikeTheReference) {
    const Display& display = GetParam();
    if (display.virtualDisplay && !haveXvfb()) GTEST_SKIP() << "no xvfb-run";
    const RgbImage now = shotOfSandbox(display);
    ASSERT_FALSE(now.empty());
    if (updating() && !display.virtualDisplay && !display.es) {
        fs::create_directories(kGolden.parent_path());
        ASSERT_TRUE(saveRgb(kGolden, now));
        std::cout << "rewrote " << kGolden << "\n";
        return;
    }
    const RgbImage golden = loadRgb(kGolden);
    ASSERT_FALSE(golden.empty()) << "no reference picture at " << kGolden;
    const ImageDifference diff = difference(now, golden, kTile);
    if (diff.mean < kMaxMean && diff.worstTile < kMaxTile) return;
    const fs::path keep = fs::temp_directory_path() / "zerathon-golden";
    fs::create_directories(keep);
    const fs::path candidate = keep / (std::string("sandbox_") + display.name + ".png");
    saveRgb(candidate, now);
    ADD_FAILURE() << "the sandbox no longer looks like " << kGolden << ": mean difference "
                  << diff.mean << " (limit " << kMaxMean << "), worst " << kTile << "px tile "
                  << diff.worstTile << " at (" << diff.worstTileX << ", " << diff.worstTileY
                  << ") (limit " << kMaxTile << "). This run's picture: " << candidate
                  << ". If the change is wanted, rerun with ZR_UPDATE_GOLDEN=1.";
}

INSTANTIATE_TEST_SUITE_P(
    Displays, SandboxGolden,
    testing::Values(Display{"offscreen", "SDL_VIDEODRIVER=offscreen", false, false},
                    Display{"xvfb", kXvfb, true, false},
                    Display{"offscreen_es", "SDL_VIDEODRIVER=offscreen", false, true},
                    Display{"xvfb_es", kXvfb, true, true}),
    [](const testing::TestParamInfo<Display>& p) { return std::string(p.param.name); });

// The comparison itself: shrinking hides pixel noise, one wrong patch is still caught.
TEST(GoldenImageComparison, ForgivesNoiseButNotAWrongPatch) {
    RgbImage base{kWidth * 4, kHeight * 4, {}};
    base.rgb.resize(std::size_t(base.width) * base.height * 3);
    for (std::size_t i = 0; i < base.rgb.size(); ++i)
        base.rgb[i] = static_cast<std::uint8_t>((i / 3 % std::size_t(base.width)) * 255 /
                                                std::size_t(base.width)); // a left-right ramp
    RgbImage noisy = base, patched = base;
    for (std::size_t i = 0; i < noisy.rgb.size(); i += 7)
        noisy.rgb[i] = static_cast<std::uint8_t>(noisy.rgb[i] ^ 0x3f); // scattered bad pixels
    for (int y = 200; y < 280; ++y) // an 80 px square, a fiftieth of the picture, turned black
        for (int x = 600; x < 680; ++x)
            for (int c = 0; c < 3; ++c) patched.rgb[(std::size_t(y) * base.width + x) * 3 + c] = 0;

    const RgbImage small = boxDownscale(base, kWidth, kHeight);
    const ImageDifference n = difference(boxDownscale(noisy, kWidth, kHeight), small, kTile);
    const ImageDifference p = difference(boxDownscale(patched, kWidth, kHeight), small, kTile);
    EXPECT_LT(n.worstTile, kMaxTile);
    EXPECT_LT(p.mean, kMaxMean); // the whole picture alone would let it pass...
    EXPECT_GT(p.worstTile, kMaxTile); // ...its worst tile does not
    EXPECT_TRUE(boxDownscale(base, 300, kHeight).empty()); // sizes must divide evenly
}
