#pragma once
// What the renderer reads from a particle system: its live particles as camera-facing
// billboards. The particle system behaviour (simulation, emission) lives beside this file.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace eng {

struct Particle {
    Vec3 position{0.0f}; // in the system's space (see ParticleData::worldSpace)
    Vec3 velocity{0.0f};
    float size = 1.0f;
    Color color{1, 1, 1, 1};
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f; // degrees, about the view axis
};

struct ParticleData {
    std::vector<Particle> particles;
    // true: positions are world positions; false: local to the system's transform.
    bool worldSpace = true;
    BlendMode blend = BlendMode::Additive;
    TexturePtr texture; // null: a soft round dot
};

} // namespace eng
