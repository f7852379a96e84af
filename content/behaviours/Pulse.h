#pragma once
// A gentle breathing glow: its image's alpha swings between two values.

#include "engine/core/Behaviour.h"

namespace content {

class Pulse : public eng::Behaviour {
public:
    float low = 0.35f;
    float high = 1.0f;
    float period = 1.4f; // seconds
    void update() override;
};

} // namespace content
