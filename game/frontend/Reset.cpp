/*
 * Draws a button placed in proportion to the window and reloads the active scene by its index when
 * it is pressed.
 */
#include "game/frontend/Reset.h"

#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace game {

// On a 1000 x 500 window this gives x 150, y 20, width 100 and height 75.
eng::Vec4 Reset::buttonRect(float w, float h) { return {0.15f * w, 0.04f * h, 0.1f * w, 0.15f * h}; }

void Reset::onGUI() {
    const eng::Vec4 r = buttonRect(static_cast<float>(world().screenWidth()),
                                   static_cast<float>(world().screenHeight()));
    if (eng::Gui::button(r, "reset")) world().loadScene(world().activeSceneIndex());
}

} // namespace game
