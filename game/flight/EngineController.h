#pragma once
// The engine switch of a ground start: on, the throttle, brake button, exhaust and wing-tip
// trails appear and the jet controller runs; off, they all go and the jet stands still.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class JetController;

class EngineController : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> slider; // the throttle
    eng::Handle<eng::GameObject> Brake;  // the brake button
    eng::Handle<JetController> jc;
    eng::Handle<eng::GameObject> EngineThrust;
    eng::Handle<eng::GameObject> WingLine1, WingLine2;

    // The engine button.
    void Engine();
};

} // namespace game
