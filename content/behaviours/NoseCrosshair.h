#pragma once
// Keeps the gun sight where the jet's nose points: over the spot `range` metres ahead of the
// jet, as the main camera sees it. The sight sits on a canvas whose units are screen pixels,
// centred on the screen. It is hidden while time stands still (a panel or an offer is up).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace content {

class NoseCrosshair : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> jet;
    float range = 500.0f;

    void lateUpdate() override;
};

} // namespace content
