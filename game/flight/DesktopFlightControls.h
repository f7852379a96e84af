#pragma once
// Keyboard and mouse for the flight HUD on a desktop: W/S or the mouse wheel move the
// throttle, the arrows steer, B holds the brakes, L works the gear, Shift holds the boost.
// (G rolls and C switches the view in the jet controller and the camera switch themselves.)

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "game/flight/Booster1.h"
#include "game/flight/JetController.h"

namespace game {

class DesktopFlightControls : public eng::Behaviour {
public:
    eng::Handle<eng::Slider> throttle;
    eng::Handle<Booster1> booster;
    float throttlePerSecond = 0.5f;
    float throttlePerWheelStep = 0.05f;

    void start() override;
    void update() override;

private:
    JetController* jet() const;
};

} // namespace game
