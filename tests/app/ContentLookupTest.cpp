// The game reads its fonts and sounds only from its own installation, found from the
// executable: a folder it is started from cannot slip it files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Not a font: a rasteriser that trusted it would read far past its end.
std::string hostileFont() {
    std::string bytes("\x00\x01\x00\x00\xff\xff", 6);
    bytes.resize(64, '\xff');
    return bytes;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs `binary` headless for a few frames of the sandbox from the working directory `cwd`.
RunResult runFrom(const fs::path& cwd, const fs::path& binary, const fs::path& data) {
    const std::string args = "--headless --scene sandbox --frames 5 --fixed-dt 0.02 --seed 1 --verbose "
                             "--data-dir " + quoted(data);
    TempDir io;
    const std::string cmd = "cd " + quoted(cwd) + " && " + quoted(binary) + " " + args + " >" +
                            quoted(io / "out") + " 2>" + quoted(io / "err") + " </dev/null";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(io / "out");
    r.err = slurp(io / "err");
    return r;
}

TEST(ContentLookup, FontsInTheWorkingDirectoryAreNotRead) {
    TempDir cwd;
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        writeFile(cwd / ("content/fonts/" + std::string(name)), hostileFont());
    writeFile(cwd / "content/sounds/radio/lines.tsv", "clip\ttext\nNiceShot\tHostile!\n");
    const RunResult r = runFrom(cwd.path(), ZR_BINARY, cwd / "data");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const fs::path installed = fs::path(ZR_SOURCE_DIR) / "content/fonts";
    EXPECT_NE(r.err.find("font " + (installed / "DejaVuSans.ttf").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("font " + (installed / "DejaVuSans-Bold.ttf").string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(cwd.path().string() + "/content"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
}

// An installed copy of the game whose own font is damaged says so in one error line naming
// the file, and still runs.
TEST(ContentLookup, ADamagedInstalledFontIsOneClearError) {
    TempDir install;
    const fs::path binary = install / "zerathon";
    std::error_code ec;
    fs::create_hard_link(ZR_BINARY, binary, ec);
    if (ec) fs::copy_file(ZR_BINARY, binary);
    writeFile(install / "content/fonts/DejaVuSans.ttf", hostileFont());
    fs::copy_file(fs::path(ZR_SOURCE_DIR) / "content/fonts/DejaVuSans-Bold.ttf",
                  install / "content/fonts/DejaVuSans-Bold.ttf");
    TempDir cwd;
    const RunResult r = runFrom(cwd.path(), binary, cwd / "data");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string damaged = (install / "content/fonts/DejaVuSans.ttf").string();
    int errors = 0;
    for (const std::string& line : r.errLines())
        if (line.find("error") != std::string::npos) {
            ++errors;
            EXPECT_NE(line.find("cannot load font " + damaged + ": "), std::string::npos) << line;
        }
    EXPECT_EQ(errors, 1) << r.err;
    EXPECT_NE(r.err.find("font " + (install / "content/fonts/DejaVuSans-Bold.ttf").string()),
              std::string::npos) << r.err;
}

} // namespace
