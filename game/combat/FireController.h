#pragma once
// Fire control of the older missions: one fire button and a toggle between gun and missiles.
// The selected weapon's icon is shown 1.25 times larger, and the held fire button too.

#include "game/combat/FireControl.h"

namespace game {

class FireController : public FireControl {
public:
    eng::Handle<WeaponLauncher> wp; // the selected launcher
    eng::Handle<eng::GameObject> Bullet, Missile; // weapon selector icons
    eng::Handle<eng::GameObject> fire;            // the fire button
    bool chk2 = false;                            // the low-missile blink has started
    eng::Vec3 tempLocalFireScale{1.0f};           // the fire button's scale at rest

    void start() override;
    void update() override;

    void fireStart();
    void fireStop();
    void change();

protected:
    WeaponLauncher* offeredLauncher() const override;

private:
    void restoreFireButton();
    void blinkWhenLow(int missilePercent);
};

} // namespace game
