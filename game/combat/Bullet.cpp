/*
 * Ends a projectile at its first contact with anything not tagged "arms", or through the delayed
 * destroy that start() requests.
 */
#include "game/combat/Bullet.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace game {

void Bullet::start() { gameObject().world().destroy(gameObject(), LifeTime); }

void Bullet::onCollisionEnter(const eng::Collision& collision) {
    eng::log::debug("collision");
    eng::GameObject* other = collision.gameObject;
    if (other && other->compareTag("arms")) return; // flies on
    burst(collision);
    if (other && other->compareTag("cub")) gameObject().world().destroy(*other);
    gameObject().world().destroy(gameObject());
}

void Bullet::burst(const eng::Collision& collision) {
    // Without a prefab there is no effect, but the caller still destroys the bullet.
    if (!miniExplosion) return;
    eng::World& w = gameObject().world();
    // A collision may carry no contact points; the bullet's own position then stands in.
    const eng::Vec3 at = collision.contacts.empty() ? gameObject().transform().position()
                                                    : collision.contacts.front().point;
    eng::GameObject& fx = w.instantiate(miniExplosion, at, gameObject().transform().rotation());
    w.destroy(fx, ExplosionLifeTime);
}

} // namespace game
