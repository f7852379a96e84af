/*
 * Button handlers only change state between frames: fireStart and fireStop set chk, and change
 * swaps wp. Each update first decides whether fire may go on, then shoots the selected launcher
 * while chk is set, and refreshes the read-outs last so they show the ammunition after the shot.
 * Which weapon is selected is read back from the icon sizes.
 */
#include "game/combat/FireController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/CameraSwitch.h"
#include "game/state/MissionHud.h"

namespace game {

namespace {
constexpr float Emphasis = 1.25f;

void scale(const eng::Handle<eng::GameObject>& h, float by) {
    if (auto* o = h.get()) o->transform().setLocalScale(o->transform().localScale() * by);
}
float scaleLength(const eng::Handle<eng::GameObject>& h) {
    auto* o = h.get();
    return o ? glm::length(o->transform().localScale()) : 0.0f;
}
void blink(const eng::Handle<eng::GameObject>& h) {
    if (auto* o = h.get())
        if (auto* a = o->getComponent<eng::Animator>()) a->setBool("blink", true);
}
} // namespace

void FireController::start() {
    // The reserve goes in before takeMarks, so the 100 % mark includes it. With 4 missiles loaded
    // and 6 in reserve the mark is 10; taken earlier it would be 4, and a full launcher would read
    // 250%.
    loadReserve();
    scale(Bullet, Emphasis); // the gun starts selected
    wp = launcherTagged(GunTag);
    takeMarks();
    if (auto* button = fire.get()) tempLocalFireScale = button->transform().localScale();
}

void FireController::update() {
    if (!enemyLeft() && !missilesMayKeepFiring()) chk = false;
    // Tested before the shot below, so a held button fires nothing in a frozen frame.
    if (gameFrozen(time())) {
        chk = false;
        CameraSwitch::c = false;
        restoreFireButton();
    }
    if (chk) fireMissiles(wp.get());
    if (std::optional<int> percent = showReadouts()) blinkWhenLow(*percent);
}

void FireController::restoreFireButton() {
    // A press that was never released (the pause came first) leaves the button enlarged.
    if (auto* button = fire.get())
        if (glm::length(button->transform().localScale()) > 1)
            button->transform().setLocalScale(tempLocalFireScale);
}

void FireController::blinkWhenLow(int missilePercent) {
    // The percentage arrives cut to a whole number, so 5 missiles of 24 (20.8) already count as
    // 20. chk2 then stays set, so the blink is started once.
    if (chk2 || missilePercent > 20) return;
    blink(leftmissile);
    blink(Rightmissile);
    chk2 = true;
}

void FireController::fireStart() {
    chk = true;
    scale(fire, Emphasis);
}

void FireController::fireStop() {
    chk = false;
    scale(fire, 1 / Emphasis);
}

void FireController::change() {
    const float bullet = scaleLength(Bullet), missile = scaleLength(Missile);
    // Equal sizes name no selected weapon; two missing icons, both measuring 0, end here as well.
    if (bullet == missile) return;
    const bool gunSelected = bullet > missile;
    scale(Bullet, gunSelected ? 1 / Emphasis : Emphasis);
    scale(Missile, gunSelected ? Emphasis : 1 / Emphasis);
    if (world().findWithTag("Player")) wp = launcherTagged(gunSelected ? MissileTag : GunTag);
}

WeaponLauncher* FireController::offeredLauncher() const { return wp.get(); }

} // namespace game
