/*
 * Turns argv into an Options value, or into an exit code when the program should end at once.
 * CLI11 splits the command line; flags that carry a value reach a callback as plain text, which
 * the helpers before parseCommandLine check. A value is turned down by throwing through refuse():
 * the exception leaves cli.parse(), and the catch blocks at the end make it one line on err and
 * exit code 2. Callers must therefore look at exitCode before using the options, which may be half
 * filled by then.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "content/autopilot/Autopilot.h"
#include "engine/platform/TestAds.h"

namespace app {

namespace {
// The whole of `text` as a number of type T; false for anything else (signs, spaces, hex,
// fractions for whole numbers, values out of T's range).
template <class T> bool wholeText(std::string_view text, T& out) {
    // from_chars stops at the first character it cannot use, so ptr == end is what rejects "12x":
    // that reads 12, leaves it in out and still returns false. A minus sign is read for signed
    // types, so callers check the lower bound themselves.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides whole numbers from 1 to 16384.
bool parseSize(const std::string& text, ScreenSize& size) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        return wholeText(s, out) && out >= 1 && out <= 16384;
    };
    // An x at the very end still gives a valid substr, an empty one, which fails as a number.
    // "1280x720x2" splits at the first x and fails on "720x2".
    const std::string_view all(text);
    return number(all.substr(0, x), size.width) && number(all.substr(x + 1), size.height);
}

[[noreturn]] void refuse(const std::string& flag, const std::string& why) {
    throw CLI::ValidationError(flag, why);
}

// Names, paths and driver names: a value that starts with '-' is almost always the next flag
// taken by mistake (`--data-dir --report`), and an empty one would quietly mean the default.
std::string nameValue(const std::string& flag, const std::string& value, const char* what) {
    // Empty is tested first because front() on an empty string is undefined.
    if (value.empty()) refuse(flag, std::string("needs ") + what + ", not an empty string");
    if (value.front() == '-')
        refuse(flag, std::string("needs ") + what + ", not the flag " + value +
                         " (write ./" + value + " if that is its name)");
    return value;
}

// 0 is accepted and differs from leaving the flag out: the frame loop then ends before its first
// frame.
long framesValue(const std::string& value) {
    long frames = 0;
    if (!wholeText(value, frames) || frames < 0 || frames > kMaxFrames)
        refuse("--frames", "expects a whole number from 0 to " + std::to_string(kMaxFrames) +
                               ", not " + value);
    return frames;
}

// The range in the message is typed out by hand, so it must change together with kMinFixedDt and
// kMaxFixedDt.
double fixedDtValue(const std::string& value) {
    double dt = 0;
    // from_chars also reads "nan" and "inf"; the range test below turns both away.
    if (!wholeText(value, dt) || !std::isfinite(dt) || dt < kMinFixedDt || dt > kMaxFixedDt)
        refuse("--fixed-dt", "expects seconds from 0.0001 to 1, not " + value);
    return dt;
}

// "auto" becomes 0, which no typed number can produce, since those below 0.25 are refused. NaN
// would slip past both comparisons, so isfinite is needed.
float renderScaleValue(const std::string& value) {
    if (value == "auto") return 0.0f;
    double scale = 0;
    if (!wholeText(value, scale) || !std::isfinite(scale) || scale < 0.25 || scale > 1)
        refuse("--render-scale", "expects auto or a share from 0.25 to 1, not " + value);
    return static_cast<float>(scale);
}

// For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of wrapping
// round to 2^64 - 1.
std::uint64_t seedValue(const std::string& value) {
    std::uint64_t seed = 0;
    if (!wholeText(value, seed))
        refuse("--seed", "expects a whole number from 0 to 2^64 - 1, not " + value);
    return seed;
}
} // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    CLI::App cli{"Zerathon: arcade fighter-jet combat", "zerathon"};
    auto* headless = cli.add_flag("--headless", o.headless, "No window and no audio device");
    cli.add_option_function<std::string>(
        "--size",
        [&o](const std::string& v) {
            // Parsed into a local, because parseSize may already have set the width when the
            // height fails.
            ScreenSize size;
            if (!parseSize(v, size)) refuse("--size", "expects WxH, e.g. 1280x720, not " + v);
            o.size = size;
        },
        "Window size in points, WxH (default 1280x720; headless: the screen size)")
        ->type_name("WxH");
    cli.add_option_function<std::string>(
        "--autopilot",
        [&o](const std::string& v) {
            // Stored before the lookup, so an unknown driver's name stays in the options beside
            // exit code 2.
            o.autopilot = nameValue("--autopilot", v, "a driver name");
            if (!content::autopilotKnown(v)) refuse("--autopilot", "no autopilot named " + v);
        },
        "Let a driver play: takeoff, attack, mission, dive, pause, options, remap, or campaign (the whole game from the splash)")
        ->type_name("NAME");
    cli.add_option_function<std::string>(
        "--ads",
        [&o](const std::string& v) {
            if (!eng::parseTestAdsMode(v))
                refuse("--ads", "expects test, none or flaky, not " + v);
            // The text is kept rather than the parsed mode; runGame parses it again.
            o.ads = v;
        },
        "Ads of the test-ads service: test (default), none (every load fails) or flaky")
        ->type_name("MODE");
    cli.add_option_function<std::string>(
           "--screenshot",
           [&o](const std::string& v) { o.screenshot = nameValue("--screenshot", v, "a file name"); },
           "At exit, write the last frame to this PNG file")
        ->type_name("FILE")
        ->excludes(headless);
    cli.add_option_function<std::string>(
        "--scene", [&o](const std::string& v) { o.scene = nameValue("--scene", v, "a scene name"); },
        "Start in this scene instead of build index 0")
        ->type_name("NAME");
    cli.add_option_function<std::string>(
        "--frames", [&o](const std::string& v) { o.frames = framesValue(v); },
        "Run this many frames (0 to 100000000), then quit")
        ->type_name("N");
    cli.add_option_function<std::string>(
        "--fixed-dt", [&o](const std::string& v) { o.fixedDt = fixedDtValue(v); },
        "Every frame advances exactly this many seconds, 0.0001 to 1 (deterministic runs)")
        ->type_name("S");
    cli.add_option_function<std::string>(
        "--seed", [&o](const std::string& v) { o.seed = seedValue(v); },
        "Seed of the random generator, a whole number from 0 to 2^64 - 1")
        ->type_name("N");
    // Without the flag renderScale stays empty, and runGame then leaves the stored setting as it
    // is.
    cli.add_option_function<std::string>(
        "--render-scale", [&o](const std::string& v) { o.renderScale = renderScaleValue(v); },
        "Draw the 3D scene at this share of the window's resolution, 0.25 to 1, or auto "
        "(chosen to hold the frame rate on a software rasteriser); kept for later runs "
        "(default 1)")
        ->type_name("S");
    cli.add_option_function<std::string>(
        "--gl",
        [&o](const std::string& v) {
            const auto api = eng::parseGlApi(v);
            if (!api) refuse("--gl", "expects desktop or es, not " + v);
            o.gl = *api;
        },
        "The kind of OpenGL to draw with: desktop (OpenGL 3.3 core, the default) or es "
        "(OpenGL ES 3.0, as on phones, and the default of an Android build)")
        ->type_name("API")
        ->excludes(headless);
    cli.add_option_function<std::string>(
        "--data-dir",
        [&o](const std::string& v) { o.dataDir = nameValue("--data-dir", v, "a directory"); },
        "Where the settings live (default $XDG_DATA_HOME/zerathon, else "
        "~/.local/share/zerathon)")
        ->type_name("DIR");
    cli.add_flag("--list-scenes", o.listScenes, "List the scenes of the build and quit");
    cli.add_flag("--report", o.report, "At exit, print a JSON report as the last line");
    cli.add_flag("--verbose", o.verbose, "Also print the debug log");
    // CallForHelp is itself a ParseError, so its catch must come first, or --help would go to err
    // and return 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        parsed.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        // Refusals quote what was typed, so a line break inside a value would otherwise split the
        // error over several lines.
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n' || c == '\r') c = ' ';
        err << "zerathon: " << msg << "\n";
        parsed.exitCode = 2;
    }
    return parsed;
}

} // namespace app
