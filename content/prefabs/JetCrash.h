#pragma once
// What makes the ground solid for the player's jet: the contact handler that lands it on the
// runway and wrecks it against scenery, with its tyre smoke and screech, and the fireball it
// leaves when it dies. The player jet carries it; a level's scenery hurts the jet when it
// carries one of the harmful tags below and a collider.

#include <string>
#include <vector>

namespace eng {
class BoxCollider;
class GameObject;
class World;
struct Mesh;
} // namespace eng

namespace game {
class FlightOnHit1;
}

namespace content {

// Hangars, the tower and other buildings.
inline constexpr const char* kBuildingTag = "Scene";
// The terrain's collider.
inline constexpr const char* kGroundTag = "ground";
inline constexpr const char* kTreeTag = "Tree";

// Everything the jet's body crashes into.
std::vector<std::string> harmfulSceneryTags();

// Makes `scenery` something the jet crashes into: tagged `tag`, with a box collider around
// `mesh` (the object's own drawing).
eng::BoxCollider& makeHarmful(eng::GameObject& scenery, const eng::Mesh& mesh, const char* tag);

// Puts the crash and touchdown handler on the jet `root` whose model is `model` (smoke comes
// off its main tyres), and the fireball on its damage component. Call inside a build scope.
game::FlightOnHit1& addCrashHandler(eng::World& world, eng::GameObject& root,
                                    eng::GameObject& model);

} // namespace content
