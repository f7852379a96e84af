#pragma once
// On the HUD's hit/miss picture: whenever the picture is switched on, hides it again 1 s later.

#include "engine/core/Behaviour.h"

namespace game {

class HitTexof : public eng::Behaviour {
public:
    bool chk = false; // a hide is scheduled

    static constexpr float ShowFor = 1.0f;

    void update() override;
    void dis();
};

} // namespace game
