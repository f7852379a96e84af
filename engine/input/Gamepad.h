#pragma once
// Gamepad controls in the engine's own terms, so behaviours and the autopilot can name them
// without seeing the device layer. Stick y is positive when the stick is pushed forward.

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
    Count
};
inline constexpr int gamepadButtonCount = static_cast<int>(GamepadButton::Count);

enum class GamepadStick { Left, Right };
enum class GamepadTrigger { Left, Right };

} // namespace eng
