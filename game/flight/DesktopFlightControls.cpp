/*
 * Polls the bound controls and the mouse wheel each frame and passes them to the throttle slider,
 * the player's JetController and the booster. Brake and boost send a start on the press and a stop
 * on the release, so the receivers keep the state in between.
 */
#include "game/flight/DesktopFlightControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/state/ControlBindings.h"

namespace game {

using controls::Action;

JetController* DesktopFlightControls::jet() const {
    eng::GameObject* player = world().findWithTag("Player");
    return player ? player->getComponent<JetController>() : nullptr;
}

void DesktopFlightControls::start() {
    // W and S belong to the throttle here: the stick axes keep the steering keys and the pads.
    if (auto* in = eng::Input::of(world())) controls::bindSteering(*in, controls::current(world()));
}

void DesktopFlightControls::update() {
    auto* in = eng::Input::of(world());
    if (!in || time().timeScale == 0) return;
    if (auto* slider = throttle.get()) {
        // The wheel delta is a movement, not a rate, so it is not scaled by frame time. At the
        // default settings a delta of 2 adds 0.1, as much as holding the throttle key for 0.2
        // seconds.
        float step = in->mouseScrollDelta().y * throttlePerWheelStep;
        if (controls::held(world(), Action::ThrottleUp)) step += throttlePerSecond * time().deltaTime;
        if (controls::held(world(), Action::ThrottleDown)) step -= throttlePerSecond * time().deltaTime;
        if (step != 0) slider->setValue(slider->value() + step);
    }
    if (JetController* j = jet()) {
        if (controls::down(world(), Action::Brake)) j->StartBrake();
        if (controls::up(world(), Action::Brake)) j->StopBrake();
        if (controls::down(world(), Action::Gear)) {
            if (auto* b = buttons.get()) b->LandingMechanism();
            else j->LandingMechanism();
        }
    }
    if (auto* b = booster.get()) {
        if (controls::down(world(), Action::Boost)) b->BoostStart();
        if (controls::up(world(), Action::Boost)) b->BoostStop();
    }
}

} // namespace game
