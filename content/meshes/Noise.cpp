/*
 * Turns a seed and a position into repeatable noise: lattice points are hashed, the four around a
 * position are blended, and the layered functions add that blend at rising frequencies. No state
 * is kept between calls. The layered sums need at least one octave, because they divide by the
 * total weight.
 */
#include "content/meshes/Noise.h"

#include <cmath>

namespace content::noise {

float hash01(std::uint32_t seed, int x, int z) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= h >> 16;
    // Keeps 24 bits because a float holds them exactly; the largest result, 16777215 / 16777216,
    // is still below 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float value(std::uint32_t seed, float x, float z) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float u = fade(x - fx), v = fade(z - fz);
    const float a = hash01(seed, ix, iz), b = hash01(seed, ix + 1, iz);
    const float c = hash01(seed, ix, iz + 1), d = hash01(seed, ix + 1, iz + 1);
    const float top = a + (b - a) * u, bottom = c + (d - c) * u;
    return top + (bottom - top) * v;
}

float fbm(std::uint32_t seed, float x, float z, int octaves) {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * value(seed + static_cast<std::uint32_t>(o) * 101u, x, z);
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        z *= 2.03f;
    }
    return sum / total;
}

float ridged(std::uint32_t seed, float x, float z, int octaves) {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Folds the noise about its middle: 0.5 gives 1, while 0.25 and 0.75 both give 0.5, which
        // the squaring lowers to 0.25.
        const float n = 1.0f - std::abs(2.0f * value(seed + static_cast<std::uint32_t>(o) * 131u, x, z) - 1.0f);
        sum += weight * n * n;
        total += weight;
        weight *= 0.5f;
        x *= 2.1f;
        z *= 2.1f;
    }
    return sum / total;
}

float smoothstep(float e0, float e1, float x) {
    // The edges may run downwards, but equal edges would divide by zero.
    float t = (x - e0) / (e1 - e0);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

} // namespace content::noise
