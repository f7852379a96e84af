#include "game/flight/CameraZoomPinch.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
float fingerSpeed(const eng::Touch& t) {
    return t.deltaTime > 0 ? glm::length(t.deltaPosition) / t.deltaTime : 0.0f;
}
} // namespace

void CameraZoomPinch::update() {
    auto* in = eng::Input::of(world());
    if (!in || in->touchCount() != 2) return;
    const eng::Touch t0 = in->getTouch(0), t1 = in->getTouch(1);
    if (t0.phase != eng::TouchPhase::Moved || t1.phase != eng::TouchPhase::Moved) return;

    curDist = t0.position - t1.position;
    prevDist = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    touchDelta = glm::length(curDist) - glm::length(prevDist);
    speedTouch0 = fingerSpeed(t0);
    speedTouch1 = fingerSpeed(t1);

    eng::GameObject* obj = selectedCamera.get();
    eng::Camera* cam = obj ? obj->getComponent<eng::Camera>() : nullptr;
    if (!cam || speedTouch0 <= minPinchSpeed || speedTouch1 <= minPinchSpeed) return;
    const float step = static_cast<float>(zoomspeed);
    if (touchDelta <= 1) {
        cam->fieldOfView = eng::math::clamp(cam->fieldOfView + step, 40.0f, 90.0f);
        eng::log::debug("zoomout");
    } else {
        cam->fieldOfView = eng::math::clamp(cam->fieldOfView - step, 40.0f, 90.0f);
        eng::log::debug("zoomin");
    }
}

} // namespace game
