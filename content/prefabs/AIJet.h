#pragma once
// An enemy jet with a pilot that fights back: tagged "EnemyJet", flown by FlightSystem under
// AIController, with a gun and a pair of seeking missiles on its weapon switcher, and flares.
// One call places it:
//
//   placeAIJet(world, {0, 400, 800}, {.battleCentre = centre});

#include "content/meshes/JetParts.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class AIController;
class DamageManager;
class FlightSystem;
} // namespace game

namespace content {

struct AIJetOptions {
    JetKind kind = JetKind::SweptWing;
    float yaw = 0;                          // heading at the start, degrees
    eng::GameObject* battleCentre = nullptr; // where it patrols round (the origin when null)
    float flyDistance = 2400;               // how far from the centre it may stray
    float speed = 60;                       // cruise: about twice this in m/s
    float speedMax = 150;
    float agility = 2.2f;                   // how fast it turns toward its point
    float timeToLock = 4;                   // seconds before it picks its first target
    int attackRate = 85;                    // shots need a draw from 0 to 99 above this
    int roundDamage = 5;
    int missiles = 3;
    int missileDamage = 35;
};

struct AIJet {
    eng::GameObject* root = nullptr;
    game::FlightSystem* flight = nullptr;
    game::AIController* pilot = nullptr;
    game::DamageManager* damage = nullptr;
};

AIJet placeAIJet(eng::World& world, const eng::Vec3& at, const AIJetOptions& options = {});

} // namespace content
