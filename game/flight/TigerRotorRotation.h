#pragma once
// Spins a rotor or propeller about one of its own axes: z wins over x, x over y.

#include "engine/core/Behaviour.h"

namespace game {

class TigerRotorRotation : public eng::Behaviour {
public:
    int speed = 0; // degrees per second
    bool x = false, y = false, z = false;

    void update() override;
};

} // namespace game
