#pragma once
// Sizes the HUD canvas it sits on as the player chose (a share of the usual size), and the
// corner radar with it, from the stored choice as the level starts and at once when it changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {
class RadarSystem;
}

namespace content {

class HudScale : public eng::Behaviour {
public:
    // The corner radar, drawn in screen pixels beside the canvas, sized along with it.
    eng::Handle<game::RadarSystem> radar;

    void start() override;
    void setScale(float scale);
};

} // namespace content
