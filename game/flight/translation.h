#pragma once
// A scripted fly-by: flies straight ahead at 50 units a second and starts its roll after 2 s.

#include "engine/core/Behaviour.h"
#include "engine/anim/Animator.h"

namespace game {

class translation : public eng::Behaviour {
public:
    eng::Handle<eng::Animator> x; // the flying model's animator

    void start() override;
    void update() override;
    void a();
};

} // namespace game
