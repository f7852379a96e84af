#pragma once
// The older fire controller's keys on a desktop: the gun key (Space, as bound; or the left mouse
// button off the HUD) holds the fire button, Tab switches between the gun and the missiles.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {
class FireController;
}

namespace content {

class RailFireKeys : public eng::Behaviour {
public:
    eng::Handle<game::FireController> fire;

    void update() override;

private:
    bool held_ = false;
};

} // namespace content
