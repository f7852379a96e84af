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

// What a tree of each kind is reduced to far away, where it covers a few pixels: one cone or
// blob of its average colour, kept inside the near tree's outline.
eng::MeshPtr farTreeMesh(TreeKind kind) {
    MeshBuilder b("far tree");
    switch (kind) {
    case TreeKind::Conifer:
        b.cylinder({0, 1.0f, 0}, {0, 9.8f, 0}, 2.7f, 0.0f, 5, rgb(44, 90, 50));
        break;
    case TreeKind::Broadleaf:
        b.cylinder({0, 0, 0}, {0, 4.0f, 0}, 0.45f, 0.4f, 3, rgb(92, 66, 44));
        b.sphere({0, 6.6f, 0}, {3.3f, 2.9f, 3.3f}, 3, 6, rgb(74, 122, 52));
        break;
    case TreeKind::Poplar:
        b.cylinder({0, 0, 0}, {0, 2.5f, 0}, 0.35f, 0.3f, 3, rgb(92, 66, 44));
        b.sphere({0, 7.0f, 0}, {1.8f, 5.2f, 1.8f}, 3, 5, rgb(82, 128, 56));
        break;
    }
    return b.share();
}

// Farther still a tree is a dot of a few pixels: the coarsest solid of its crown's colour, a
// little wider than the crown so that its outline covers about as much of the screen.
eng::MeshPtr distantTreeMesh(TreeKind kind) {
    MeshBuilder b("distant tree");
    switch (kind) {
    case TreeKind::Conifer:
        b.cylinder({0, 1.0f, 0}, {0, 8.8f, 0}, 3.1f, 0.0f, 3, rgb(44, 90, 50));
        break;
    case TreeKind::Broadleaf:
        b.sphere({0, 6.0f, 0}, {4.0f, 3.5f, 4.0f}, 2, 3, rgb(74, 122, 52));
        break;
    case TreeKind::Poplar:
        b.sphere({0, 6.2f, 0}, {2.2f, 5.9f, 2.2f}, 2, 3, rgb(82, 128, 56));
        break;
    }
    return b.share();
}

// A closed box around a tree, for its collider.
eng::Mesh boxAround(const eng::Mesh& tree) {
    const Bounds b = boundsOf(tree);
    MeshBuilder box("tree box");
    box.box(b.center(), b.size() * 0.5f, rgb(255, 255, 255));
    return box.take();
}

} // namespace

eng::GameObject& buildForest(eng::World& world, const HeightField& field, const TerrainParams& terrain,
                             const ForestParams& params) {
    eng::GameObject& root = world.createObject("Forest");
    std::array<eng::MeshPtr, 3> meshes, farMeshes, distantMeshes;
    std::array<eng::Mesh, 3> boxes;
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        meshes[k] = std::make_shared<eng::Mesh>(buildTreeMesh(kAllTreeKinds[k]));
        farMeshes[k] = farTreeMesh(kAllTreeKinds[k]);
        distantMeshes[k] = distantTreeMesh(kAllTreeKinds[k]);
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
    root.addComponent<eng::MeshCollider>().mesh = hitBoxes.share();
    return root;
}

} // namespace content
