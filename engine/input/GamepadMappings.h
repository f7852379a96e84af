#pragma once
// Extra gamepad mappings beside the ones SDL carries for the common pads: a file in the
// community database's format (one pad a line: "GUID,name,a:b0,b:b1,...,platform:Linux,"),
// read from the data directory when the player puts one there. The file is outside input, so
// it is read with care: a file larger than maxMappingFileBytes is refused, and each line is
// checked on its own (a GUID of 32 hex digits, a name, then key:value fields only, no control
// characters), so a broken line is skipped without losing the others.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr std::size_t maxMappingFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxMappingLineBytes = 4096;

// The lines of `text` that are sound mappings for `platform` (a line naming no platform fits
// every one); comments, blank lines and broken lines are left out.
std::vector<std::string> gamepadMappingLines(std::string_view text, std::string_view platform);

struct MappingLoad {
    bool found = false; // the file exists
    int added = 0;      // lines SDL took
    int refused = 0;    // sound lines SDL did not take
    std::string error;  // why the file was refused, or empty
};

// Adds the file's mappings to SDL's (the game-controller subsystem must be up). A missing file
// is no error; one line says what was taken, a warning says why a file was refused.
MappingLoad loadGamepadMappings(const std::filesystem::path& file);

// Starts SDL's game-controller layer, so pads plugged in now and later arrive as events, then
// adds the mappings file's pads. With a window only: a headless run has no SDL.
MappingLoad startGamepads(const std::filesystem::path& mappingFile);

} // namespace eng
