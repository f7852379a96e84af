#pragma once
// Jet models as scene objects: a root with the body, canopy, control surfaces, landing gear
// and launch points as named children (see JetParts.h for the names and pivots).

#include <string_view>

#include "content/meshes/JetParts.h"

namespace eng {
class GameObject;
class Transform;
class World;
} // namespace eng

namespace content {

// Builds the model at the origin and returns its root ("Jet"). Meshes are shared between the
// parts that look alike, and with the other jets of its kind and livery about at the time, so
// the renderer can batch them.
eng::GameObject& buildJetModel(eng::World& world, JetKind kind, Livery livery);

// A part anywhere below `root` by name (depth first), or null.
eng::Transform* findPart(eng::Transform& root, std::string_view name);

} // namespace content
