#pragma once
// Moves its object along its own nose at 10 units per second of game time.

#include "engine/core/Behaviour.h"

namespace game {

class hfhhf : public eng::Behaviour {
public:
    static constexpr float Speed = 10.0f;
    void update() override;
};

} // namespace game
