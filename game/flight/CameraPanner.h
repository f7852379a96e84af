#pragma once
// A one-finger drag that pans the main camera inside a rectangle of its parent's space. The
// drag is only taken while "Fire1" is held; the accumulated drag keeps the camera gliding and,
// once a finger has been lifted, dies away. TM1 pans over the ground (x and z), TM up the
// screen plane (x and y).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/TouchDispatcher.h"

namespace game {

class CameraPanner : public eng::Behaviour {
public:
    eng::Vec2 Previous{0.0f}, Current{0.0f}, Mag{0.0f}; // screen pixels
    bool FingerUp = false;
    // The pan rectangle, in the camera's local coordinates: x, and the second axis.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool zoom = false; // while zooming the panner leaves the camera alone

    void start() override;
    void update() override;
    void onDestroy() override;

    void Begin1(int fingerId, eng::Vec2 position);
    void Ended1(int fingerId, eng::Vec2 position);
    void Cancelled1(int fingerId, eng::Vec2 position);
    void Moved1(int fingerId, eng::Vec2 position);
    void Stationary1(int fingerId, eng::Vec2 position);

protected:
    // secondAxis: 1 pans along the camera's y, 2 along its z; rate: how fast the camera
    // follows the drag, per second.
    CameraPanner(int secondAxis, float rate) : secondAxis_(secondAxis), rate_(rate) {}

private:
    void subscribeTouches();
    void pan(eng::Transform& camera, float dt) const;
    void clampToRectangle(eng::Transform& camera) const;

    int secondAxis_;
    float rate_;
    std::vector<eng::TouchDispatcher::Token> touchTokens_;
};

} // namespace game
