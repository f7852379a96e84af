#pragma once
// Two-finger pinch zoom: each qualifying frame steps the field of view by 4 degrees, 40..90.
// The pinch is made by the fingers that came down off the HUD's controls, so a finger holding
// the stick (or a fire button) neither spoils a pinch beside it nor counts as half of one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"

namespace game {

class CameraZoomPinch : public eng::Behaviour {
public:
    int zoomspeed = 4;
    eng::Handle<eng::GameObject> selectedCamera;
    float minPinchSpeed = 5; // pixels per second
    float touchDelta = 0;
    eng::Vec2 prevDist{0.0f}, curDist{0.0f};
    float speedTouch0 = 0, speedTouch1 = 0;

    void update() override;

private:
    // The touches of this frame that are not on a control, in the order they went down.
    std::vector<eng::Touch> freeTouches();
    void zoom(const eng::Touch& t0, const eng::Touch& t1);

    struct Finger {
        int id;
        bool onControl;
    };
    std::vector<Finger> fingers_; // every finger down, as first seen
};

} // namespace game
