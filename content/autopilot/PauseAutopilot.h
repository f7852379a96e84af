#pragma once
// Taps the level's pause button two seconds in and leaves the game paused: a look at the
// pause panel.

#include "content/autopilot/TakeoffAutopilot.h"

namespace content {

class PauseAutopilot : public TakeoffAutopilot {
public:
    float after = 2; // seconds of game time

    void update() override;

private:
    bool done_ = false;
};

} // namespace content
