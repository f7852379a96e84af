#include "game/flight/DesktopFlightControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

using eng::KeyCode;

JetController* DesktopFlightControls::jet() const {
    eng::GameObject* player = world().findWithTag("Player");
    return player ? player->getComponent<JetController>() : nullptr;
}

void DesktopFlightControls::start() {
    auto* in = eng::Input::of(world());
    if (!in) return;
    // W and S belong to the throttle here: the stick axes keep the arrows and the pads.
    for (const char* axis : {"Horizontal", "Vertical"}) {
        const eng::AxisBinding* current = in->axisBinding(axis);
        if (!current) continue;
        eng::AxisBinding b = *current;
        auto notArrow = [](KeyCode k) {
            return k != KeyCode::LeftArrow && k != KeyCode::RightArrow && k != KeyCode::UpArrow &&
                   k != KeyCode::DownArrow;
        };
        std::erase_if(b.negative, notArrow);
        std::erase_if(b.positive, notArrow);
        in->bindAxis(b);
    }
}

void DesktopFlightControls::update() {
    auto* in = eng::Input::of(world());
    if (!in || time().timeScale == 0) return;
    if (auto* slider = throttle.get()) {
        float step = in->mouseScrollDelta().y * throttlePerWheelStep;
        if (in->getKey(KeyCode::W)) step += throttlePerSecond * time().deltaTime;
        if (in->getKey(KeyCode::S)) step -= throttlePerSecond * time().deltaTime;
        if (step != 0) slider->setValue(slider->value() + step);
    }
    if (JetController* j = jet()) {
        if (in->getKeyDown(KeyCode::B)) j->StartBrake();
        if (in->getKeyUp(KeyCode::B)) j->StopBrake();
        if (in->getKeyDown(KeyCode::L)) j->LandingMechanism();
    }
    if (auto* b = booster.get()) {
        if (in->getKeyDown(KeyCode::LeftShift)) b->BoostStart();
        if (in->getKeyUp(KeyCode::LeftShift)) b->BoostStop();
    }
}

} // namespace game
