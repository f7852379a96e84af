/*
 * Loads the sandbox scene afresh for each test, runs it for half a second and then inspects it:
 * how many distinct meshes are drawn, whether the ground collider matches the terrain, where the
 * parked jet stands and what the camera sees.
 */
#include "content/scenes/Sandbox.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/meshes/Airfield.h"
#include "content/meshes/Terrain.h"
#include "content/prefabs/JetModel.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

class SandboxTest : public ::testing::Test {
protected:
    SandboxTest() {
        world.loadSceneNow(*world.scenes().find("sandbox"));
        world.run(30, 1.0 / 60.0);
    }
    // Built before the constructor body runs, so the scene list is there to load from.
    eng::World world{buildScenes()};
};

TEST_F(SandboxTest, DrawsInFewBatchesThanksToSharedTreeMeshes) {
    // The renderer batches renderers that share a mesh and a material colour/blend.
    std::set<std::pair<const eng::Mesh*, int>> batches;
    int renderers = 0;
    for (auto* r : world.findObjectsOfType<eng::MeshRenderer>()) {
        if (!r->enabled) continue;
        ++renderers;
        // The mesh counts by address: two trees sharing one mesh add a single entry, while equal
        // meshes built separately would add two.
        batches.insert({r->mesh.get(), static_cast<int>(r->material.blend)});
    }
    EXPECT_GT(renderers, 300); // a real forest
    EXPECT_LE(batches.size(), 40u);
}

TEST_F(SandboxTest, GroundColliderMatchesTheTerrainAndTheJetStandsOnTheRunway) {
    // Generated again from default parameters and compared exactly, so the scene must use those
    // defaults and the generator must repeat itself.
    const HeightField field = generateTerrain({});
    auto* ground = world.findWithTag("ground");
    ASSERT_NE(ground, nullptr);
    auto* hf = ground->getComponent<eng::HeightFieldCollider>();
    ASSERT_NE(hf, nullptr);
    EXPECT_EQ(hf->heights, field.heights);
    EXPECT_EQ(hf->width, field.width);
    EXPECT_EQ(hf->origin, field.origin);
    ASSERT_NE(world.findWithTag("runway"), nullptr);

    eng::GameObject* jet = world.find("Parked Jet");
    ASSERT_NE(jet, nullptr);
    eng::Transform* tyre = findPart(jet->transform(), "Tyre_L");
    ASSERT_NE(tyre, nullptr);
    // The tyre's lowest vertex in world space is what touches the ground, so the check holds
    // however the jet's parts are nested or turned.
    float lowest = 1e9f;
    for (auto& p : tyre->gameObject().getComponent<eng::MeshRenderer>()->mesh->positions)
        lowest = std::min(lowest, tyre->transformPoint(p).y);
    EXPECT_NEAR(lowest, RunwayLayout{}.surfaceY(), 0.02f);
}

TEST_F(SandboxTest, CameraFramesTheParkedJet) {
    eng::Camera* cam = eng::Camera::main(world);
    ASSERT_NE(cam, nullptr);
    const eng::Vec3 jet = world.find("Parked Jet")->transform().position();
    const eng::Vec3 screen = cam->worldToScreenPoint(jet);
    EXPECT_GT(screen.z, 10.0f);
    const auto w = static_cast<float>(world.screenWidth()), h = static_cast<float>(world.screenHeight());
    // Within a tenth of the width of the middle: on a screen 1280 wide, between 512 and 768.
    EXPECT_NEAR(screen.x, w / 2, w * 0.1f);
    EXPECT_NEAR(screen.y, h / 2, h * 0.15f);
}

} // namespace
} // namespace content
