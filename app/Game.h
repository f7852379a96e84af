#pragma once
// Runs the game for a parsed command line; returns the process exit code.

#include <iosfwd>

#include "app/Options.h"
#include "engine/core/SceneRegistry.h"

namespace app {

// Exit codes: 0 normal end, 1 the game could not start (data directory), 2 bad command line.
int runGame(const Options& options, const eng::SceneRegistry& scenes, std::ostream& out,
            std::ostream& err);

// The data directory used when --data-dir is not given; empty when none can be found.
std::string defaultDataDir();

} // namespace app
