/*
 * Start plays one random clip, then calls throwPiece Num times if a Debris prefab is set. Each
 * call spawns one piece, books its removal, sizes it and pushes it, so no list of pieces is kept
 * here.
 */
#include "game/combat/ExplosionObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/Explosion.h"

namespace game {

void ExplosionObject::start() {
    playRandomClipAt(gameObject().world(), Sounds, gameObject().transform().position());
    if (!Debris) return;
    for (int i = 0; i < Num; ++i) throwPiece();
}

void ExplosionObject::throwPiece() {
    eng::World& w = gameObject().world();
    eng::Random& rnd = random();
    const eng::Transform& t = gameObject().transform();
    // Scattered a metre around the blast, up to two metres above it.
    const eng::Vec3 offset{static_cast<float>(rnd.rangeInclusive(-10, 9)) / 10.0f,
                           static_cast<float>(rnd.rangeInclusive(-10, 19)) / 10.0f,
                           static_cast<float>(rnd.rangeInclusive(-10, 9)) / 10.0f};
    // The offset is added in world axes: the blast object's rotation turns the piece but not the
    // scatter.
    eng::GameObject& piece = w.instantiate(Debris, t.position() + offset, t.rotation());
    w.destroy(piece, LifeTimeObject);
    // The random draw leaves out Scale itself: 4 gives 1, 2 or 3, while a fixed size gives 4.
    const int scale = RandomScale ? rnd.rangeExclusive(1, Scale) : Scale;
    // A scale below 1 leaves the piece at the prefab's own size.
    if (scale >= 1) piece.transform().setLocalScale(eng::Vec3(static_cast<float>(scale)));
    if (auto* body = piece.getComponent<eng::RigidBody>())
        body->addForce({rnd.range(-Force.x, Force.x), rnd.range(-Force.y, Force.y),
                        rnd.range(-Force.z, Force.z)});
}

} // namespace game
