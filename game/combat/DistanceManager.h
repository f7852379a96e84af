#pragma once
// Keeps a jet that flies under FlightSystem 140 to 180 units ahead of the player along the
// world z axis: full speed when it falls behind that stretch, crawling when it runs too far.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class DistanceManager : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> player; // the player's jet
    float zdiff = 0;                      // how far ahead it was last frame

    void update() override;
};

} // namespace game
