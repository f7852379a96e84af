#pragma once
// The current levels, each built from its briefing.

#include "engine/core/SceneRegistry.h"

namespace eng {
class World;
}

namespace content {

void buildRunwayTest(eng::World& world); // "Scene0d a"
void buildScene1d(eng::World& world);    // the fighter running for the border
void buildScene2d(eng::World& world);    // the jet escaping from our damaged airbase
void buildScene3d(eng::World& world);    // jets wandering inside our perimeter
void buildScene4d(eng::World& world);    // the enemy base and its command tower, then home
void buildScene2d1(eng::World& world);   // "Scene2d 1": the escape, harder
void buildScene1d1(eng::World& world);   // "Scene1d 1": the border run, harder
void buildScene5d(eng::World& world);    // five fighters inbound while we take off
void buildScene6d(eng::World& world);    // two fighters inbound while we take off

// Adds the nine levels under their scene names, in the order of the campaign.
void addLevels(eng::SceneRegistry& registry);

} // namespace content
