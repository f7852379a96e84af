#include "game/flight/JetFlight.h"

#include <cmath>

#include "game/state/Options.h"

namespace game::flight {

using eng::math::lerp;
using eng::math::lerpAngle;

namespace {
std::string readout(float value, const char* unit) {
    return std::to_string(eng::math::truncToInt(value)) + "\t" + unit;
}
} // namespace

std::string speedReadout(float sp) { return readout(sp, "KN"); }
std::string heightReadout(float height) { return readout(height, "ft"); }

float holdUnderCeiling(float height, float ceiling) {
    return height >= ceiling ? ceiling - 0.1f : height;
}

eng::Vec3 tiltPastDeadZone(const eng::Vec3& tilt, float deadZone) {
    if (deadZone <= 0) return tilt;
    auto past = [deadZone](float v) { return std::abs(v) <= deadZone ? 0.0f : std::copysign(std::abs(v) - deadZone, v); };
    return {past(tilt.x), past(tilt.y), past(tilt.z)};
}

eng::Vec3 smoothTilt(const eng::Vec3& felt, const eng::Vec3& tilt, float smoothing, float dt) {
    if (smoothing <= 0) return tilt;
    return felt + (tilt - felt) * (1.0f - std::exp(-dt / smoothing));
}

SteeringOptions storedSteeringOptions(const eng::SettingsStore& s) {
    namespace o = game::options;
    SteeringOptions out;
    out.stickSensitivity = o::getFloat(s, o::key::StickSensitivity);
    out.tiltSensitivity = o::getFloat(s, o::key::TiltSensitivity);
    out.invertPitch = o::getBool(s, o::key::InvertPitch);
    out.tiltDeadZone = o::getFloat(s, o::key::TiltDeadZone);
    out.tiltSmoothing = o::getFloat(s, o::key::TiltSmoothing);
    return out;
}

eng::Vec3 railSteeringInput(bool phone, const eng::Vec3& tilt, float horizontal, float vertical,
                            const SteeringOptions& o) {
    eng::Vec3 in = phone ? tiltPastDeadZone(tilt, o.tiltDeadZone) * (4.0f * o.tiltSensitivity)
                         : eng::Vec3(horizontal, vertical, 0) * o.stickSensitivity;
    if (o.invertPitch) in.y = -in.y;
    in.x = eng::math::clamp(in.x, -1.0f, 1.0f);
    in.y = eng::math::clamp(in.y, -1.0f, 1.0f);
    return in;
}

eng::Vec3 steeringInput(const SteeringSource& s) {
    const bool tilt = s.tiltControl && s.tiltSensor;
    const SteeringOptions& o = s.options;
    // The sensitivities scale the input before the clamps, so a gentle setting still reaches
    // full deflection with a bigger tilt or push.
    eng::Vec3 in = tilt ? tiltPastDeadZone(s.calibratedTilt, o.tiltDeadZone) * (1.3f * o.tiltSensitivity)
                        : eng::Vec3(s.horizontal, s.vertical, 0) * o.stickSensitivity;
    if (o.invertPitch) in.y = -in.y;
    // A negative pitch input raises the nose; phones get help climbing.
    if (s.android && in.y < 0 && s.height > 25) in.y *= 1.6f;
    in.x = s.landed ? 0.0f : eng::math::clamp(in.x, -1.0f, 1.0f);
    in.y = eng::math::clamp(in.y, -1.0f, 1.0f);
    return in;
}

void steerAttitude(Attitude& a, const eng::Vec3& input, float sp, bool landed, float dt) {
    if (!landed) {
        const float pitchRange = sp < 600 ? 25.0f : 50.0f;
        a.rot.x = lerpAngle(a.rot.x, input.y * pitchRange, 0.7f * dt);
        a.rot.z = lerpAngle(a.rot.z, input.x * -45.0f, 0.75f * dt);
    }
    if (input.x != 0) a.rot.y = lerpAngle(a.rot.y, a.rot.y + input.x * 40.0f, 2.0f * dt);
}

SpeedResult stepSpeed(SpeedState& s, Attitude& a, float t, float speedmax, float dt) {
    SpeedResult r;
    if (s.landed) {
        a.rot.x = lerpAngle(a.rot.x, 0, dt);
        a.rot.z = lerpAngle(a.rot.z, 0, dt);
        s.sp = lerp(s.sp, 0, 0.0005f * dt);
        if (s.brake) {
            s.sp = lerp(s.sp, 0, 0.4f * dt);
        } else if (t > 0.05f) {
            s.sp = lerp(s.sp, speedmax * t, 0.05f * dt);
            if (s.sp > 400) {
                s.landed = false;
                r.liftedOff = true;
            }
        }
        return r;
    }
    float target = speedmax * t;
    if (t <= 0.4f) {
        // Low throttle keeps a little under 200 extra, so the jet never stalls to 0.
        target += lerp(200, 0, 7 * dt);
        r.dragTarget = 2;
    } else {
        r.dragTarget = 50;
    }
    s.sp = lerp(s.sp, target, 0.05f * dt);
    return r;
}

float easeDrag(float drag, float dragTarget, float dt) { return lerp(drag, dragTarget, dt); }

void steerSurfaces(ControlSurfaces& c, const eng::Vec3& input, float dt) {
    const float f = 1.5f * dt;
    c.stabilizer.x = lerpAngle(c.stabilizer.x, input.y * -40.0f, f);
    const bool turning = input.x != 0;
    c.leftAileron.x = lerpAngle(c.leftAileron.x, turning ? input.x * 45.0f : 0.0f, f);
    c.rightAileron.x = lerpAngle(c.rightAileron.x, turning ? input.x * -45.0f : 0.0f, f);
    c.rudder.y = lerpAngle(c.rudder.y, turning ? input.x * -40.0f : 0.0f, f);
    c.rudder2.y = lerpAngle(c.rudder2.y, turning ? input.x * -40.0f : 0.0f, f);
}

} // namespace game::flight
