/*
 * Changes the selected camera's field of view from two moving touches. Each frame freeTouches
 * brings the list of known fingers up to date and returns those that did not start on a UI
 * element. Only when exactly two remain and both moved does zoom compare their distance now with
 * their distance before this frame's movement.
 */
#include "game/flight/CameraZoomPinch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
float fingerSpeed(const eng::Touch& t) {
    // A touch with no elapsed time counts as still, which avoids dividing by zero.
    return t.deltaTime > 0 ? glm::length(t.deltaPosition) / t.deltaTime : 0.0f;
}
} // namespace

std::vector<eng::Touch> CameraZoomPinch::freeTouches() {
    const std::vector<eng::Touch> touches = eng::Input::of(world())->touches();
    // Forget the fingers that have gone, then sort the new ones by where they came down.
    std::erase_if(fingers_, [&](const Finger& f) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const eng::Touch& t) { return t.fingerId == f.id; });
    });
    const eng::UiSystem* ui = eng::UiSystem::of(world());
    std::vector<eng::Touch> free;
    for (const eng::Touch& t : touches) {
        auto known = std::find_if(fingers_.begin(), fingers_.end(),
                                  [&](const Finger& f) { return f.id == t.fingerId; });
        if (known == fingers_.end()) {
            // Taking off this frame's movement gives the point before the finger slid, so one that
            // lands on a control and leaves it in the same frame still counts as on it. The
            // verdict is kept until the finger is gone.
            const eng::Vec2 downAt = t.position - t.deltaPosition;
            fingers_.push_back({t.fingerId, ui && ui->raycast(world(), downAt)});
            known = fingers_.end() - 1;
        }
        if (!known->onControl) free.push_back(t);
    }
    return free;
}

void CameraZoomPinch::update() {
    if (!eng::Input::of(world())) return;
    const std::vector<eng::Touch> free = freeTouches();
    if (free.size() != 2) return;
    if (free[0].phase != eng::TouchPhase::Moved || free[1].phase != eng::TouchPhase::Moved) return;
    zoom(free[0], free[1]);
}

void CameraZoomPinch::zoom(const eng::Touch& t0, const eng::Touch& t1) {
    curDist = t0.position - t1.position;
    prevDist = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    touchDelta = glm::length(curDist) - glm::length(prevDist);
    speedTouch0 = fingerSpeed(t0);
    speedTouch1 = fingerSpeed(t1);

    eng::GameObject* obj = selectedCamera.get();
    eng::Camera* cam = obj ? obj->getComponent<eng::Camera>() : nullptr;
    if (!cam || speedTouch0 <= minPinchSpeed || speedTouch1 <= minPinchSpeed) return;
    const float step = static_cast<float>(zoomspeed);
    // Fingers going from 200 to 230 pixels apart give 30, and with a step of 4 a view of 60
    // degrees narrows to 56; going from 230 to 200 gives -30 and widens it to 64.
    if (touchDelta <= 1) {
        cam->fieldOfView = eng::math::clamp(cam->fieldOfView + step, 40.0f, 90.0f);
        eng::log::debug("zoomout");
    } else {
        cam->fieldOfView = eng::math::clamp(cam->fieldOfView - step, 40.0f, 90.0f);
        eng::log::debug("zoomin");
    }
}

} // namespace game
