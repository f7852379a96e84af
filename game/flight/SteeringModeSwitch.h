#pragma once
// The steering-mode switch of the HUD: two buttons in one place, each showing the mode that
// steers now (the one shown while tilt steers switches to the joystick, and the other way
// round), and the on-screen joystick, shown only while it steers. The mode is stored under
// "TiltControlOn" (tilt on a fresh install). The mission HUD controller keeps its own switch
// with the same rule; HUDs without it carry this behaviour.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Shows the controls of a steering mode (true = tilt).
void showSteeringMode(bool tilt, const eng::Handle<eng::GameObject>& tiltControlButton,
                      const eng::Handle<eng::GameObject>& JoyStickControlButton,
                      const eng::Handle<eng::GameObject>& joystick);

class SteeringModeSwitch : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> tiltControlButton;     // shown while the joystick steers
    eng::Handle<eng::GameObject> JoyStickControlButton; // shown while the tilt steers
    eng::Handle<eng::GameObject> joystick;

    // Applies the stored mode.
    void start() override;
    // Flips the stored mode.
    void tiltControlOnOff();
};

} // namespace game
