#pragma once
// Keyboard, pad and mouse for the two fire buttons on a desktop: the gun key (Space) or the left
// mouse button holds the gun, the missile key (M) or the right mouse button holds the missiles. A click that lands on a HUD
// widget belongs to that widget, so pressing the throttle or the joystick does not shoot.

#include "engine/core/Behaviour.h"
#include "game/combat/FireController1.h"

namespace game {

class DesktopFireControls : public eng::Behaviour {
public:
    eng::Handle<FireController1> fire;

    void update() override;

private:
    // Fire flags are switched on a change of the held state only: once fire control has
    // dropped a flag (a pause, no enemy left) the player presses again, as on the touch HUD.
    struct Trigger {
        bool mouse = false; // this mouse button went down off the HUD and is still held
        bool held = false;
    };
    bool mouseHeld(Trigger& trigger, int button) const;
    bool offHud() const;

    Trigger gun_, missiles_;
};

} // namespace game
