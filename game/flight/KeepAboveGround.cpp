#include "game/flight/KeepAboveGround.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

namespace {
// The probe runs down from this height, well above the highest peak, so a point already
// under a hill still finds the hill's surface above it.
constexpr float kProbeTop = 5000.0f;
} // namespace

std::vector<std::string> groundTags() { return {"ground", "runway"}; }

std::optional<float> groundHeightAt(eng::World& world, float x, float z,
                                    const std::vector<std::string>& tags) {
    const auto hits = eng::physics::raycastAll(world, {x, kProbeTop, z}, {0, -1, 0}, 2 * kProbeTop);
    for (const eng::RaycastHit& hit : hits) {
        const bool isGround =
            hit.collider && std::any_of(tags.begin(), tags.end(), [&](const std::string& t) {
                return hit.collider->compareTag(t);
            });
        if (isGround) return hit.point.y;
    }
    return std::nullopt;
}

void KeepAboveGround::lateUpdate() {
    // On its rig it starts from the rig's pose; left behind by a wrecked jet it stays put.
    if (transform().parent()) transform().setLocalPosition(eng::Vec3(0.0f));
    const eng::Vec3 p = transform().position();
    const std::optional<float> ground = groundHeightAt(world(), p.x, p.z, GroundTags);
    if (ground && p.y < *ground + Clearance) transform().setPosition({p.x, *ground + Clearance, p.z});
}

} // namespace game
