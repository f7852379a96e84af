#pragma once
// Flies the jet into the ground: full throttle and the stick pushed forward until it meets
// the terrain. On the runway it first takes off and climbs to `diveHeight`.

#include "content/autopilot/TakeoffAutopilot.h"

namespace content {

class DiveAutopilot : public TakeoffAutopilot {
public:
    float diveHeight = 150;

    void update() override;

private:
    bool diving_ = false;
};

} // namespace content
