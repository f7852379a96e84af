#pragma once
// Shows the damage smoke once the object has lost more than a quarter of its starting hit
// points; it stays on.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class smokeActivator : public eng::Behaviour {
public:
    float temp = 0; // hit points at start
    eng::Handle<eng::GameObject> DamageSmoke;

    void start() override;
    void update() override;

private:
    int currentHitPoints() const;
};

} // namespace game
