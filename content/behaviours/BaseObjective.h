#pragma once
// The strike level's objective: destroy the enemy command tower, then fly home. The level is
// complete when no enemy is left, so this token stands in for the unfinished objective and
// carries the "EnemyJet" tag: while the tower stands it sits on the tower (markers and seeking
// missiles lead the player there); once the tower is down it moves over our runway; when the
// player's jet comes home low over the airfield it stands down, and the level completes.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace content {

class BaseObjective : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> tower;
    eng::Vec3 towerTop{0.0f};
    eng::Vec3 home{0.0f};  // over our runway
    float homeRadius = 700; // horizontal reach of "home"
    float homeCeiling = 450; // and below this height

    // The return leg is flying.
    bool returning() const { return !tower; }

    void update() override;
};

} // namespace content
