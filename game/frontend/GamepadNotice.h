#pragma once
// A short notice when a pad is plugged in or pulled out: "Controller connected: NAME" or
// "Controller disconnected", for a few seconds of real time, so it also comes and goes over a
// paused game. It lives for the whole run.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class GamepadNotice : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> panel; // shown with the notice
    eng::Handle<eng::Text> text;
    double seconds = 3;

    void update() override;

private:
    double hideAt_ = -1;
};

} // namespace game
