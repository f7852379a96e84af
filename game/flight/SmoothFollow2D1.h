#pragma once
// Glides over a map toward its target in x and z (y kept), with a critically damped spring.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SmoothFollow2D1 : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> target;
    float smoothTime = 0.3f;
    eng::Transform* thisTransform = nullptr;
    eng::Vec2 velocity{0.0f};

    void start() override;
    void update() override;
};

} // namespace game
