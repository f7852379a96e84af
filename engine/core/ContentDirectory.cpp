/*
 * Walks up from the executable's folder to find the content folder, and remembers the answer for
 * the process.
 */
#include "engine/core/ContentDirectory.h"

#include <system_error>

namespace eng {

namespace fs = std::filesystem;

fs::path findContentDirectory(const fs::path& executable) {
    if (!executable.is_absolute()) return {};
    constexpr int kLevelsUp = 3;
    fs::path dir = executable.parent_path();
    // Level 0 is the executable's own folder: /a/b/c/d/game tries d, c, b and a.
    for (int level = 0; level <= kLevelsUp && !dir.empty(); ++level) {
        std::error_code ec;
        if (fs::is_directory(dir / "content" / "fonts", ec)) return dir / "content";
        if (dir == dir.root_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

const fs::path& contentDirectory() {
    static const fs::path dir = [] {
        std::error_code ec;
        // On Linux this link names the running executable; if reading it fails, the empty result
        // is kept.
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : findContentDirectory(exe);
    }();
    return dir;
}

} // namespace eng
