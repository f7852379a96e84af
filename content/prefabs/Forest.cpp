#include "content/prefabs/Forest.h"

#include <array>
#include <memory>

#include "content/behaviours/ForestDensity.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Noise.h"
#include "content/meshes/Trees.h"
#include "content/prefabs/JetCrash.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

float slopeAt(const HeightField& f, float x, float z) {
    const float d = f.cellSize;
    const float dx = (f.heightAt(x + d, z) - f.heightAt(x - d, z)) / (2 * d);
    const float dz = (f.heightAt(x, z + d) - f.heightAt(x, z - d)) / (2 * d);
    return 1.0f - glm::normalize(eng::Vec3(-dx, 1, -dz)).y;
}

bool nearAirfield(const TerrainParams& t, float x, float z, float clearance) {
    return std::abs(x) < t.airfieldHalfSize.x + clearance && std::abs(z) < t.airfieldHalfSize.y + clearance;
}

// What a tree is reduced to far away, where it covers a few pixels: a trunk (none when its
// height is 0) under one cone or blob of the crown's average colour, kept inside the near
// tree's outline. `crownSize` is (radius, height, -) for a cone, the half sizes of a blob.
struct StandIn {
    float trunkHeight, trunkRadius;
    bool cone;
    eng::Vec3 crownAt, crownSize;
    int rings, segments;
    int r, g, b; // the crown's colour
};

eng::MeshPtr standInMesh(const char* name, const StandIn& s) {
    MeshBuilder b(name);
    if (s.trunkHeight > 0)
        b.cylinder({0, 0, 0}, {0, s.trunkHeight, 0}, s.trunkRadius, s.trunkRadius * 0.88f, 3, rgb(92, 66, 44));
    const Color crown = rgb(s.r, s.g, s.b);
    if (s.cone) b.cylinder(s.crownAt, {0, s.crownSize.y, 0}, s.crownSize.x, 0.0f, s.segments, crown);
    else b.sphere(s.crownAt, s.crownSize, s.rings, s.segments, crown);
    return b.share();
}

// In the order of kAllTreeKinds. Far: a cone or blob with its trunk. Distant, where a tree is a
// dot: the coarsest solid, a little wider than the crown so that its outline covers about as
// much of the screen.
constexpr StandIn kFarStandIns[] = {
    {0, 0, true, {0, 1.0f, 0}, {2.7f, 9.8f, 0}, 0, 5, 44, 90, 50},
    {4.0f, 0.45f, false, {0, 6.6f, 0}, {3.3f, 2.9f, 3.3f}, 3, 6, 74, 122, 52},
    {2.5f, 0.35f, false, {0, 7.0f, 0}, {1.8f, 5.2f, 1.8f}, 3, 5, 82, 128, 56},
};
constexpr StandIn kDistantStandIns[] = {
    {0, 0, true, {0, 1.0f, 0}, {3.1f, 8.8f, 0}, 0, 3, 44, 90, 50},
    {0, 0, false, {0, 6.0f, 0}, {4.0f, 3.5f, 4.0f}, 2, 3, 74, 122, 52},
    {0, 0, false, {0, 6.2f, 0}, {2.2f, 5.9f, 2.2f}, 2, 3, 82, 128, 56},
};
static_assert(std::size(kFarStandIns) == std::size(kAllTreeKinds) &&
              std::size(kDistantStandIns) == std::size(kAllTreeKinds));

// A closed box around a tree, for its collider.
eng::Mesh boxAround(const eng::Mesh& tree) {
    const Bounds b = boundsOf(tree);
    MeshBuilder box("tree box");
    box.box(b.center(), b.size() * 0.5f, rgb(255, 255, 255));
    return trianglesOnly(box.take());
}

} // namespace

eng::GameObject& buildForest(eng::World& world, const HeightField& field, const TerrainParams& terrain,
                             const ForestParams& params) {
    eng::GameObject& root = world.createObject("Forest");
    std::array<eng::MeshPtr, 3> meshes, farMeshes, distantMeshes;
    std::array<eng::Mesh, 3> boxes;
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        meshes[k] = std::make_shared<eng::Mesh>(buildTreeMesh(kAllTreeKinds[k]));
        farMeshes[k] = standInMesh("far tree", kFarStandIns[k]);
        distantMeshes[k] = standInMesh("distant tree", kDistantStandIns[k]);
        boxes[k] = boxAround(*meshes[k]);
    }
    MeshBuilder hitBoxes("forest hit boxes");
    eng::Material leaves;
    leaves.shininess = 0.05f;

    auto& density = root.addComponent<ForestDensity>();
    density.boxes.assign(boxes.begin(), boxes.end());
    eng::Random rng(params.seed);
    const TerrainPalette palette;
    for (int n = 0; n < params.attempts; ++n) {
        const float x = field.origin.x + rng.range(0, field.sizeX());
        const float z = field.origin.z + rng.range(0, field.sizeZ());
        if (nearAirfield(terrain, x, z, params.airfieldClearance)) continue;
        const float y = field.heightAt(x, z);
        const GroundKind ground = groundKindAt(palette, y, slopeAt(field, x, z));
        const bool meadow = ground == GroundKind::Grass;
        if (ground != GroundKind::Forest && !meadow) continue;
        // Meadow trees gather in woods where the copse noise is high, with a few loners.
        const float wood = noise::fbm(params.seed, x / 300.0f, z / 300.0f, 2);
        if (meadow && rng.value() > params.meadowShare + noise::smoothstep(0.5f, 0.7f, wood) * 0.8f) continue;
        // Conifers up the hills, broadleaves and poplars lower down.
        std::size_t kind = 0;
        if (y < palette.grassTop + 40) kind = rng.value() < 0.7f ? 1 : 2;
        eng::GameObject& tree = world.createObject("Tree", &root.transform());
        tree.transform().setLocalPosition({x, y - 0.3f, z});
        tree.transform().setLocalEulerAngles({0, rng.range(0, 360), 0});
        tree.transform().setLocalScale(eng::Vec3(rng.range(0.8f, 1.5f)));
        auto& r = tree.addComponent<eng::MeshRenderer>();
        r.mesh = meshes[kind];
        r.lods = {{params.farTreeDistance, farMeshes[kind]},
                  {params.distantTreeDistance, distantMeshes[kind]}};
        r.material = leaves;
        hitBoxes.append(boxes[kind], tree.transform().localToWorldMatrix());
        density.trees.push_back({&tree, tree.transform().localToWorldMatrix(), static_cast<int>(kind)});
    }
    // One collider for the whole forest, a box around each tree: thousands of trees are one
    // piece of scenery to the physics, and a jet that flies into any of them crashes.
    root.setTag(kTreeTag);
    root.addComponent<eng::MeshCollider>().mesh = std::make_shared<eng::Mesh>(trianglesOnly(hitBoxes.take()));
    return root;
}

} // namespace content
