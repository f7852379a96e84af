#pragma once
// Lowers its object straight down at a steady speed until it stands on whatever lies below it
// (the ground, a roof), then stops: how the supply yard's crane sets a load down. One put down
// inside a hillside stands on it at once.

#include <optional>

#include "engine/core/Behaviour.h"

namespace content {

class LowerToGround : public eng::Behaviour {
public:
    float speed = 6; // world units per second

    void update() override;

private:
    std::optional<float> groundBelow() const;
};

} // namespace content
