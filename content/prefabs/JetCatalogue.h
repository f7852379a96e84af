#pragma once
// The player's hangar as data: one entry per jet the store sells, in store order, naming the
// silhouette and paint of its model. The store and the level scenes pick models by index.

#include <span>

#include "content/meshes/JetParts.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

struct JetVariant {
    JetKind kind;
    Livery livery;
};

// Eleven entries; index 0 is the jet every player owns.
std::span<const JetVariant> jetCatalogue();

// The model of catalogue entry `index` (clamped into the catalogue).
eng::GameObject& buildJetVariant(eng::World& world, int index);

// The enemy's model of a silhouette.
eng::GameObject& buildEnemyJet(eng::World& world, JetKind kind);

} // namespace content
