#pragma once
// Hit points of a jet or target. Starts at 100; the HUD's health bar and the damage smoke read
// it. Hits, the death sequence and their effects grow here with the combat code.

#include "engine/core/Behaviour.h"

namespace game {

class DamageManager : public eng::Behaviour {
public:
    int HP = 100;
};

} // namespace game
