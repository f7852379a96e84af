#pragma once

namespace eng {
class World;
}

namespace content {

// A showroom of everything the game draws: terrain and sea, the airfield with a hangar and a
// tower, a forest, one jet parked on the runway and one circling overhead with its flame and
// smoke, a slowly orbiting camera, the sun, and a small HUD. Screenshot tests and the
// frame-rate benchmark run it.
void buildSandbox(eng::World& world);

} // namespace content
