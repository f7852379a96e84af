#pragma once
// The player's options: one typed table, each row stored in settings.db under a key of its own
// beside the game's other keys. Every new option's key starts with "opt." so it can never meet
// a progress or settings key; the one exception is the steering mode, which is the stored
// "TiltControlOn" the HUD switch already keeps.
//
// A stored value of the wrong type, out of its range or not a number reads as the default, as
// every other stored key does, and every default is the game as it plays without options.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SettingsStore;
}

namespace game::options {

inline constexpr std::string_view Prefix = "opt.";

enum class Kind {
    Bool,   // stored int 0 / 1, shown OFF / ON
    Int,    // stored int
    Float,  // stored float
    Choice, // stored int, the index into choices
    Action, // a row that does something when pressed (nothing stored)
};

// The page an option is listed on. The two remapping lists are pages of the same kind that
// hold the bindings instead of table rows.
enum class Page { Controls, Graphics, Keys, Pad };

struct Option {
    std::string_view key;
    std::string_view label; // as the row shows it
    Kind kind = Kind::Bool;
    Page page = Page::Controls;
    float def = 0;
    float min = 0;
    float max = 1;
    float step = 1;
    std::vector<std::string_view> choices = {}; // Choice: the names of 0, 1, ...
    int decimals = 0;                           // Float: digits shown after the point
    std::string_view unit = {};                 // shown after a number: " s", "%"
    std::string_view zero = {};                 // shown for 0 instead of the number ("AUTO")
};

// The whole table, in the order the pages list it.
std::span<const Option> table();
// The rows of one page, in table order.
std::vector<const Option*> page(Page p);
// The option stored under `key`; null when there is none.
const Option* find(std::string_view key);

// The stored value, or the default when it is missing, of another type, not a number or out
// of range. Bools and choices read as 0, 1, ...
float get(const eng::SettingsStore& store, const Option& option);
bool getBool(const eng::SettingsStore& store, std::string_view key);
float getFloat(const eng::SettingsStore& store, std::string_view key);
int getInt(const eng::SettingsStore& store, std::string_view key);
// Stores `value` held to the range (and to whole numbers for the integer kinds).
void set(eng::SettingsStore& store, const Option& option, float value);
// The value one step up (+1) or down (-1): numbers stop at their ends, bools and choices
// go round.
float stepped(const Option& option, float value, int direction);
// What the row shows: "ON", "OFF", "1.25", "TILT".
std::string valueText(const Option& option, float value);

// ---- the keys of the controls page ----
namespace key {
inline constexpr std::string_view SteeringMode = "TiltControlOn";
inline constexpr std::string_view StickSensitivity = "opt.controls.stickSensitivity";
inline constexpr std::string_view TiltSensitivity = "opt.controls.tiltSensitivity";
inline constexpr std::string_view InvertPitch = "opt.controls.invertPitch";
inline constexpr std::string_view TiltDeadZone = "opt.controls.tiltDeadZone";
inline constexpr std::string_view TiltSmoothing = "opt.controls.tiltSmoothing";
inline constexpr std::string_view RecentreTilt = "opt.controls.recentreTilt";
inline constexpr std::string_view RemapKeys = "opt.controls.remapKeys";
inline constexpr std::string_view RemapPad = "opt.controls.remapPad";
} // namespace key

} // namespace game::options
