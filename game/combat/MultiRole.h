#pragma once
// Watches sideways swipes while "Fire1" is held and reports them in the debug log ("right",
// "left"). A pause in the swipe (or a new touch) starts the sum afresh.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace game {

class MultiRole : public eng::Behaviour {
public:
    static constexpr float SwipeLength = 30.0f;

    eng::Vec4 Previous{0.0f};
    eng::Vec4 Current{0.0f};
    eng::Vec4 Mag{0.0f}; // movement summed over the current swipe

    void start() override;
    void onDestroy() override;

    void touchMoved(eng::Vec2 position);
    void touchReset() { Mag = eng::Vec4(0.0f); }

private:
    std::vector<int> tokens_;
};

} // namespace game
