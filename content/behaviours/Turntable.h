#pragma once
// Turns its object about the vertical at a steady rate: the store's stand.

#include "engine/core/Behaviour.h"

namespace content {

class Turntable : public eng::Behaviour {
public:
    float degreesPerSecond = 14.0f;
    void update() override;
};

} // namespace content
