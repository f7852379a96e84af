#include "game/flight/brakeLanding.h"

#include "engine/core/World.h"
#include "game/flight/JetController.h"
#include "game/state/Keys.h"

namespace game {

namespace {
void hide(const eng::Handle<eng::GameObject>& h) {
    if (auto* o = h.get()) o->setActive(false);
}
} // namespace

JetController* brakeLanding::jet() const {
    eng::GameObject* player = world().findWithTag("Player");
    return player ? player->getComponent<JetController>() : nullptr;
}

void brakeLanding::start() {
    // Someone who has already met the throttle dial does not need the landing hint either.
    if (settings().getInt(keys::TutorialShown, 0) > 0) hide(landingText);
}

void brakeLanding::StartBrake() {
    if (auto* j = jet()) j->StartBrake();
}

void brakeLanding::StopBrake() {
    if (auto* j = jet()) j->StopBrake();
}

void brakeLanding::LandingMechanism() {
    if (auto* j = jet()) j->LandingMechanism();
    // The first gear press shows the player has found the gear: the hint has done its job.
    if (settings().getInt(keys::TutorialShown, 0) <= 1) hide(landingText);
}

} // namespace game
