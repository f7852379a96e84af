#pragma once
// Opens the throttle, rolls down the runway, lifts off, raises the gear once safely up,
// climbs to its cruise height and circles there.

#include "engine/core/Behaviour.h"

namespace game {
class JetController;
}

namespace content {

class TakeoffAutopilot : public eng::Behaviour {
public:
    float cruiseHeight = 250;
    float gearUpHeight = 80;
    float turn = 0.3f; // stick held right while circling

    void update() override;

protected:
    game::JetController* jet() const;
    // Steers through the stick axes, or the tilt when tilt steering is on.
    void steer(float horizontal, float vertical);
    // Taps a HUD button where the player's finger would.
    void tap(eng::GameObject& button);
    // Stick for holding a height: back to climb, forward to descend.
    static float holdHeight(float height, float target);
    // The highest ground under the jet and along its track for the next `seconds`, as a pilot
    // looking ahead sees it (sea level where nothing is found).
    float groundAhead(float seconds = 2) const;
    // Taps the gear button once the jet is safely up with its gear still down.
    void raiseGearOnceUp(game::JetController& jet);
    // Lifts the finger of a tap a couple of frames after it went down.
    void releaseTap();
    bool tapping() const { return tapFrames_ > 0; }

private:
    int tapFrames_ = 0;
    eng::Vec2 tapAt_{0.0f};
};

} // namespace content
