#include "game/flight/Booster.h"

#include "engine/core/Time.h"

namespace game {

eng::Transform* Booster::jet() const {
    auto* player = Player.get();
    return player ? &player->transform() : nullptr;
}

void Booster::boostFrame() {
    eng::Transform* j = jet();
    if (!j) return;
    eng::Vec3 p = j->localPosition();
    if (p.z < static_cast<float>(forwardLimit))
        p.z = eng::math::lerp(p.z, p.z + static_cast<float>(Forwarddeviation), 2 * time().deltaTime);
    j->setLocalPosition(p);
}

void Booster::idleFrame() {
    eng::Transform* j = jet();
    if (!j) return;
    eng::Vec3 p = j->localPosition();
    if (p.z > 0)
        p.z = eng::math::lerp(p.z, p.z - static_cast<float>(Forwarddeviation), 2 * time().deltaTime);
    if (p.z < 0) p.z = 0;
    j->setLocalPosition(p);
}

void Booster::reloadAfterOffer() {
    // A full charge of the length the scene set (tt). BoostTime may hold only the rest of the
    // charge that ran out; loading that would make every following charge as short, and the
    // idle frames would then pay them all away one per frame.
    BoostTime = tt;
    RemainingTime = tt;
    setGauge(1);
}

} // namespace game
