#pragma once
// Keyboard, pad and mouse for the flight HUD on a desktop: the throttle keys (W/S) or the mouse
// wheel move the throttle, the steering keys (the arrows) steer, the brake key (B) holds the
// brakes, the gear key (L) works the gear, the boost key (Left Shift) holds the boost; each as
// the player has bound it. (Roll and view are read by the jet controller and the camera
// switch themselves.)

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "game/flight/Booster1.h"
#include "game/flight/JetController.h"
#include "game/flight/brakeLanding.h"

namespace game {

class DesktopFlightControls : public eng::Behaviour {
public:
    eng::Handle<eng::Slider> throttle;
    eng::Handle<Booster1> booster;
    // The HUD's brake and gear buttons: the gear key presses the same button, so its first use
    // also takes the landing hint away.
    eng::Handle<brakeLanding> buttons;
    float throttlePerSecond = 0.5f;
    float throttlePerWheelStep = 0.05f;

    void start() override;
    void update() override;

private:
    JetController* jet() const;
};

} // namespace game
