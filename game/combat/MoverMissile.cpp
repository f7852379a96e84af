/*
 * Splits the flight between two loops: the physics step sets velocity along the nose, and the
 * frame update turns the nose, so homing steers by rotation alone. For a seeker, seek() fills
 * Target, home() follows it and drops it outside the cone, and seek() may then choose again.
 */
#include "game/combat/MoverMissile.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/Damage.h"

namespace game {

void MoverMissile::start() {
    timeCount = now();
    gameObject().world().destroy(gameObject(), LifeTime);
}

void MoverMissile::fixedUpdate() {
    const float step = time().fixedDeltaTime;
    if (eng::RigidBody* rb = body()) {
        eng::Vec3 v = gameObject().transform().forward() * Speed * step;
        eng::Random& rnd = random();
        v.x += rnd.range(-Noise.x, Noise.x);
        v.y += rnd.range(-Noise.y, Noise.y);
        v.z += rnd.range(-Noise.z, Noise.z);
        rb->setVelocity(v);
    }
    // The limit is tested before the gain is added, so the last gain can carry Speed slightly past
    // SpeedMax.
    if (Speed < SpeedMax) Speed += SpeedMult * step;
}

void MoverMissile::update() {
    // Go off just before the life timer would silently remove the missile.
    if (now() >= timeCount + LifeTime - 0.5f)
        if (auto* dmg = getComponent<Damage>()) dmg->Active();
    if (Target) home(time().deltaTime);
    if (Seeker) seek();
}

void MoverMissile::home(float dt) {
    eng::Transform& t = gameObject().transform();
    const eng::Vec3 to = Target->transform().position() - t.position();
    // A zero offset gives no direction to look in. Otherwise each frame closes a share of the
    // remaining angle: at Damping 3 and a 0.02 s frame, 6 percent of it.
    if (glm::length(to) > 0.0f)
        t.setRotation(eng::math::slerp(t.rotation(), eng::math::lookRotation(to), dt * Damping));
    // A target that slips out of the cone is lost; the missile flies on straight.
    if (aimCosine(t.forward(), t.position(), Target->transform().position()) < TargetLockDirection)
        Target.reset();
}

void MoverMissile::seek() {
    // Counts update calls, so the wait depends on the frame rate. With DurationLock 40 the first
    // 41 calls only count, and the search can start on the 42nd.
    if (timetorock <= DurationLock) {
        ++timetorock;
    } else if (!locked && !Target) {
        const eng::Transform& t = gameObject().transform();
        float nearest = std::numeric_limits<float>::max();
        for (const std::string& tag : TargetTag)
            for (eng::GameObject* obj : gameObject().world().findGameObjectsWithTag(tag)) {
                const eng::Vec3 p = obj->transform().position();
                const float d = glm::distance(p, t.position());
                if (aimCosine(t.forward(), t.position(), p) < TargetLockDirection ||
                    d >= static_cast<float>(DistanceLock))
                    continue;
                locked = true;
                if (d < nearest) {
                    nearest = d;
                    Target = obj;
                }
            }
    }
    // Reopens the search for the next frame. When home() has just dropped the target, locked was
    // still set at the test above, so no new one is chosen in the same call.
    if (!Target) locked = false;
}

} // namespace game
