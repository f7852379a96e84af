#pragma once
// On each of the player's projectiles: shows the HUD's hit picture when it strikes an enemy
// jet, or the miss picture if it has not done so 1.5 s after launch (and then, one time in
// three, the radio tells the pilot to calm down). A projectile gone before then shows nothing.

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace game {

class HittexOn : public eng::Behaviour {
public:
    bool chk = false; // this projectile hit an enemy jet
    eng::Sprite hit;
    eng::Sprite mis;

    static constexpr float MissAfter = 1.5f;

    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    void dis();

private:
    void show(const eng::Sprite& picture) const;
};

} // namespace game
