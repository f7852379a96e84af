#pragma once
// The guided-missile button's refill: the ring over the button empties at each accepted press
// and fills again over the cool-down, in game time, so it stands still while the game is
// frozen. When it is full again it tells the HUD, as the end of the refill animation.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {
class LevelHudController;
}

namespace content {

class CoolDownRing : public eng::Behaviour {
public:
    eng::Handle<game::LevelHudController> hud;
    eng::Handle<eng::Image> ring;

    void update() override;

private:
    bool filling_ = false;
};

} // namespace content
