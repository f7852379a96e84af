#pragma once
// Followers that put the camera at a fixed distance along the target's nose line and look at
// it: behind the target (SmoothFollowBB) or ahead of and below it (SmoothFollowBB1).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SmoothFollowBB : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> target;
    int distance = 0;

    void start() override;
    void lateUpdate() override;
};

class SmoothFollowBB1 : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> target;
    int distance = 0;

    void lateUpdate() override;
};

} // namespace game
