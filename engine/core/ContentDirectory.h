#pragma once
// Where the installed game keeps its read-only content (fonts, sounds): a `content` folder
// beside the executable or a few folders above it (a build tree keeps the executable in
// build/<preset>/app, below the source tree's content). Found from the executable's own path,
// never from the working directory, so a folder the game is started from cannot supply files.

#include <filesystem>

namespace eng {

// The content folder of a game whose executable is at `executable`: the first of its
// folder and up to three folders above holding content/fonts. Empty when there is none.
std::filesystem::path findContentDirectory(const std::filesystem::path& executable);

// The content folder of this process (found once); empty when there is none.
const std::filesystem::path& contentDirectory();

} // namespace eng
