#include "content/autopilot/DiveAutopilot.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/flight/JetController.h"

namespace content {

void DiveAutopilot::update() {
    game::JetController* j = jet();
    if (!j) return;
    const bool up = !game::JetFlags::Landed && j->transform().position().y >= diveHeight;
    // Until the tilt is calibrated and the jet is up, fly as the take-off does.
    if (time().time < 1.5 || (!diving_ && !up)) {
        TakeoffAutopilot::update();
        return;
    }
    diving_ = true;
    releaseTap();
    if (auto* throttle = j->Throtle.get()) throttle->setValue(throttle->maxValue());
    steer(0, 1);
}

} // namespace content
