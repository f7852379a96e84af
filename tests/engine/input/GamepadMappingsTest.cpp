/*
 * Checks the two stages of reading gamepad mappings: gamepadMappingLines picks usable lines out of
 * a text, and loadGamepadMappings reads a file and reports whether it was found, what went wrong
 * and how many were added. Bad lines are dropped one by one without spoiling their neighbours,
 * while an oversized file is refused whole.
 */
#include "engine/input/GamepadMappings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const std::string Guid = "030000005e0400008e02000010010000";

TEST(GamepadMappings, OnlySoundLinesForThisPlatformAreTaken) {
    const std::string good = Guid + ",Test Pad,a:b0,b:b1,leftx:a0,platform:Linux,";
    // Each rejected line breaks one rule, so a missing check shows up as a fourth result. The
    // space after \x01 also ends the escape, which would otherwise swallow the c of "char" as a
    // hex digit.
    const std::string text = "# a comment\r\n"
                             "\n" +
                             good + "\r\n" +                                        // kept, without the CR
                             Guid + ",Other,a:b0,platform:Windows,\n" +            // another platform
                             Guid + ",Any platform,a:b0,\n" +                       // no platform: kept
                             "12345,Short guid,a:b0,\n" +                           // not a GUID
                             Guid + ",,a:b0,\n" +                                   // no name
                             Guid + ",Broken field,a:b0,nonsense,\n" +              // a field without a colon
                             Guid + ",Control\x01 char,a:b0,\n" +                   // a control character
                             Guid + ",Long," + std::string(5000, 'x') + ":b0,\n" + // too long a line
                             Guid + ",Last line,a:b0";                              // no newline at the end
    const auto lines = eng::gamepadMappingLines(text, "Linux");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], good);
    EXPECT_EQ(lines[1], Guid + ",Any platform,a:b0,");
    EXPECT_EQ(lines[2], Guid + ",Last line,a:b0");
}

TEST(GamepadMappings, AMissingFileIsNoErrorAndAnOversizedOneIsRefusedUnread) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("zr_mappings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const eng::MappingLoad missing = eng::loadGamepadMappings(dir / "gamecontrollerdb.txt");
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.error.empty());
    {
        // The inner block closes the stream, so all bytes are on disk before the load.
        std::ofstream big(dir / "gamecontrollerdb.txt", std::ios::binary);
        // One byte over the limit. The content is a single comment line that would add nothing
        // anyway, so the error text is what proves the refusal.
        big << std::string(eng::maxMappingFileBytes + 1, '#');
    }
    const eng::MappingLoad refused = eng::loadGamepadMappings(dir / "gamecontrollerdb.txt");
    EXPECT_TRUE(refused.found);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.added, 0);
    std::filesystem::remove_all(dir);
}

} // namespace
