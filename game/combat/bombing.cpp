/*
 * Chains a repeating timer to a randomly delayed drop. The ray is cast when the delay has run out,
 * so the launcher fires by what lies ahead at that moment.
 */
#include "game/combat/bombing.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/WeaponLauncher.h"

namespace game {

void bombing::start() { ZR_INVOKE_REPEATING(startBombing, 0.0f, 1.0f); }

void bombing::startBombing() {
    ZR_INVOKE(fir, static_cast<float>(random().rangeInclusive(0, 2)));
}

void bombing::fir() {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::of(gameObject().world());
    if (!physics) return;
    const eng::Transform& self = gameObject().transform();
    eng::RaycastHit hit;
    // The hit itself must carry the ground tag; any other collider reported cancels this drop.
    if (!physics->raycast(self.position(), self.forward(), hit) || !hit.collider) return;
    if (hit.collider->compareTag("ground") && bbb) bbb->Shoot();
}

} // namespace game
