/*
 * Turns a source's place relative to the listener into a volume factor and a pan, then fades both
 * towards plain 2D sound by the spatial blend.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace eng {

float distanceGain(Rolloff rolloff, float distance, float minDistance, float maxDistance) {
    const float lo = std::max(minDistance, 1e-3f);
    const float hi = std::max(maxDistance, lo);
    const float d = std::clamp(distance, lo, hi);
    // With lo 1 and hi 5, distance 3 gives 0.5; equal bounds would divide by zero, so they give
    // full gain.
    if (rolloff == Rolloff::Linear) return hi > lo ? 1.0f - (d - lo) / (hi - lo) : 1.0f;
    return lo / d;
}

SpatialGain spatialize(const SpatialSettings& s, const Vec3& sourcePosition,
                       const ListenerPose& listener) {
    const float blend = math::clamp01(s.spatialBlend);
    if (blend <= 0) return {};
    const Vec3 offset = sourcePosition - listener.position;
    const float distance = glm::length(offset);
    const float far = distanceGain(s.rolloff, distance, s.minDistance, s.maxDistance);
    // Sideways share of the direction, in the listener's own axes (+x is its right ear).
    float side = 0;
    // A source right at the listener has no direction to normalise, so its pan stays centred.
    if (distance > 1e-4f) side = glm::dot(offset / distance, listener.rotation * math::right());
    return {math::lerp(1.0f, far, blend), side * blend};
}

} // namespace eng
