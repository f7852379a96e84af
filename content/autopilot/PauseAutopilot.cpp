/*
 * Looks for the pause button every frame once the delay has passed, and taps it a single time.
 */
#include "content/autopilot/PauseAutopilot.h"

#include "engine/core/World.h"

namespace content {

void PauseAutopilot::update() {
    releaseTap();
    if (done_ || time().time < after) return;
    if (eng::GameObject* button = world().find("Pause")) {
        tap(*button);
        done_ = true;
    }
}

} // namespace content
