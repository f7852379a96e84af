#pragma once
// What every current level is made of: the outdoors, the player's jet (the one chosen in the
// store) on the runway or in the air, the enemy jets, the level HUD with its countdown, and the
// "MissionComplete" marker that makes a completion announced with its radio call and reward.
// Each level's builder fills in a plan that reads like its briefing.

#include <vector>

#include "content/hud/LevelHud.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/PlayerJet.h"
#include "content/scenes/Outdoors.h"
#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace content {

enum class LevelStart { Runway, Air };

// How hard an enemy pilot flies: how far it jinks about its path and how often it changes
// its mind.
struct EnemySkill {
    float jinkX = 60, jinkY = 25;
    float fixedTime = 2.5f, randomTime = 1.5f;
};

// An enemy jet either keeps ahead of the player (the chases) or, with a circle radius, flies
// round our base at the height of `position`, starting at the bearing of `position` from it
// (the raids on the base).
struct EnemyPlacement {
    JetKind kind = JetKind::SweptWing;
    eng::Vec3 position{0.0f};
    float circleRadius = 0;
};

struct LevelPlan {
    float gameTime = 120;
    LevelStart start = LevelStart::Air;
    eng::Vec3 airStart{0, 320, -1500}; // where an air start begins, flying along +z
    Sky sky;
    std::vector<EnemyPlacement> enemies;
    // Jets whose pilots fight back, circling the airfield after `fightersWait` seconds.
    std::vector<EnemyPlacement> fighters;
    float fightersWait = 20;
    EnemySkill skill;
};

struct Level {
    Outdoors outdoors;
    PlayerJet player;
    LevelHud hud;
};

// The two ways a level starts the player's jet: at cruise with the gear up, flying along +z,
// or at the near end of the runway.
void startInTheAir(PlayerJet& player, eng::Vec3 at);
void startOnTheRunway(eng::World& world, PlayerJet& player, const RunwayLayout& runway);

// Builds the level of `plan` into the running scene. Call inside a build scope.
Level buildLevel(eng::World& world, const LevelPlan& plan);

} // namespace content
