#pragma once
// A test-scene shooter: while Space is held its weapon fires once per frame (the launcher's
// own interval and ammunition still decide whether a round leaves).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class WeaponLauncher;

class tttt : public eng::Behaviour {
public:
    eng::Handle<WeaponLauncher> wp;

    void update() override;
};

} // namespace game
