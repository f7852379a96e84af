#pragma once
// A pulsing bar: every second it picks a new width of 0.0 to 0.9 and eases its horizontal
// scale toward it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

class Linesmovement : public eng::Behaviour {
public:
    static constexpr float Ease = 1.5f;

    eng::Handle<eng::Image> self;
    float r = 0;

    void start() override;
    void update() override;
    void Change();
};

} // namespace game
