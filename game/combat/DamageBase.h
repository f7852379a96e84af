#pragma once
// What a projectile's damage part knows: its blast effect, who fired it, how much it hurts and
// which tags it is meant for.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

class DamageBase : public eng::Behaviour {
public:
    eng::Prefab Effect; // left where the projectile goes off
    float LifeTimeEffect = 3.0f;
    eng::Handle<eng::GameObject> Owner; // the shooter, named as the killer
    int Damage = 20;
    std::vector<std::string> TargetTag{"Enemy"};
};

} // namespace game
