#pragma once
// Drivers that fly the player's jet for tests and demos, only through the controls a player
// has: the throttle, the stick (or the tilt), and the HUD buttons.

#include <string_view>

namespace eng {
class World;
}

namespace content {

bool autopilotKnown(std::string_view name);
// Puts the named autopilot into the running scene; false when the name is unknown.
bool startAutopilot(eng::World& world, std::string_view name);

} // namespace content
