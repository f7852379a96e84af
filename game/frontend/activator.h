#pragma once
// Shows an object a while after the scene starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class activator : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> ToActive;
    float tim = 0; // seconds of game time

    void start() override;
    void Activate();
};

} // namespace game
