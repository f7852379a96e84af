#pragma once
// How the device's tilt becomes the acceleration the game reads.
//
// Acceleration is in units of g, in screen axes: x points to the right edge of the screen,
// y to its top edge, z out of the screen toward the player. It is the reaction to gravity
// with its sign turned, so a device lying face up reads (0, 0, -1) and one held upright reads
// (0, -1, 0). Tilting the right edge down raises x; tilting the top edge away from the player
// (a stick pushed forward) raises y.
//
// On a desktop there is no accelerometer: the pointer's offset from the window centre (or the
// gamepad's right stick) stands in for the tilt, so tilt steering becomes pointer steering.
// Pointer right raises x, pointer up (the mouse pushed forward) raises y.

#include "engine/math/Math.h"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };

// An accelerometer sample in m/s² in the device's natural (portrait) axes, which do not turn
// with the screen; `screen` is how the screen is turned relative to portrait ("Landscape" has
// the device's right edge up).
Vec3 accelerationFromSensor(const Vec3& metresPerSecond2, ScreenOrientation screen);

// `offset`: -1..1 on each axis (clamped), 0 at the centre.
Vec3 accelerationFromPointer(const Vec2& offset);

// First-order low-pass step toward `sample`; `timeConstant` in seconds.
Vec3 lowPass(const Vec3& filtered, const Vec3& sample, float dt, float timeConstant);

} // namespace eng
