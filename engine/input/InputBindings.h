#pragma once
// What drives each named axis and button. The tables are data so later features can re-bind
// keys (W/S become the throttle once it exists) without touching the input code.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace eng {

struct AxisBinding {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    // The gamepad stick component that also drives the axis, if any (0 = x, 1 = y).
    std::optional<GamepadStick> stick;
    int stickComponent = 0;
    float deadZone = 0.19f;
    // Keyboard smoothing in units per second: toward ±1 while held, back to 0 when released.
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    // Reversing direction jumps to 0 first instead of gliding through it.
    bool snap = true;
};

struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<int> mouseButtons; // 0 left, 1 right, 2 middle
    std::vector<GamepadButton> gamepadButtons;
    std::optional<GamepadTrigger> trigger; // held past half travel
    bool anyTouch = false;                 // held while any finger is down
};

// "Horizontal", "Vertical" and "Fire1".
std::vector<AxisBinding> defaultAxes();
std::vector<ButtonBinding> defaultButtons();

} // namespace eng
