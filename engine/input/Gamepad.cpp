/*
 * Converts between gamepad buttons and their stored names through one table indexed by the enum's
 * value, so a button added to the enum needs its name at the same position. Names are matched
 * exactly, case included; unknown ones give nullopt.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace eng {

namespace {
// In the enum's order.
constexpr std::array<std::string_view, gamepadButtonCount> names = {
    "A",      "B",        "X",         "Y",      "Back",      "Start",     "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight", "LeftStick", "RightStick"};
} // namespace

std::string_view gamepadButtonName(GamepadButton button) {
    const int i = static_cast<int>(button);
    return i >= 0 && i < gamepadButtonCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
    for (int i = 0; i < gamepadButtonCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

} // namespace eng
