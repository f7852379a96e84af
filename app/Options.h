#pragma once
// The game's command line.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/render/GlApi.h"

namespace app {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Accepted ranges of the numeric flags.
inline constexpr long kMaxFrames = 100'000'000; // some 19 days at 60 frames a second
inline constexpr double kMinFixedDt = 0.0001;
inline constexpr double kMaxFixedDt = 1.0;

struct Options {
    bool headless = false;
    // --size WxH: the window in points (default 1280x720); headless runs take it as the
    // screen size (default that of the engine).
    std::optional<ScreenSize> size;
    std::string screenshot;        // PNG of the last frame, written at exit
    std::string autopilot;         // a driver that flies the player's jet (tests, demos)
    std::string ads = "test";      // the test-ads service's mode: test, none or flaky
    std::string scene;             // empty: build index 0
    std::optional<long> frames;    // run this many frames, then quit
    std::optional<double> fixedDt; // every frame advances exactly this much real time
    std::optional<std::uint64_t> seed;
    // --render-scale: the 3D scene's share of the window's resolution; 0 chooses automatically.
    std::optional<float> renderScale;
    std::string dataDir; // empty: the default data directory
    eng::GlApi gl = eng::kDefaultGlApi; // --gl: the kind of OpenGL the window asks for
    bool listScenes = false;
    bool report = false;
    bool verbose = false;
};

struct ParsedCommandLine {
    Options options;
    // Set when the program should end right away with this code (help, or a bad flag).
    std::optional<int> exitCode;
};

// Checks every flag's form and range; touches no file. A fuzzer may call it with anything.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

} // namespace app
