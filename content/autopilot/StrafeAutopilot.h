#pragma once
// A low strafing pass: hunts the enemy jets for a few seconds (missiles make them burst their
// flares), then picks the flak gun most nearly ahead and runs in on it in a shallow descent,
// passing low beside it with the gun firing whenever it is lined up, as a player attacking the
// ground defences would; the camera sees the flak gun firing back across the view.

#include "content/autopilot/AttackAutopilot.h"
#include "engine/core/Object.h"

namespace content {

class StrafeAutopilot : public AttackAutopilot {
public:
    float huntFor = 5.5f;    // seconds spent on the jets before the pass
    float passHeight = 70;   // how high over the gun the run aims
    float runIn = 900;       // the nearest a gun may be when the run starts
    float passBeside = 160;  // the run passes this far to the gun's left, so its fire crosses the view

    void update() override;

private:
    eng::GameObject* gunAhead() const;

    eng::Handle<eng::GameObject> gun_;
    eng::Handle<eng::GameObject> aim_;
    eng::Vec3 beside_{0.0f};
};

} // namespace content
