#include "app/Options.h"

#include <charconv>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/autopilot/Autopilot.h"

namespace app {

namespace {
// "WxH" with both sides whole numbers from 1 to 16384.
bool parseSize(const std::string& text, ScreenSize& size) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= 16384;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), size.width) && number(all.substr(x + 1), size.height);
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
            ScreenSize size;
            if (!parseSize(v, size))
                throw CLI::ValidationError("--size", "expects WxH, e.g. 1280x720, not " + v);
            o.size = size;
        },
        "Window size in points, WxH (default 1280x720; headless: the screen size)");
    cli.add_option("--autopilot", o.autopilot, "Fly the player's jet with this driver (takeoff, attack)")
        ->check([](const std::string& name) {
            return content::autopilotKnown(name) ? std::string() : "no autopilot named " + name;
        });
    cli.add_option("--screenshot", o.screenshot, "At exit, write the last frame to this PNG file")
        ->excludes(headless);
    cli.add_option("--scene", o.scene, "Start in this scene instead of build index 0");
    cli.add_option("--frames", o.frames, "Run this many frames, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-dt", o.fixedDt,
                   "Every frame advances exactly this many seconds (deterministic runs)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", o.seed, "Seed of the random generator");
    cli.add_option("--data-dir", o.dataDir,
                   "Where the settings live (default $XDG_DATA_HOME/zerathon, else "
                   "~/.local/share/zerathon)");
    cli.add_flag("--list-scenes", o.listScenes, "List the scenes of the build and quit");
    cli.add_flag("--report", o.report, "At exit, print a JSON report as the last line");
    cli.add_flag("--verbose", o.verbose, "Also print the debug log");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        parsed.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        std::string msg = e.what();
        for (char& c : msg)
            if (c == '\n') c = ' ';
        err << "zerathon: " << msg << "\n";
        parsed.exitCode = 2;
    }
    return parsed;
}

} // namespace app
