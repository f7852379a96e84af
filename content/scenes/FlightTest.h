#pragma once

namespace eng {
class World;
}

namespace content {

// A development level for flying: the airfield, the player's jet on the runway and the
// in-flight HUD laid out for a phone held in landscape.
void buildFlightTest(eng::World& world);

} // namespace content
