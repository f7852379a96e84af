#pragma once
// The World's one seedable random generator (xoshiro128**), identical on every platform.

#include <cstdint>

#include "engine/math/Math.h"

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t nextU32();
    // [0, 1)
    float value();
    // Whole numbers from min up to but excluding max (max <= min gives min).
    int rangeExclusive(int min, int max);
    // Whole numbers from min to max, both included.
    int rangeInclusive(int min, int max);
    // A float in [min, max].
    float range(float min, float max);
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Vec2 insideUnitCircle();

private:
    std::uint32_t below(std::uint32_t bound); // uniform in [0, bound)
    std::uint32_t s_[4];
};

} // namespace eng
