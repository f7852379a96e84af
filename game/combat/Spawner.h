#pragma once
// Drops copies of a template around itself, one every few frames, until enough objects tagged
// "Enemy" exist. The spawner's own mesh, if any, is only an editing marker and is hidden.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace game {

class Spawner : public eng::Behaviour {
public:
    eng::Prefab Objectman;
    float timeSpawn = 0;  // frames since the last copy
    int timeSpawnMax = 0; // frames between copies; 0 or less means 10
    float enemyCount = 0; // wanted number of objects tagged "Enemy"
    int radiun = 0;       // half-width of the drop square

    void start() override;
    void update() override;

private:
    void spawnCopy();
};

} // namespace game
