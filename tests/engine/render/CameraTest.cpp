#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {
constexpr float kW = 1000, kH = 500;

WorldOptions screen() {
    WorldOptions o;
    o.screenWidth = static_cast<int>(kW);
    o.screenHeight = static_cast<int>(kH);
    return o;
}

Camera& addCamera(World& w, const Vec3& pos, const Vec3& euler, float fov = 60) {
    auto& o = w.createObject("cam");
    o.transform().setPosition(pos);
    o.transform().setEulerAngles(euler);
    auto& c = o.addComponent<Camera>();
    c.fieldOfView = fov;
    return c;
}

void expectNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(CameraProjection, WorldToScreenPointAtCentreEdgesAndBehind) {
    World w({}, screen());
    // A camera at (0, 0, -10) looking along +z with a 90 degree vertical field of view: at
    // depth d the screen's top edge is d up and its right edge 2d across (aspect 2).
    Camera& cam = addCamera(w, {0, 0, -10}, {0, 0, 0}, 90);
    struct Case {
        Vec3 world, screen;
    };
    const Case cases[] = {
        {{0, 0, 10}, {kW / 2, kH / 2, 20}}, // straight ahead
        {{0, 20, 10}, {kW / 2, kH, 20}},    // top edge
        {{0, -20, 10}, {kW / 2, 0, 20}},    // bottom edge
        {{40, 0, 10}, {kW, kH / 2, 20}},    // right edge
        {{-20, 10, 10}, {kW / 4, kH * 0.75f, 20}},
        {{0, 0, -30}, {kW / 2, kH / 2, -20}}, // behind: negative depth
        {{4, 2, -12}, {0, 0, -2}},            // behind: up-right comes out mirrored, bottom-left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        expectNear(cam.worldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST(CameraProjection, FollowsTheCameraPoseAndTheViewportRect) {
    World w({}, screen());
    // Turned right by 90 degrees, the camera looks along +x; world +z is then to its left.
    Camera& cam = addCamera(w, {5, 1, 0}, {0, 90, 0}, 90);
    expectNear(cam.worldToScreenPoint({15, 1, 0}), {kW / 2, kH / 2, 10}, 1e-2f);
    EXPECT_LT(cam.worldToScreenPoint({15, 1, 5}).x, kW / 2);
    // Pitching the nose down (positive x) puts a point below the old line of sight higher.
    Camera& down = addCamera(w, {0, 0, 0}, {45, 0, 0}, 90);
    expectNear(down.worldToScreenPoint({0, -10, 10}), {kW / 2, kH / 2, std::sqrt(200.0f)}, 1e-2f);
    // Picture in picture: the right half of the screen.
    cam.rect = {0.5f, 0, 0.5f, 1};
    expectNear(cam.worldToScreenPoint({15, 1, 0}), {kW * 0.75f, kH / 2, 10}, 1e-2f);
}

TEST(CameraProjection, ScreenToWorldInvertsWorldToScreen) {
    World w({}, screen());
    Camera& cam = addCamera(w, {3, 40, -7}, {20, 130, 15}, 55);
    cam.rect = {0.1f, 0.2f, 0.6f, 0.7f};
    const Vec3 points[] = {{0, 0, 0}, {100, 20, -50}, {-30, 60, 10}, {3, 40, 50}};
    for (const Vec3& p : points) {
        const Vec3 s = cam.worldToScreenPoint(p);
        if (s.z <= 0) continue;
        expectNear(cam.screenToWorldPoint(s), p, 1e-3f * (1 + s.z));
    }
    // Depth is measured along the view axis, not along the ray.
    const Vec3 corner = cam.screenToWorldPoint({cam.pixelRect().x, cam.pixelRect().y, 10});
    EXPECT_NEAR(glm::dot(corner - cam.transform().position(), cam.transform().forward()), 10, 1e-3);
}

TEST(CameraProjection, ScreenPointRayPassesThroughTheProjectedPoint) {
    World w({}, screen());
    Camera& cam = addCamera(w, {0, 10, 0}, {10, 30, 0});
    const Ray centre = cam.screenPointToRay({kW / 2, kH / 2, 0});
    expectNear(centre.direction, cam.transform().forward(), 1e-5f);
    const Vec3 target{20, 4, 35};
    const Ray r = cam.screenPointToRay(cam.worldToScreenPoint(target));
    const Vec3 toTarget = target - r.origin;
    expectNear(r.direction, glm::normalize(toTarget), 1e-4f);
    EXPECT_NEAR(glm::length(r.origin - cam.transform().position()),
                cam.nearClipPlane / glm::dot(r.direction, cam.transform().forward()), 1e-4);
}

TEST(CameraProjection, GpuMatricesAgreeWithTheScreenMaths) {
    World w({}, screen());
    Camera& cam = addCamera(w, {-4, 12, 30}, {15, 200, -10}, 70);
    const Vec3 p = cam.screenToWorldPoint({300, 120, 80});
    const Vec4 clip = cam.projectionMatrix() * cam.worldToCameraMatrix() * Vec4(p, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * kW, 300, 1e-2);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * kH, 120, 1e-2);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
}

TEST(CameraLookup, MainPrefersTheTaggedEnabledCameraOnAnActiveObject) {
    World w;
    EXPECT_EQ(Camera::main(w), nullptr);
    Camera& first = addCamera(w, {}, {});
    Camera& tagged = addCamera(w, {}, {});
    EXPECT_EQ(Camera::main(w), &first);
    tagged.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(w), &tagged);
    tagged.enabled = false;
    EXPECT_EQ(Camera::main(w), &first);
    tagged.enabled = true;
    tagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(w), &first);
    // Without a renderer nothing draws, so the current camera is the main one.
    EXPECT_EQ(Camera::current(w), &first);
}
