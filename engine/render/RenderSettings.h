#pragma once
// The look of the world around the meshes: sun, ambient light, fog and sky. One set per
// renderer; scenes tune it through Renderer::settings().

#include "engine/math/Math.h"

namespace eng {

struct RenderSettings {
    // Used when the scene has no enabled Light. Direction the sunlight travels (world space).
    Vec3 sunDirection{-0.35f, -0.55f, 0.75f};
    Color sunColor{1.0f, 0.95f, 0.85f, 1.0f};
    float sunIntensity = 1.0f;

    // Hemisphere ambient: what a surface facing up / down receives.
    Color ambientSky{0.52f, 0.60f, 0.72f, 1.0f};
    Color ambientGround{0.30f, 0.27f, 0.22f, 1.0f};

    // Linear distance fog from fogStart to fogEnd (world units). The horizon of the sky uses
    // the same colour so far objects melt into it.
    bool fog = true;
    Color fogColor{0.72f, 0.80f, 0.88f, 1.0f};
    float fogStart = 150.0f;
    float fogEnd = 1400.0f;

    // Sky gradient: horizon (= fog colour) up to the zenith; below the horizon it fades to
    // `skyGround`. The sun disc sits opposite the sun's direction.
    Color skyZenith{0.22f, 0.44f, 0.76f, 1.0f};
    Color skyGround{0.55f, 0.58f, 0.56f, 1.0f};
    float sunDiscSize = 1.6f; // degrees of radius
};

} // namespace eng
