#pragma once
// The brake and landing-gear buttons of the HUD. They act on whichever jet is tagged "Player"
// when pressed, and take the first-run landing hint away.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class JetController;

class brakeLanding : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> landingText; // first-run landing hint

    void start() override;

    void StartBrake();
    void StopBrake();
    void LandingMechanism();

private:
    JetController* jet() const;
};

} // namespace game
