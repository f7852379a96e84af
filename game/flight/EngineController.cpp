#include "game/flight/EngineController.h"

#include "game/flight/JetController.h"

namespace game {

void EngineController::Engine() {
    // The throttle's visibility is the switch's state: hidden means the engine is off now.
    eng::GameObject* throttle = slider.get();
    if (!throttle) return;
    const bool on = !throttle->activeSelf();
    for (auto* part : {&slider, &Brake, &EngineThrust, &WingLine1, &WingLine2})
        if (auto* o = part->get()) o->setActive(on);
    if (auto* jet = jc.get()) jet->setEnabled(on);
}

} // namespace game
