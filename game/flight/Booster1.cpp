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
    // A bought stock loads as 5-second charges. BoostTime keeps the rest of the charge that
    // ran out, so the next press pays for one charge at once and loads a fresh 5-second one.
    tt = 5;
    RemainingTime = static_cast<float>(BoosterCount) * 5;
    setGauge(static_cast<float>(BoosterCount) * 5 / 5);
}

} // namespace game
