#pragma once
// Something on a destructible object that must know when the object dies: the damage
// component tells every one of them, naming the killer (may be null), just before the death
// sequence runs and the object goes.

#include "engine/core/Behaviour.h"

namespace game {

class DeathHandler : public eng::Behaviour {
public:
    virtual void onDeath(eng::GameObject* killer) = 0;
};

} // namespace game
