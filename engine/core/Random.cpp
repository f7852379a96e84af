/*
 * Turns one 64-bit seed into four state words and derives every kind of draw from nextU32, so the
 * same seed and the same calls repeat the same sequence. Draws that use rejection may advance the
 * state more than once.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace eng {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie between 1 and 31, since a shift by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

// Mixing spreads even a seed of 0 over the state. An all-zero state would yield zeros forever, but
// two successive splitmix results always differ, so it can't arise.
void Random::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = splitmix(x), b = splitmix(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::nextU32() {
    const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216, still below 1.
float Random::value() { return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f); }

// limit is 2^32 mod bound. For bound 10 it is 6: draws 0 to 5 are thrown away, and the remaining
// 4294967290 values split evenly over ten results. bound must not be 0.
std::uint32_t Random::below(std::uint32_t bound) {
    // Rejection keeps the draw unbiased.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        std::uint32_t r = nextU32();
        if (r >= limit) return r % bound;
    }
}

int Random::rangeExclusive(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, because the distance between two ints can exceed an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
}

// For 1 to 6, below(6) gives 0 to 5, which is added to 1. An empty range returns min without using
// a draw.
int Random::rangeInclusive(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            below(static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min) + 1u));
}

float Random::range(float min, float max) {
    // The largest draws round up to 2^32 as floats, so f can be exactly 1, unlike value().
    float f = static_cast<float>(nextU32()) * (1.0f / 4294967295.0f);
    return min + (max - min) * f;
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p(range(-1, 1), range(-1, 1), range(-1, 1));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        float len = glm::length(p);
        // Redraws points too near the centre, where dividing by the length would be unreliable.
        if (len > 1e-3f) return p / len;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p(range(-1, 1), range(-1, 1));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace eng
