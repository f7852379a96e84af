/*
 * Stores one acceleration sample as neutral and subtracts it from the live reading at every call,
 * both taken from the same Input.
 */
#include "engine/input/TiltCalibrator.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

TiltCalibrator* TiltCalibrator::of(World& world) {
    Input* input = Input::of(world);
    return input ? &input->tiltCalibrator() : nullptr;
}

void TiltCalibrator::calibrate() {
    reference_ = input_.acceleration();
    calibrated_ = true;
}

Vec3 TiltCalibrator::tilt() const {
    return input_.acceleration() - reference_;
}

} // namespace eng
