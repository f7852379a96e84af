#include "content/behaviours/LowerToGround.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace content {

std::optional<float> LowerToGround::groundBelow() const {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::of(world());
    if (!physics) return std::nullopt;
    // Looked for from well above, so a load that came down inside a hillside finds its top.
    const eng::Vec3 at = transform().position();
    for (const eng::RaycastHit& hit : physics->raycastAll(at + eng::Vec3(0, 200, 0), {0, -1, 0}, 1000))
        if (hit.collider && &hit.collider->gameObject() != &gameObject()) return hit.point.y;
    return std::nullopt;
}

void LowerToGround::update() {
    const std::optional<float> ground = groundBelow();
    if (!ground) return; // nothing below: keep it where it is
    eng::Vec3 p = transform().position();
    p.y = p.y > *ground ? std::max(*ground, p.y - speed * time().deltaTime) : *ground;
    transform().setPosition(p);
    if (p.y == *ground) setEnabled(false);
}

} // namespace content
