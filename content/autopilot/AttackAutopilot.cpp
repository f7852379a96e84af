/*
 * Each frame picks the closest object tagged EnemyJet, steers towards it and turns angle and
 * distance into key presses for gun and missiles. update() first moves a pending tap on and lets
 * an open offer take precedence; with no enemy it holds a cruise height. The held flags remember
 * which keys are down, so a key is pressed or released only when its state changes.
 */
#include "content/autopilot/AttackAutopilot.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/flight/JetController.h"

namespace content {

eng::GameObject* AttackAutopilot::nearestEnemy() const {
    game::JetController* j = jet();
    if (!j) return nullptr;
    const eng::Vec3 from = j->transform().position();
    eng::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    for (eng::GameObject* e : world().findGameObjectsWithTag("EnemyJet")) {
        const float d = glm::length(e->transform().position() - from);
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

void AttackAutopilot::hold(eng::KeyCode key, bool down, bool& held) {
    auto* in = eng::Input::of(world());
    // Without an input system the flag stays as it was, so the change is tried again next call.
    if (!in || down == held) return;
    held = down;
    if (down)
        in->pressKey(key);
    else
        in->releaseKey(key);
}

// An open offer freezes the game: close it the way a player would, and go on with the gun.
bool AttackAutopilot::closeOffer() {
    eng::GameObject* offer = world().find("Missile Bundle");
    if (!offer) return false;
    if (eng::Transform* close = offer->transform().find("Close"))
        if (!tapping()) tap(close->gameObject());
    // Nothing here sets this back, so one offer ends missile fire for as long as this driver
    // lives.
    missilesSpent_ = true;
    return true;
}

void AttackAutopilot::holdFire() {
    hold(eng::KeyCode::Space, false, gunHeld_);
    hold(eng::KeyCode::M, false, missileHeld_);
}

void AttackAutopilot::attack(const eng::GameObject& enemy, float floor) {
    const eng::Transform& me = jet()->transform();
    const float height = me.position().y;
    const eng::Vec3 toEnemy = enemy.transform().position() - me.position();
    const float distance = glm::length(toEnemy);
    const eng::Vec3 local = eng::math::normalizeSafe(me.inverseTransformDirection(toEnemy));
    const float offNose = eng::math::angle(me.forward(), toEnemy);

    // Nose onto the target; a negative stick raises the nose.
    float horizontal = eng::math::clamp(local.x * 3.0f, -1.0f, 1.0f);
    // A target above with local.y at 0.2 gives -0.6; from a third upwards the stick is at its
    // limit.
    float vertical = eng::math::clamp(-local.y * 3.0f, -1.0f, 1.0f);
    if (local.z < 0) horizontal = horizontal < 0 ? -1.0f : 1.0f; // behind: turn hard
    // Overrides the aim: at height 300 over ground at 220 the gap of 80 is under 100, so the nose
    // goes up while the turn goes on.
    if (height < floor || height - groundAhead() < terrainClearance) vertical = -0.8f;
    steer(horizontal, vertical);

    hold(eng::KeyCode::Space, offNose < gunCone && distance < gunRange, gunHeld_);
    const bool missileTime = time().time - lastMissile_ > missileEvery;
    const bool fireMissile =
        !missilesSpent_ && offNose < missileCone && distance < missileRange &&
        distance > missileMinRange && missileTime;
    hold(eng::KeyCode::M, fireMissile, missileHeld_);
    // Restarts the wait, so the next frame's test fails and releases the key: each missile is one
    // short press.
    if (fireMissile) lastMissile_ = time().time;
}

void AttackAutopilot::update() {
    releaseTap();
    game::JetController* j = jet();
    if (!j || closeOffer()) return;
    if (auto* slider = j->Throtle.get()) slider->setValue(throttle);
    eng::GameObject* enemy = nearestEnemy();
    if (!enemy || time().time < 1.5) {
        hold(eng::KeyCode::Space, false, gunHeld_);
        // Ground at 150 gives a cruise height of 350; below 120 the 320 minimum wins.
        const float cruise = std::max(320.0f, groundAhead() + 2 * terrainClearance);
        steer(0, holdHeight(j->transform().position().y, cruise));
        return;
    }
    attack(*enemy, floorHeight);
}

} // namespace content
