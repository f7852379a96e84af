/*
 * Parses the command line, then either exits with the code parsing chose or runs the game.
 */
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    return app::runGame(parsed.options, content::buildScenes(), std::cout, std::cerr);
}
