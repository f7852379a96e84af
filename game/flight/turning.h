#pragma once
// Eases this object's world rotation toward another object's, late in the frame: pitch and
// roll at rate 6, yaw at rate 4.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class turning : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> player_pathrig_parent;

    void lateUpdate() override;
};

// The rotation step shared with the rig follower: world Euler angles eased toward a target.
eng::Vec3 easeTowardRotation(const eng::Vec3& current, const eng::Vec3& target, float dt);

} // namespace game
