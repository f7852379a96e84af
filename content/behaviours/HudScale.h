#pragma once
// Sizes the HUD canvas it sits on as the player chose (a share of the usual size), from the
// stored choice as the level starts and at once when it changes.

#include "engine/core/Behaviour.h"

namespace content {

class HudScale : public eng::Behaviour {
public:
    void start() override;
    void setScale(float scale);
};

} // namespace content
