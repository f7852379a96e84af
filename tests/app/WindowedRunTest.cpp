// The windowed game end to end: SDL's offscreen driver gives it a GL context without a display.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
// runGame puts this text in front of the binary's path in the shell command, so the setting holds
// for that one process and not for the test program itself.
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";

std::string dataDir(const TempDir& d) {
    return "--data-dir '" + (d / "data").string() + "'";
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// Asks stb for four channels whatever the file holds, so the buffer is width * height * 4 bytes. A
// picture that can't be read leaves rgba empty, which is what callers can check.
Image load(const fs::path& p) {
    Image img;
    int channels = 0;
    unsigned char* px = stbi_load(p.c_str(), &img.width, &img.height, &channels, 4);
    if (px) img.rgba.assign(px, px + static_cast<std::size_t>(img.width) * img.height * 4);
    stbi_image_free(px);
    return img;
}

// Packs red, green and blue into one integer, red lowest, and counts the different values: bytes
// 1, 2, 3 become 0x030201. Alpha is left out, so pixels differing only in opacity count once.
std::size_t distinctColours(const Image& img) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        colours.insert(img.rgba[i] | img.rgba[i + 1] << 8 | img.rgba[i + 2] << 16);
    return colours.size();
}
} // namespace

TEST(WindowedRun, ScreenshotOfTheLastFrameHasTheWindowSizeAndAPicture) {
    TempDir d;
    const fs::path shot = d / "out.png";
    RunResult r = runGame("--scene RenderCheck --frames 5 --size 320x200 --report --screenshot '" +
                              shot.string() + "' " + dataDir(d),
                          kOffscreen);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Image img = load(shot);
    EXPECT_EQ(img.width, 320);
    EXPECT_EQ(img.height, 200);
    // Sky, ground, trees, fog and smooth edges: far more than a handful of colours.
    EXPECT_GT(distinctColours(img), 500u);
    // The report is read from the last line of output, so other lines may come before it.
    auto report = nlohmann::json::parse(r.outLines().back());
    EXPECT_EQ(report["frames"], 5);
    EXPECT_GT(report["fps"].get<double>(), 0);
}

TEST(WindowedRun, OffscreenAndVirtualDisplayGiveTheSamePicture) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    TempDir d;
    // The fixed time step keeps the pictures independent of how fast each run draws. The text ends
    // in --screenshot so that each run can append its own quoted path.
    const std::string common = "--scene RenderCheck --frames 3 --fixed-dt 0.02 --size 240x160 " +
                               dataDir(d) + " --screenshot ";
    RunResult a = runGame(common + "'" + (d / "a.png").string() + "'", kOffscreen);
    RunResult b = runGame(common + "'" + (d / "b.png").string() + "'",
                          "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 640x480x24'");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    const Image ia = load(d / "a.png"), ib = load(d / "b.png");
    // Two pictures that both failed to load would compare equal, so one must be shown to hold
    // pixels first.
    ASSERT_FALSE(ia.rgba.empty());
    EXPECT_EQ(ia.rgba, ib.rgba);
}

TEST(WindowedRun, WithoutADisplayOneLineSuggestsHeadlessAndNothingIsWritten) {
    TempDir d;
    // The driver variable is removed along with both display variables, since one inherited from
    // the shell running the tests could still give the game a window.
    RunResult r =
        runGame("--frames 5 " + dataDir(d), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("display"), std::string::npos);
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
    // A refused start must come before the save directory is created.
    EXPECT_FALSE(fs::exists(d / "data"));
}
