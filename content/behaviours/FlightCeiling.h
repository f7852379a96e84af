#pragma once
// Keeps an AI jet's flight below a ceiling: the point its flight model steers for is held under
// it, late in the frame after the pilot has moved it. A pilot breaking away climbs hard, and
// without a ceiling it ends up far above the height the player's jet can reach.

#include "engine/core/Behaviour.h"

namespace content {

class FlightCeiling : public eng::Behaviour {
public:
    float ceiling = 1200; // world height

    void lateUpdate() override;
};

} // namespace content
