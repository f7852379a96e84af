/*
 * Builds the landscape in two stages: parameters become a grid of heights, then the grid becomes a
 * coloured land mesh, with a level sea mesh sized to match. Each height is layered noise, lowered
 * towards a wandering coastline and last of all flattened on the airfield, so the shelf overrides
 * the rest. Height queries, gradients and vertex positions all read the grid through one clamped
 * accessor that adds the origin's height. Both stages need the same parameters, since the
 * colouring asks again where the airfield lies.
 */
#include "content/meshes/Terrain.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Noise.h"

namespace content {

using noise::smoothstep;

// Indices past the border repeat the nearest edge sample, which lets the gradient code ask for i -
// 1 and i + 1 at every vertex. The field must hold at least one sample, or the clamp has no valid
// range.
float HeightField::sample(int i, int j) const {
    i = std::clamp(i, 0, width - 1);
    j = std::clamp(j, 0, depth - 1);
    return heights[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(i)] + origin.y;
}

eng::Vec3 HeightField::pointAt(int i, int j) const {
    return {origin.x + static_cast<float>(i) * cellSize, sample(i, j),
            origin.z + static_cast<float>(j) * cellSize};
}

float HeightField::heightAt(float x, float z) const {
    const float gx = std::clamp((x - origin.x) / cellSize, 0.0f, static_cast<float>(width - 1));
    const float gz = std::clamp((z - origin.z) / cellSize, 0.0f, static_cast<float>(depth - 1));
    // The far border reuses the last cell so that i + 1 still exists: with 256 samples and gx =
    // 255, i is 254 and u is 1, which lands on the last sample.
    const int i = std::min(static_cast<int>(gx), width - 2);
    const int j = std::min(static_cast<int>(gz), depth - 2);
    const float u = gx - static_cast<float>(i), v = gz - static_cast<float>(j);
    const float h00 = sample(i, j), h10 = sample(i + 1, j);
    const float h01 = sample(i, j + 1), h11 = sample(i + 1, j + 1);
    return (h00 * (1 - u) + h10 * u) * (1 - v) + (h01 * (1 - u) + h11 * u) * v;
}

namespace {

// How far (x, z) lies outside the airfield rectangle; 0 on it.
float distanceFromAirfield(const TerrainParams& p, float x, float z) {
    // Counts just the overshoot past the rectangle: with a half width of 380, x = 400 gives 20 and
    // x = -300 gives 0.
    const float dx = std::max(std::abs(x) - p.airfieldHalfSize.x, 0.0f);
    const float dz = std::max(std::abs(z) - p.airfieldHalfSize.y, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// Positive east of the coastline, which wanders a few hundred units either way.
float pastCoast(const TerrainParams& p, float x, float z) {
    // The first noise coordinate is fixed, so the offset depends on z alone; fbm stays within 0 to
    // 1, which limits it to 350 units either way.
    const float wobble = (noise::fbm(p.seed + 7u, 0.37f, z / 1400.0f, 3) - 0.5f) * 700.0f;
    return x - (p.coastX + wobble);
}

float groundHeight(const TerrainParams& p, float x, float z) {
    const float away = distanceFromAirfield(p, x, z);
    const float coast = pastCoast(p, x, z);
    // Mountains grow with distance from the airfield but stay off the coastal lowland.
    const float mountains = smoothstep(150.0f, 2200.0f, away) * (1.0f - smoothstep(-1100.0f, -100.0f, coast));
    const float hills = 18.0f + 95.0f * noise::fbm(p.seed, x / 800.0f, z / 800.0f, 5);
    const float peaks = p.peakHeight * mountains * noise::ridged(p.seed + 3u, x / 1300.0f, z / 1300.0f, 4);
    float h = hills + peaks;
    // Lowland towards the sea, then the sea floor.
    h = h + (p.airfieldHeight * 0.6f - h) * smoothstep(-700.0f, 0.0f, coast) * 0.7f;
    // From 500 units past the coast the ground sits at -45 whatever the hills were, before the
    // shelf is applied. The pull starts 150 units inland, so the shore slopes instead of dropping.
    h = h + (-45.0f - h) * smoothstep(-150.0f, 500.0f, coast);
    // The airfield shelf: exactly flat, blending out into the hills.
    // The blend starts one cell out, so heights interpolated anywhere on the shelf stay flat.
    const float shelf = smoothstep(p.cellSize, p.cellSize + p.airfieldBlend, away);
    // While shelf is 0 this is exactly airfieldHeight. With the default sizes that holds up to 24
    // units outside the rectangle, and the hills take over fully at 424.
    return p.airfieldHeight + (h - p.airfieldHeight) * shelf;
}

// The factor comes from the grid indices, so a vertex keeps its shade from run to run; an amount
// of 0.10 spans 0.95 to just under 1.05.
Color jitter(const Color& c, std::uint32_t seed, int i, int j, float amount) {
    const float f = 1.0f + (noise::hash01(seed, i, j) - 0.5f) * amount;
    return shade(c, f);
}

} // namespace

bool onAirfield(const TerrainParams& p, float x, float z) {
    return distanceFromAirfield(p, x, z) <= 0.0f;
}

HeightField generateTerrain(const TerrainParams& p) {
    HeightField f;
    f.width = f.depth = p.samples;
    f.cellSize = p.cellSize;
    // Centres the grid on the world origin, where the airfield lies. 256 samples have 255 gaps of
    // 24 units, so x runs from -3060 to 3060.
    const float half = static_cast<float>(p.samples - 1) * p.cellSize * 0.5f;
    f.origin = {-half, 0.0f, -half};
    f.heights.resize(static_cast<std::size_t>(p.samples) * static_cast<std::size_t>(p.samples));
    for (int j = 0; j < f.depth; ++j)
        for (int i = 0; i < f.width; ++i) {
            const float x = f.origin.x + static_cast<float>(i) * f.cellSize;
            const float z = f.origin.z + static_cast<float>(j) * f.cellSize;
            f.heights[static_cast<std::size_t>(j * f.width + i)] = groundHeight(p, x, z);
        }
    return f;
}

// The first matching test wins, so low ground is seabed or sand however steep it is. The mesh
// builder passes slope as 1 minus the normal's y: 0 on level ground, 1 on a vertical face.
GroundKind groundKindAt(const TerrainPalette& pal, float h, float slope) {
    if (h < -1.0f) return GroundKind::Seabed;
    if (h < pal.sandTop) return GroundKind::Sand;
    // The snow line sinks as the slope grows: with rockTop at 380 it is 420 on level ground and
    // 380 at slope 0.5. Above it, faces steeper than 0.55 stay bare.
    if (h > pal.rockTop + 40.0f * (1.0f - slope * 2.0f)) return slope > 0.55f ? GroundKind::Rock : GroundKind::Snow;
    // With forestTop at 230, the rock band starts at 230 on level ground and at 242 for slope 0.2.
    if (slope > 0.42f || h > pal.forestTop + 60.0f * slope) return GroundKind::Rock;
    if (h < pal.grassTop) return GroundKind::Grass;
    return GroundKind::Forest;
}

namespace {

Color groundColor(GroundKind k, float h, const TerrainPalette& pal) {
    switch (k) {
    // The edges run downwards, so the blend is 0 at height -1 and reaches the deep colour at -30.
    case GroundKind::Seabed: return mix(rgb(190, 176, 132), rgb(62, 86, 92), smoothstep(-1.0f, -30.0f, h));
    case GroundKind::Sand: return rgb(206, 192, 148);
    case GroundKind::Grass:
        return mix(rgb(100, 130, 62), rgb(78, 110, 52), smoothstep(pal.sandTop, pal.grassTop, h));
    case GroundKind::Forest: return mix(rgb(60, 94, 46), rgb(44, 72, 40), smoothstep(pal.grassTop, pal.forestTop, h));
    case GroundKind::Rock: return rgb(118, 110, 100);
    case GroundKind::Snow: return rgb(238, 242, 246);
    }
    return {};
}

// Fields, dry patches and darker copses break up the green at the scale seen from the air.
Color patchwork(const Color& c, GroundKind k, std::uint32_t seed, float x, float z) {
    if (k != GroundKind::Grass && k != GroundKind::Forest) return c;
    const float dry = noise::fbm(seed + 21u, x / 420.0f, z / 420.0f, 3);
    const float dark = noise::fbm(seed + 23u, x / 160.0f, z / 160.0f, 2);
    Color out = mix(c, rgb(150, 146, 92), smoothstep(0.55f, 0.75f, dry) * 0.55f);
    return shade(out, 1.0f - smoothstep(0.5f, 0.8f, dark) * 0.22f);
}

} // namespace

eng::Mesh buildTerrainMesh(const HeightField& f, const TerrainParams& params,
                           const TerrainPalette& pal) {
    MeshBuilder b("terrain");
    auto& m = b.mesh();
    // Vertices follow the order of the heights, so sample (i, j) becomes vertex j * width + i. The
    // triangles below and the chunk builder both index by that rule.
    m.positions.reserve(f.heights.size());
    const float twoCells = 2.0f * f.cellSize;
    for (int j = 0; j < f.depth; ++j)
        for (int i = 0; i < f.width; ++i) {
            const eng::Vec3 p = f.pointAt(i, j);
            // The surface normal from the height gradient (central differences).
            const float dx = (f.sample(i + 1, j) - f.sample(i - 1, j)) / twoCells;
            const float dz = (f.sample(i, j + 1) - f.sample(i, j - 1)) / twoCells;
            // A rise of 24 units across two 24-unit cells gives dx = 0.5, so n.y is about 0.894
            // and the slope about 0.106.
            const eng::Vec3 n = glm::normalize(eng::Vec3(-dx, 1.0f, -dz));
            const float slope = 1.0f - n.y;
            const GroundKind kind = groundKindAt(pal, p.y, slope);
            Color c = patchwork(groundColor(kind, p.y, pal), kind, params.seed, p.x, p.z);
            // The airfield shelf is mown grass.
            if (onAirfield(params, p.x, p.z)) c = rgb(98, 126, 62);
            b.vertex(p, n, jitter(c, params.seed, i, j, 0.10f));
        }
    // Cells split along the diagonal from (i, j) to (i + 1, j + 1), as the height-field
    // collider splits them, so the jets touch the ground they see.
    const auto w = static_cast<std::uint32_t>(f.width);
    for (int j = 0; j + 1 < f.depth; ++j)
        for (int i = 0; i + 1 < f.width; ++i) {
            const auto k = static_cast<std::uint32_t>(j) * w + static_cast<std::uint32_t>(i);
            b.triangle(k, k + w, k + w + 1);
            b.triangle(k, k + w + 1, k + 1);
        }
    return b.take();
}

// The sea has 24 by 24 cells whatever its size: land 6120 units wide with the default margin gives
// cells of 1255. The field supplies just its x and z extent; the height comes from seaLevel alone.
eng::Mesh buildWaterMesh(const HeightField& f, float seaLevel, float margin) {
    MeshBuilder b("water");
    const int cells = 24;
    const float x0 = f.origin.x - margin, z0 = f.origin.z - margin;
    const float sx = (f.sizeX() + 2 * margin) / cells, sz = (f.sizeZ() + 2 * margin) / cells;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            b.vertex({x0 + static_cast<float>(i) * sx, seaLevel, z0 + static_cast<float>(j) * sz},
                     {0, 1, 0}, rgb(38, 92, 140));
    const auto w = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
            const auto k = j * w + i;
            // These cells split along the other diagonal from the land's, which makes no
            // difference on a level sheet; both triangles still face up.
            b.triangle(k, k + w, k + 1);
            b.triangle(k + 1, k + w, k + w + 1);
        }
    return b.take();
}

} // namespace content
