#pragma once
// The player jet's flight arithmetic, one small step per function, as the jet controller runs
// them every frame. Angles in degrees; `dt` is the frame's game step, so everything stands
// still while the game is frozen.

#include <string>

#include "engine/math/Math.h"

namespace eng {
class SettingsStore;
}

namespace game::flight {

// "512\tKN" and "87\tft": whole part of the value (toward zero), a tab, the unit.
std::string speedReadout(float sp);
std::string heightReadout(float height);

// The jet is held 0.1 below the ceiling.
float holdUnderCeiling(float height, float ceiling);

// The player's steering options; the defaults steer as the game always has.
struct SteeringOptions {
    float stickSensitivity = 1; // scales the keys, pad and on-screen stick
    float tiltSensitivity = 1;  // scales the calibrated tilt
    bool invertPitch = false;   // stick back (or the device tilted back) pushes the nose down
    float tiltDeadZone = 0;     // tilt components this small count as none
    float tiltSmoothing = 0;    // seconds the tilt takes to follow the device (0: at once)
};

// The steering options as the player stored them (defaults where nothing is stored).
SteeringOptions storedSteeringOptions(const eng::SettingsStore& store);

struct SteeringSource {
    bool tiltControl = true;
    bool tiltSensor = true; // the device can be tilted (a phone, not a desktop)
    eng::Vec3 calibratedTilt{0.0f};
    float horizontal = 0; // joystick axes
    float vertical = 0;
    bool android = false;
    float height = 0;
    bool landed = false;
    SteeringOptions options;
};

// This frame's steering input: the tilt past its dead zone scaled by 1.3 or the joystick axes,
// each times its sensitivity, the pitch inverted if asked, the climb help on a phone above 25,
// then the clamps (no roll input on the ground). A machine that cannot be tilted steers with
// the axes (keys, gamepad, on-screen stick) whichever mode is stored.
eng::Vec3 steeringInput(const SteeringSource& s);

// The rail jet's input: on a phone the tilt past its dead zone times 4, else the joystick
// axes, each times its sensitivity, the pitch inverted if asked, then clamped to -1..1.
eng::Vec3 railSteeringInput(bool phone, const eng::Vec3& tilt, float horizontal, float vertical,
                            const SteeringOptions& o);

// Each tilt component with `deadZone` taken off its size, so small tilts read as none and the
// input grows from 0 past the edge.
eng::Vec3 tiltPastDeadZone(const eng::Vec3& tilt, float deadZone);
// The tilt as the jet feels it: eases toward the device's over `smoothing` seconds (the tilt
// itself when 0).
eng::Vec3 smoothTilt(const eng::Vec3& felt, const eng::Vec3& tilt, float smoothing, float dt);

struct Attitude {
    eng::Vec3 rot{0.0f}; // pitch, yaw, roll being steered
};

// Pitch and roll toward the input (airborne only; the pitch range doubles from speed 600),
// then the turn that keeps going while the roll input is held.
void steerAttitude(Attitude& a, const eng::Vec3& input, float sp, bool landed, float dt);

struct SpeedState {
    float sp = 0;
    bool landed = false;
    bool brake = false;
};

struct SpeedResult {
    bool liftedOff = false;
    float dragTarget = 0; // airborne only
};

// The speed step: the slow roll-out, brakes and lift-off above 400 on the ground; the throttle
// target (with its low-throttle extra) in the air. On the ground pitch and roll also ease back.
SpeedResult stepSpeed(SpeedState& s, Attitude& a, float throttle, float speedmax, float dt);

// The rigid body's drag eases toward the target the speed step chose.
float easeDrag(float drag, float dragTarget, float dt);

struct ControlSurfaces {
    eng::Vec3 stabilizer{0.0f}; // x steered
    eng::Vec3 leftAileron{0.0f}, rightAileron{0.0f}; // x steered
    eng::Vec3 rudder{0.0f}, rudder2{0.0f};           // y steered
};

void steerSurfaces(ControlSurfaces& c, const eng::Vec3& input, float dt);

// Forward travel of one frame along the nose.
inline float forwardTravel(float sp, float dt) { return sp * dt * 0.2f; }

} // namespace game::flight
