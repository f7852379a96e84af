/*
 * Builds the sphere as a grid, one row of vertices per elevation, then joins neighbouring rows
 * with two triangles a cell.
 */
#include "engine/render/SkyDome.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include <glm/gtc/constants.hpp>

namespace eng {

Mesh buildSkyDome(int segments) {
    // Degrees above the horizon, bottom to top.
    static constexpr float kRings[] = {-90,  -45, -25, -12, -6, -3, -1.5f, 0,  1,
                                       2.5f, 5,   9,   15,  24, 36, 52,    70, 90};
    Mesh m;
    m.name = "sky";
    // With 32 segments a ring has 33 vertices, the last on top of the first, so the index loop
    // never wraps.
    const auto around = static_cast<std::uint32_t>(segments + 1); // the seam repeats
    for (float elevation : kRings) {
        const float e = glm::radians(elevation);
        for (std::uint32_t s = 0; s < around; ++s) {
            const float a =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 d(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
            m.positions.push_back(d);
            m.normals.push_back(d);
        }
    }
    const auto rings = static_cast<std::uint32_t>(std::size(kRings));
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t s = 0; s < around - 1; ++s) {
            // The cell's lower corner; `k + around` is right above it. With 33 a ring, r = 1 and s
            // = 2 give 35 and 68.
            const std::uint32_t k = r * around + s;
            m.indices.insert(m.indices.end(),
                             {k, k + around, k + around + 1, k, k + around + 1, k + 1});
        }
    return m;
}

} // namespace eng
