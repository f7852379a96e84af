#pragma once
// Pays `Amount` cash the first time its object touches an enemy jet; never again after that.

#include "engine/core/Behaviour.h"

namespace game {

class CollisionCashChecker : public eng::Behaviour {
public:
    int Amount = 0;
    bool chk = false; // already paid

    void onCollisionEnter(const eng::Collision& collision) override;
};

} // namespace game
