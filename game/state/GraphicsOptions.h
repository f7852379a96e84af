#pragma once
// The player's graphics and accessibility choices as the game applies them, read from the
// settings store through the option table (its rows on the Graphics page). A value stored with
// another type, or out of its range, reads as the default; every default is the game as it
// looks and plays without any choice made.

#include <string_view>

namespace eng {
class SettingsStore;
}

namespace game {

namespace keys {
inline constexpr std::string_view RenderScale = "opt.graphics.renderScale"; // float, 0 = auto
// Where the render scale was kept before the options had a namespace; read when the new key
// is missing, so a scale chosen then is not lost.
inline constexpr std::string_view OldRenderScale = "video.renderScale";
inline constexpr std::string_view Multisampling = "opt.graphics.multisampling"; // choice: off, 2x, 4x
inline constexpr std::string_view ViewDistance = "opt.graphics.viewDistance";   // int, percent
inline constexpr std::string_view TreeDensity = "opt.graphics.treeDensity";     // int, percent
inline constexpr std::string_view FrameCap = "opt.graphics.frameCap"; // choice: 30, 60, 120, 144, none
inline constexpr std::string_view Vsync = "opt.graphics.vsync";                 // int, 0/1
inline constexpr std::string_view Fullscreen = "opt.graphics.fullscreen";       // int, 0/1
inline constexpr std::string_view Subtitles = "opt.access.subtitles";           // int, 0/1
inline constexpr std::string_view SubtitleSize = "opt.access.subtitleSize";     // int, percent
inline constexpr std::string_view HudScale = "opt.access.hudScale";             // int, percent
inline constexpr std::string_view ColourBlindMarkers = "opt.access.colourBlindMarkers"; // 0/1
inline constexpr std::string_view Rumble = "opt.access.rumble";                 // int, 0/1
inline constexpr std::string_view PauseOnFocusLoss = "opt.access.pauseOnFocusLoss"; // int, 0/1
} // namespace keys

struct GraphicsOptions {
    float renderScale = 0.0f;  // share of the window's resolution; 0 (default) is automatic
    int multisampling = 4;     // on graphics hardware; a software rasteriser never does
    float viewDistance = 1.0f; // share of each scene's far plane, fog and detail distances
    float treeDensity = 1.0f;  // share of the trees each forest plants
    int frameCap = 60;         // frames a second at most; 0 leaves it to vsync
    bool vsync = true;
    bool fullscreen = false;
};

struct AccessOptions {
    bool subtitles = true;      // the radio's words along the bottom of the HUD
    float subtitleSize = 1.0f;  // their size, a share of the usual
    float hudScale = 1.0f;      // the flight HUD's widgets, a share of the usual (the usual
                                // size is the largest that fits a wide screen's height)
    bool colourBlindMarkers = false; // enemy marks, arrows and lock boxes in a palette that
                                     // reads without telling red from green
    bool rumble = true;         // the gamepad shakes on hits and launches
    bool pauseOnFocusLoss = true; // a level pauses when the window loses focus
};

GraphicsOptions readGraphicsOptions(const eng::SettingsStore& store);
AccessOptions readAccessOptions(const eng::SettingsStore& store);

} // namespace game
