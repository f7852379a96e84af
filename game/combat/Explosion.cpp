/*
 * Does all its work once, in start: it plays a random clip, then pushes the rigid bodies whose
 * colliders lie within Radius. The clip helper stands outside the class because ExplosionObject
 * plays its bang through it too.
 */
#include "game/combat/Explosion.h"

#include <unordered_set>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace game {

void playRandomClipAt(eng::World& world, const std::vector<eng::AudioClipPtr>& clips,
                      const eng::Vec3& position) {
    if (clips.empty()) return;
    // The upper bound is left out, so three clips give 0, 1 or 2. The empty list has to return
    // first, as it has no index to draw.
    const int pick = world.random().rangeExclusive(0, static_cast<int>(clips.size()));
    eng::playClipAtPoint(world, clips[static_cast<std::size_t>(pick)], position);
}

void Explosion::start() {
    eng::World& w = gameObject().world();
    const eng::Vec3 centre = gameObject().transform().position();
    playRandomClipAt(w, Sounds, centre);
    // A body made of several colliders is pushed once.
    std::unordered_set<eng::RigidBody*> pushed;
    for (eng::Collider* c : eng::physics::overlapSphere(w, centre, Radius))
        if (auto* body = c->attachedRigidbody(); body && pushed.insert(body).second)
            body->addExplosionForce(Force, centre, Radius, 3.0f);
}

} // namespace game
