#pragma once
// Lets the throttle dial work the jet's throttle: while a finger turns the dial the throttle
// follows it, and a throttle moved some other way (keys, the wheel) turns the dial to match,
// so the dial always shows where the throttle stands.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Slider;
}

namespace game {
class RadialSlider;
}

namespace content {

class DialThrottle : public eng::Behaviour {
public:
    eng::Handle<game::RadialSlider> dial;
    eng::Handle<eng::Slider> throttle;

    void lateUpdate() override;
};

} // namespace content
