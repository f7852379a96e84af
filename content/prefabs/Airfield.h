#pragma once
// The airfield as scene objects: the runway (tagged "runway", with a box collider on its
// surface), hangars along the apron and the control tower.

#include "content/meshes/Airfield.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

// Builds everything under an "Airfield" root and returns the root.
eng::GameObject& buildAirfield(eng::World& world, const RunwayLayout& layout, int hangars = 2);

} // namespace content
