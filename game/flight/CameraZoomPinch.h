#pragma once
// Two-finger pinch zoom: each qualifying frame steps the field of view by 4 degrees, 40..90.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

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
};

} // namespace game
