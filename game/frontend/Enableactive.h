#pragma once
// A companion background that comes and goes with its panel.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class Enableactive : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> Bg;

    void onEnable() override;
    void onDisable() override;
};

} // namespace game
