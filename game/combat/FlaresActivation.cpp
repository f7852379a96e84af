/*
 * Each frame update gathers the objects tagged "missile" and reacts to the first one within Reach.
 * emit then blocks further reactions until stopFlares clears it. Change runs meanwhile and retags
 * the missile after 2 s, ahead of the rearm at 3 s, so the same missile is not answered twice.
 */
#include "game/combat/FlaresActivation.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

void FlaresActivation::takeMissiles(const std::vector<eng::GameObject*>& found) {
    missiles.assign(found.begin(), found.end());
}

void FlaresActivation::start() {
    const auto found = gameObject().world().findGameObjectsWithTag("missile");
    if (!found.empty()) takeMissiles(found);
}

void FlaresActivation::update() {
    const auto found = gameObject().world().findGameObjectsWithTag("missile");
    if (found.empty()) return;
    eng::log::debug("yesss");
    takeMissiles(found);
    const eng::Vec3 here = gameObject().transform().position();
    for (const auto& missile : missiles) {
        // emit is tested inside the loop because react sets it there: a second missile in reach
        // waits for the rearm.
        if (!missile || emit) continue;
        if (glm::distance(missile->transform().position(), here) <= Reach) react(*missile);
    }
}

void FlaresActivation::react(eng::GameObject& missile) {
    // Half of the reactions show no burst; the missile is retagged all the same.
    if (random().rangeInclusive(0, 1) == 0 && Flares) Flares->play();
    startCoroutine(Change(&missile), "Change");
    emit = true;
    ZR_INVOKE(stopFlares, RearmAfter);
}

eng::Coroutine FlaresActivation::Change(eng::Handle<eng::GameObject> missile) {
    co_await eng::waitSeconds(RetagAfter);
    // The missile may be destroyed during the wait, so the handle is checked again before use.
    if (missile) missile->setTag("Bullet");
}

void FlaresActivation::stopFlares() {
    if (Flares2) Flares2->pause();
    emit = false;
}

} // namespace game
