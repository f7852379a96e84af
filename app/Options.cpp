#include "app/Options.h"

#include <ostream>

#include <CLI/CLI.hpp>

namespace app {

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    CLI::App cli{"Zerathon: arcade fighter-jet combat", "zerathon"};
    cli.add_flag("--headless", o.headless, "No window and no audio device");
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
