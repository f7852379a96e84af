#pragma once
// A development button drawn by the immediate-mode GUI: "reset" reloads the current scene.

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace game {

class Reset : public eng::Behaviour {
public:
    // (x, y, w, h) in window pixels, y down, for a screen of w x h.
    static eng::Vec4 buttonRect(float screenWidth, float screenHeight);
    void onGUI() override;
};

} // namespace game
