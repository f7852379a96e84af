#pragma once
// Takes the way the player holds the device as neutral: after calibrate(), tilt() is the
// current acceleration minus the acceleration at that moment. Before the first calibration
// the reference is zero and tilt() is the acceleration itself. One calibrator per World,
// owned by Input, so every behaviour that calibrates moves the same neutral.

#include "engine/math/Math.h"

namespace eng {

class Input;
class World;

class TiltCalibrator {
  public:
    explicit TiltCalibrator(const Input& input) : input_(input) {}

    // The World's calibrator; null when the World has no Input.
    static TiltCalibrator* of(World& world);

    void calibrate();
    Vec3 tilt() const;
    Vec3 reference() const { return reference_; }
    bool calibrated() const { return calibrated_; }

  private:
    const Input& input_;
    Vec3 reference_{0, 0, 0};
    bool calibrated_ = false;
};

} // namespace eng
