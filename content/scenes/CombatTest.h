#pragma once

namespace eng {
class World;
}

namespace content {

// A development level for fighting: the player in the air behind three enemy jets over the
// coast, with the countdown, the radio, the fire buttons and the missile offer.
void buildCombatTest(eng::World& world);

} // namespace content
