#pragma once
// Sits on a panel: while the panel is shown, the player's radar is switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class RadarSystem;

class RadarDisable : public eng::Behaviour {
public:
    eng::Handle<RadarSystem> rd;

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    RadarSystem* playerRadar() const;
};

} // namespace game
