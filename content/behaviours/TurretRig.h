#pragma once
// Shows where a turret aims: the head turns to the aim's heading and the barrels elevate to
// its pitch, while the aim itself (which carries the turret's brain and launcher) swings freely.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace content {

class TurretRig : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> aim;
    eng::Handle<eng::GameObject> head;    // turns about the vertical axis
    eng::Handle<eng::GameObject> barrels; // child of the head, elevates
    float lowestPitch = -5.0f;            // degrees above the horizon the barrels may dip to

    void lateUpdate() override;
};

} // namespace content
