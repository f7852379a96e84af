/*
 * Tests every frame whether the object is on screen and, while it is not, draws a turned icon
 * between the screen centre and the reach set in start. The visible flag carries the result from
 * update to onGUI.
 */
#include "game/combat/pointer2.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The division drops the remainder: a width of 1920 gives 3, so an iconSize of 50 is drawn 150
// pixels wide.
void pointer2::awake() { scaleRes = static_cast<float>(gameObject().world().screenWidth() / 500); }

void pointer2::start() {
    eng::World& w = gameObject().world();
    cam = eng::Camera::main(w);
    visible = seen();
    const int W = w.screenWidth(), H = w.screenHeight();
    // At 1920 x 1080 this gives (1920 - 320) / 2 = 800 and (1080 - 154) / 2 = 463.
    indRange = {static_cast<float>(W - W / 6) * 0.5f, static_cast<float>(H - H / 7) * 0.5f};
    gooey.textColor = {0, 0, 0, 0};
}

// The object counts as seen while its first mesh lies on the main camera's screen: our cameras
// have no visibility callbacks, so the test runs every frame.
bool pointer2::seen() const {
    auto* renderer = gameObject().getComponentInChildren<eng::MeshRenderer>();
    eng::Camera* c = cam ? cam.get() : eng::Camera::main(gameObject().world());
    // An object without a mesh counts as unseen, so its icon is drawn as long as cam is set.
    if (!renderer || !c) return false;
    const eng::World& w = gameObject().world();
    const eng::Vec3 s = c->worldToScreenPoint(renderer->gameObject().transform().position());
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(w.screenWidth()) &&
           s.y <= static_cast<float>(w.screenHeight());
}

void pointer2::update() { visible = seen(); }

void pointer2::onGUI() {
    if (visible || !cam) return;
    const eng::World& w = gameObject().world();
    const int W = w.screenWidth(), H = w.screenHeight();
    const eng::Vec3 here = gameObject().transform().position();
    const eng::Vec3 d = eng::math::normalizeSafe(here - cam->gameObject().transform().position());
    // Each component of d lies between -1 and 1, so at 1920 wide px stays within 960 - 800 = 160
    // and 960 + 800 = 1760.
    const float px = indRange.x * d.x + static_cast<float>(W / 2);
    const float py = static_cast<float>(H / 2) - d.y * indRange.y;
    const eng::Vec3 q = cam->screenToWorldPoint({px, py, here.z});
    const eng::Vec3 v = eng::math::normalizeSafe(here - q);
    eng::Gui::rotateAroundPivot(std::atan2(v.x, v.y) * 180.0f / std::numbers::pi_v<float>,
                                {px, py});
    const float side = scaleRes * iconSize;
    eng::Gui::box({px, py, side, side}, icon, gooey);
}

} // namespace game
