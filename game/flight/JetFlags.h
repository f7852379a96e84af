#pragma once
// Class-wide flags of the player jet controller, shared with the gear, cameras, combat and HUD.

#include "engine/core/ClassStatic.h"

namespace game {

struct JetFlags {
    // Steering source: true = calibrated device tilt, false = the on-screen joystick.
    static inline eng::ClassStatic<bool> tiltControl{true};
    // The jet is on the ground.
    static inline eng::ClassStatic<bool> Landed{false};
    // Landing-gear toggles since the jet started.
    static inline eng::ClassStatic<int> counter{0};
    static constexpr const char* TiltControlOnPrefKey = "TiltControlOn";
};

} // namespace game
