#pragma once
// The rail missions' jet: carried along the path by its rig, it only shifts within a box in
// the rig's space and steers its attitude and control surfaces. Rolls come on a timer.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchDispatcher.h"
#include "game/flight/JetFlight.h"

namespace game {

class JetController1 : public eng::Behaviour {
public:
    eng::Vec3 rot{0.0f}, srot{0.0f}, input{0.0f};
    flight::SteeringOptions steering; // the player's options, read at start and when changed
    float UpperY = 10, LowerY = -10, UpperX = 20, LowerX = -20; // the box, in the rig's space
    eng::Handle<eng::GameObject> stablizers, stablizers1;
    eng::Handle<eng::Animator> F16;
    eng::Handle<eng::GameObject> LeftAlliron, RightAlliron;
    eng::Vec3 LArot{0.0f}, RArot{0.0f};
    eng::Handle<eng::GameObject> Radr, Radr2;
    eng::Vec3 RadrRot{0.0f}, RadrRot2{0.0f};
    eng::Vec2 Mag{0.0f}, Previous{0.0f}, Current{0.0f};

    void start() override;
    void update() override;
    void onDestroy() override;

    void callib();
    void loadOptions();
    void Rolling();
    void ResetAnimator();

    void Moved2(int fingerId, eng::Vec2 position);
    void endSwipe(int fingerId, eng::Vec2 position);

private:
    void readInput();
    void moveInBox(float dt);
    std::vector<eng::TouchDispatcher::Token> touchTokens_;
    eng::Vec3 feltTilt_{0.0f}; // the tilt after the player's smoothing
};

} // namespace game
