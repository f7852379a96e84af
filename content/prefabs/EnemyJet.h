#pragma once
// The enemy jet as a level places it: a carrier that flies under FlightSystem and keeps
// ahead of the player with DistanceManager, and under it the jet itself, tagged "EnemyJet",
// jinking inside a box of the carrier's space under EnemyJetAI, with its damage component,
// hull collider and death effect. The model below the jet carries the roll animator, so a
// barrel roll turns only the model and never fights the jinking attitude or the carrier.

#include "content/meshes/JetParts.h"

namespace eng {
class GameObject;
class Transform;
class World;
struct Prefab;
} // namespace eng

namespace game {
class DamageManager;
class DistanceManager;
class EnemyJetAI;
class FlightSystem;
} // namespace game

namespace content {

struct EnemyJet {
    eng::GameObject* carrier = nullptr;
    eng::GameObject* jet = nullptr;
    eng::GameObject* model = nullptr;
    game::FlightSystem* flight = nullptr;
    game::DistanceManager* distance = nullptr;
    game::EnemyJetAI* ai = nullptr;
    game::DamageManager* damage = nullptr;
};

// Builds one enemy jet at the origin, flying along +z; `player` (may be null) is whom it keeps
// ahead of. Call inside a build scope and place the carrier afterwards.
EnemyJet buildEnemyJetCarrier(eng::World& world, JetKind kind, eng::GameObject* player);

// An enemy jet's model under `parent`: gear folded, with its roll animator.
eng::GameObject& buildEnemyJetModel(eng::World& world, JetKind kind, eng::Transform& parent);
// The fireball and smoke left where an enemy jet dies.
eng::Prefab enemyJetDeathEffect();

// The same as a template; each copy keeps ahead of the object tagged "Player" when it is made.
eng::Prefab enemyJetPrefab(JetKind kind);

} // namespace content
