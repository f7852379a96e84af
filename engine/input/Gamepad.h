#pragma once
// Gamepad controls in the engine's own terms, so behaviours and the autopilot can name them
// without seeing the device layer. Stick y is positive when the stick is pushed forward.

#include <optional>
#include <string_view>

namespace eng {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftStick, // the sticks pressed in
    RightStick,
    Count
};
inline constexpr int gamepadButtonCount = static_cast<int>(GamepadButton::Count);

enum class GamepadStick { Left, Right };
enum class GamepadTrigger { Left, Right };

// "A", "LeftShoulder", "DpadUp", ...: the stored spelling; empty for Count.
std::string_view gamepadButtonName(GamepadButton button);
std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);

} // namespace eng
