/*
 * Projects one target to the screen in update and keeps the rectangle for onGUI to draw, so the
 * two share only rect. When the main camera is missing, update returns early and onGUI goes on
 * drawing the last rectangle.
 */
#include "game/combat/pointer1.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"

namespace game {

eng::Vec4 pointer1::arrowRect(float sx, float sy, float W, float H) {
    const float hy = H / 2.0f;
    // Slope of the line from the screen centre to the target.
    const float c = (sy - hy) / (sx - W / 2.0f);
    float x = 0, y = sy;
    if (sy > H) {
        y = H;
        x = (H - hy) / c;
    } else if (sy < 0) {
        y = Inset;
        x = -hy / c;
    } else if (sx > W) {
        x = W - Inset;
        y = hy + c * x;
    }
    return {x, H - y, ArrowSize, ArrowSize};
}

void pointer1::update() {
    if (!enemyTarget) return;
    eng::World& w = gameObject().world();
    eng::Camera* cam = eng::Camera::main(w);
    if (!cam) return;
    const eng::Vec3 s = cam->worldToScreenPoint(enemyTarget->transform().position());
    rect = arrowRect(s.x, s.y, static_cast<float>(w.screenWidth()),
                     static_cast<float>(w.screenHeight()));
}

void pointer1::onGUI() {
    if (enemyTarget && targetArrow) eng::Gui::drawTexture(rect, targetArrow);
}

} // namespace game
