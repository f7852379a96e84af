/*
 * Turns a qualifying contact into stored cash; chk lives in this component alone, so a newly
 * created object can pay again.
 */
#include "game/combat/CollisionCashChecker.h"

#include "engine/physics/Collision.h"
#include "game/state/StoredRules.h"

namespace game {

void CollisionCashChecker::onCollisionEnter(const eng::Collision& collision) {
    if (chk || !collision.gameObject || !collision.gameObject->compareTag("EnemyJet")) return;
    stored::addCash(settings(), Amount);
    chk = true;
}

} // namespace game
