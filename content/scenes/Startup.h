#pragma once

namespace eng {
class World;
}

namespace content {

// The scene the game opens with until the splash screen takes its place: an empty stage.
void buildStartup(eng::World& world);

} // namespace content
