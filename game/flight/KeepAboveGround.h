#pragma once
// Keeps a camera out of the ground. The camera rides on a rig (its parent, which the sway
// behaviours move); every frame it takes the rig's pose, and where that lies less than
// `Clearance` above the ground under it, it is lifted to that height. So a chase camera that
// swings below a jet skimming the hills, or rolling over just above the runway, never shows
// the inside of the terrain, and the rig's own pose is left for the sway to work on.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// What the flying scenes' ground colliders are tagged: the terrain and the runway.
std::vector<std::string> groundTags();

// Height of the topmost collider tagged one of `tags` straight above or below (x, z); none
// where there is no such ground.
std::optional<float> groundHeightAt(eng::World& world, float x, float z,
                                    const std::vector<std::string>& tags = groundTags());

class KeepAboveGround : public eng::Behaviour {
public:
    std::vector<std::string> GroundTags = groundTags();
    float Clearance = 2.0f;

    void lateUpdate() override;
};

} // namespace game
