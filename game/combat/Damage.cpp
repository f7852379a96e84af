#include "game/combat/Damage.h"

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DamageManager.h"

namespace game {

float Damage::now() const { return static_cast<float>(time().time); }

void Damage::start() {
    timetemp = now();
    if (RandomTimeActive) TimeActive = random().range(TimeActive * 0.5f, TimeActive);
    ignoreOwner();
}

// Our own shots must not hit us on the way out of the barrel.
void Damage::ignoreOwner() {
    eng::GameObject* owner = Owner.get();
    if (!owner) return;
    auto* ownerCollider = owner->getComponentInChildren<eng::Collider>();
    auto* ownCollider = gameObject().getComponentInChildren<eng::Collider>();
    if (ownerCollider && ownCollider) eng::physics::ignoreCollision(*ownerCollider, *ownCollider);
}

// Without a timer there is nothing to watch for: a gun round leaves the per-frame pass at its
// first update instead of being called for nothing every frame of its flight.
void Damage::update() {
    if (TimeActive <= 0) return Behaviour::update();
    if (now() >= timetemp + TimeActive) Active();
}

void Damage::onCollisionEnter(const eng::Collision& collision) {
    if (!HitedActive || gone_ || !collision.gameObject) return;
    eng::GameObject& other = *collision.gameObject;
    // Effects, the runway and our own kind are passed through as if not there.
    if (other.compareTag("Particle") || other.compareTag("runway") ||
        other.compareTag(gameObject().tag()))
        return;
    if (!Explosive && collision.collider)
        if (auto* hp = collision.collider->getComponentOnBody<DamageManager>())
            hp->ApplyDamage(DamageBase::Damage, Owner.get());
    eng::log::debug(gameObject().tag() + ", in damage other collider name and tag: " +
                    other.name() + ", and " + other.tag());
    Active();
}

void Damage::Active() {
    if (gone_) return;
    gone_ = true;
    eng::World& w = gameObject().world();
    const eng::Transform& t = gameObject().transform();
    if (Effect) {
        eng::GameObject& fx = w.instantiate(Effect, t.position(), t.rotation());
        w.destroy(fx, LifeTimeEffect);
    }
    if (Explosive) ExplosionDamage();
    w.destroy(gameObject());
}

// No tag is tested: whoever stands in the blast is hurt, friend or shooter. A jet whose hull
// and wheels all lie in the blast is still one jet: it is hurt once and pushed once.
void Damage::ExplosionDamage() {
    eng::World& w = gameObject().world();
    const eng::Vec3 centre = gameObject().transform().position();
    std::unordered_set<const DamageManager*> hurt;
    std::unordered_set<const eng::RigidBody*> pushed;
    for (eng::Collider* c : eng::physics::overlapSphere(w, centre, ExplosionRadius)) {
        if (auto* hp = c->getComponentOnBody<DamageManager>(); hp && hurt.insert(hp).second)
            hp->ApplyDamage(DamageBase::Damage, Owner.get());
        if (auto* body = c->attachedRigidbody(); body && pushed.insert(body).second)
            body->addExplosionForce(ExplosionForce, centre, ExplosionRadius, 3.0f);
    }
}

} // namespace game
