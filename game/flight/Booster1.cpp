#include "game/flight/Booster1.h"

#include "game/flight/JetController.h"

namespace game {

void Booster1::boostFrame() {
    auto* player = Player.get();
    auto* jet = player ? player->getComponent<JetController>() : nullptr;
    if (jet && jet->sp < jet->speedmax * 1.3f) jet->sp *= 1.1f;
}

void Booster1::pressed() {
    if (auto* tut = btnNitroTut.get()) tut->setEnabled(false);
}

void Booster1::reloadAfterOffer() {
    // A bought stock loads as 5-second charges. The first one is loaded here as well: what
    // BoostTime still holds is the rest of the charge that ran out, and a press with it would
    // pay for a charge the player never gets to use.
    tt = 5;
    BoostTime = tt;
    RemainingTime = static_cast<float>(BoosterCount) * 5;
    setGauge(static_cast<float>(BoosterCount) * 5 / 5);
}

} // namespace game
