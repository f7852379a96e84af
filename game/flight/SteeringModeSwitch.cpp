/*
 * Keeps the stored setting, the shared JetFlags::tiltControl and the visible controls in step.
 * Both entry points take the mode from the settings, copy it to the flag and then redraw from the
 * flag.
 */
#include "game/flight/SteeringModeSwitch.h"

#include "engine/core/World.h"
#include "game/flight/JetFlags.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
void show(const eng::Handle<eng::GameObject>& h, bool on) {
    // A control that isn't linked is skipped, so a HUD may leave some out.
    if (auto* o = h.get()) o->setActive(on);
}
} // namespace

void showSteeringMode(bool tilt, const eng::Handle<eng::GameObject>& tiltControlButton,
                      const eng::Handle<eng::GameObject>& JoyStickControlButton,
                      const eng::Handle<eng::GameObject>& joystick) {
    show(tiltControlButton, !tilt);
    show(JoyStickControlButton, tilt);
    show(joystick, !tilt);
}

void SteeringModeSwitch::start() {
    JetFlags::tiltControl = stored::tiltControlOn(settings());
    showSteeringMode(JetFlags::tiltControl, tiltControlButton, JoyStickControlButton, joystick);
}

void SteeringModeSwitch::tiltControlOnOff() {
    JetFlags::tiltControl = stored::toggleTiltControl(settings());
    showSteeringMode(JetFlags::tiltControl, tiltControlButton, JoyStickControlButton, joystick);
}

} // namespace game
