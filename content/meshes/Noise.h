#pragma once
// Seeded value noise for the landscape: smooth, repeatable, and the same on every machine.

#include <cstdint>

namespace content::noise {

// A well-mixed hash of a seed and a lattice point, in [0, 1).
float hash01(std::uint32_t seed, int x, int z);
// Smoothly interpolated lattice noise in [0, 1).
float value(std::uint32_t seed, float x, float z);
// Sum of `octaves` layers, each twice the frequency and half the weight; normalised to [0, 1).
float fbm(std::uint32_t seed, float x, float z, int octaves);
// Sharp crests where the noise crosses its middle: mountain ridges, in [0, 1].
float ridged(std::uint32_t seed, float x, float z, int octaves);

float smoothstep(float edge0, float edge1, float x);

} // namespace content::noise
