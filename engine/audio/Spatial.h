#pragma once
// How a 3D sound is heard from the listener: a distance gain and a left/right pan.
//
// Rolloff between minDistance and maxDistance:
//  - Inverse (the default, like sound in air): gain = minDistance / distance, 1 inside
//    minDistance, and it stops falling at maxDistance, so far jets stay faintly audible.
//  - Linear: falls in a straight line from 1 at minDistance to 0 at maxDistance.
// spatialBlend mixes between the plain 2D sound (0) and the fully positioned one (1).

#include "engine/math/Math.h"

namespace eng {

enum class Rolloff { Inverse, Linear };

struct SpatialSettings {
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
};

struct ListenerPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

struct SpatialGain {
    float gain = 1; // multiplies the source volume
    float pan = 0;  // -1 left .. 1 right
};

float distanceGain(Rolloff rolloff, float distance, float minDistance, float maxDistance);
SpatialGain spatialize(const SpatialSettings& s, const Vec3& sourcePosition,
                       const ListenerPose& listener);

} // namespace eng
