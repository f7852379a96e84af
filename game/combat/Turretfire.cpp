#include "game/combat/Turretfire.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/WeaponLauncher.h"

namespace game {

void Turretfire::start() {
    target = gameObject().world().findWithTag("Player");
    // Counting from the start time makes the first shot wait a full delay too.
    t = static_cast<float>(time().time);
}

void Turretfire::fixedUpdate() {
    if (!target) return;
    const eng::Vec3 at = target->transform().position();
    turnToward(at, time().deltaTime);
    const float d = glm::distance(gameObject().transform().position(), at);
    // Beyond range nothing is fired whatever a ray would say, so the turret only looks once the
    // jet is close enough: a level's far turrets cost no rays.
    if (!(d < static_cast<float>(Range))) return;
    lookForTarget(at);
    if (!(fire && inFront(at))) return;
    const float now = static_cast<float>(time().time);
    if (now < t + delay) return;
    if (weapon) weapon->Shoot();
    t = now;
}

void Turretfire::turnToward(const eng::Vec3& at, float step) {
    eng::Transform& self = gameObject().transform();
    const eng::Vec3 to = at - self.position();
    if (glm::length(to) <= 0.0f) return;
    // At TurnRate 5 and a 0.02 s step, the turret covers a tenth of the remaining turn, so it
    // slows as it lines up.
    self.setRotation(eng::math::lerp(self.rotation(), eng::math::lookRotation(to), step * TurnRate));
}

// A ray that meets nothing leaves the last answer standing. The ray reaches without limit, but
// what it meets first almost always lies short of the jet (the jet itself, or a hill in the
// way): that stretch is tried first, and only a miss there sends the ray on beyond it.
void Turretfire::lookForTarget(const eng::Vec3& at) {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::of(gameObject().world());
    if (!physics) return;
    const eng::Vec3 from = gameObject().transform().position();
    const eng::Vec3 toward = eng::math::normalizeSafe(at - from);
    const float near = glm::distance(from, at) * 1.25f + 20.0f;
    eng::RaycastHit hit;
    if (physics->raycast(from, toward, hit, near) || physics->raycast(from, toward, hit))
        fire = hit.collider && hit.collider->compareTag("Player");
}

bool Turretfire::inFront(const eng::Vec3& at) const {
    const eng::Transform& self = gameObject().transform();
    const eng::Vec3 toward = eng::math::normalizeSafe(at - self.position());
    return glm::dot(toward, self.forward()) > FiringCone;
}

} // namespace game
