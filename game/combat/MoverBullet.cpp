/*
 * Sets the destruction timer at start; after that each physics step derives velocity from the
 * nose, or the nose from velocity, depending on RigidbodyProjectile.
 */
#include "game/combat/MoverBullet.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

namespace game {

void MoverBullet::start() {
    gameObject().world().destroy(gameObject(), static_cast<float>(Lifetime));
}

void MoverBullet::fixedUpdate() {
    if (eng::RigidBody* rb = body()) {
        eng::Transform& t = gameObject().transform();
        if (!RigidbodyProjectile) {
            rb->setVelocity(t.forward() * Speed);
        } else {
            const eng::Vec3 v = rb->velocity();
            // A zero velocity has no direction to face, so the nose stays as it was.
            if (glm::length(v) > 0.0f) t.setForward(v);
        }
    }
    if (Speed < SpeedMax) Speed += SpeedMult * time().fixedDeltaTime;
}

} // namespace game
