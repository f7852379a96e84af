#pragma once
// Keeps the screen from sleeping while its object is live: a level holds one for as long as it
// runs, so a player steering by tilt alone, who touches nothing for a while, does not see the
// screen go dark. When the level goes, the screen sleeps as the system says again.

#include "engine/core/Behaviour.h"

namespace eng {

class World;

class KeepScreenAwake : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

// An object of its own, so hiding a HUD or a panel never lets the screen sleep.
KeepScreenAwake& keepScreenAwake(World& world);

} // namespace eng
