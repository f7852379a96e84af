#pragma once
// Rides along with the rail rig's jet: world rotation eased toward the followed object's (with
// a pitch offset), position eased toward it, a little above.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class follow_pathrig_obj : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> player_pathrig_parent;
    int Xdeviation = 0;
    float Yabove = 0;

    void lateUpdate() override;
};

} // namespace game
