/*
 * Reads a text file of gamepad mappings and hands the usable lines to SDL. startGamepads brings up
 * SDL's controller subsystem first and then loads the file; the text is cut into lines, each is
 * checked for form and platform, and SDL has the last word on those that pass. Failures go to the
 * log, and a missing or refused file does not stop gamepads.
 */
#include "engine/input/GamepadMappings.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_gamecontroller.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // With <= a trailing comma still yields one last empty field: "a,b," gives a, b and an empty
    // one, dropped below. A second trailing comma leaves an empty field, which soundMapping
    // rejects.
    while (start <= line.size()) {
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        out.push_back(line.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // The format ends each line with a comma.
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

bool isGuid(std::string_view s) {
    if (s.size() != 32) return false;
    // The cast matters: isxdigit is undefined for negative char values.
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool printable(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// True when the line is a sound mapping; `linePlatform` gets its platform field, if any.
bool soundMapping(std::string_view line, std::string_view& linePlatform) {
    if (line.size() > maxMappingLineBytes || !printable(line)) return false;
    const auto f = fields(line);
    if (f.size() < 3 || !isGuid(f[0]) || f[1].empty()) return false;
    linePlatform = {};
    for (std::size_t i = 2; i < f.size(); ++i) {
        // Key and value must both be non-empty: "a:b0" passes, ":b0" and "a:" do not.
        const std::size_t colon = f[i].find(':');
        if (colon == std::string_view::npos || colon == 0 || colon + 1 == f[i].size()) return false;
        if (f[i].substr(0, colon) == "platform") linePlatform = f[i].substr(colon + 1);
    }
    return true;
}

} // namespace

std::vector<std::string> gamepadMappingLines(std::string_view text, std::string_view platform) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // When no newline was left this lands past the end of the text and stops the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::string_view linePlatform;
        if (!soundMapping(line, linePlatform)) continue;
        if (!linePlatform.empty() && linePlatform != platform) continue;
        out.emplace_back(line);
    }
    return out;
}

MappingLoad loadGamepadMappings(const std::filesystem::path& file) {
    MappingLoad r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return r;
    r.found = true;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before reading, so an oversized file is refused without being loaded
    // into memory.
    if (ec || size > maxMappingFileBytes) {
        r.error = ec ? ec.message() : "larger than " + std::to_string(maxMappingFileBytes / (1024 * 1024)) + " MB";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that did not open leaves the stream failed without being at its end.
        if (!in && !in.eof()) r.error = "cannot be read";
        const std::string all = text.str();
        for (const std::string& line : gamepadMappingLines(all, SDL_GetPlatform())) {
            // SDL returns 1 for a new mapping, 0 for an updated one and -1 on error, so updates
            // count as added.
            if (SDL_GameControllerAddMapping(line.c_str()) >= 0)
                ++r.added;
            else
                ++r.refused;
        }
    }
    if (!r.error.empty())
        log::warning("Input: gamepad mappings " + file.string() + " not read: " + r.error);
    else
        log::debug("Input: " + std::to_string(r.added) + " gamepad mappings from " + file.string());
    return r;
}

MappingLoad startGamepads(const std::filesystem::path& mappingFile) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning(std::string("Input: no gamepads: ") + SDL_GetError());
        return {};
    }
    return loadGamepadMappings(mappingFile);
}

} // namespace eng
