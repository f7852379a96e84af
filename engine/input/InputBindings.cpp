/*
 * Builds the starting bindings: two axes, each driven by an arrow pair, a letter pair and the left
 * stick, and one fire button. Each call returns fresh copies.
 */
#include "engine/input/InputBindings.h"

namespace eng {

std::vector<AxisBinding> defaultAxes() {
    AxisBinding horizontal;
    horizontal.name = "Horizontal";
    horizontal.negative = {KeyCode::LeftArrow, KeyCode::A};
    horizontal.positive = {KeyCode::RightArrow, KeyCode::D};
    horizontal.stick = GamepadStick::Left;
    horizontal.stickComponent = 0;

    AxisBinding vertical;
    vertical.name = "Vertical";
    vertical.negative = {KeyCode::DownArrow, KeyCode::S};
    vertical.positive = {KeyCode::UpArrow, KeyCode::W};
    vertical.stick = GamepadStick::Left;
    // Component 1 is the stick's y, positive forward, so pushing the stick forward agrees in sign
    // with W.
    vertical.stickComponent = 1;

    return {horizontal, vertical};
}

std::vector<ButtonBinding> defaultButtons() {
    ButtonBinding fire;
    fire.name = "Fire1";
    fire.mouseButtons = {0};
    fire.gamepadButtons = {GamepadButton::A};
    fire.trigger = GamepadTrigger::Right;
    fire.anyTouch = true;
    return {fire};
}

} // namespace eng
