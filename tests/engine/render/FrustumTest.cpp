/*
 * Checks the two halves of view culling: a sphere that encloses a mesh, also after a model
 * transform, and a frustum test that decides whether such a sphere can be seen. The frustum is
 * built from a real camera's matrices.
 */
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

TEST(FrustumTest, BoundingSphereHoldsEveryVertexAndFollowsTheModel) {
    Mesh m;
    m.positions = {{-10, 0, 0}, {10, 0, 0}, {0, 2, 0}, {0, 0, 40}};
    const Sphere s = boundingSphere(m);
    for (const Vec3& p : m.positions)
        EXPECT_LE(glm::length(p - s.center), s.radius + 1e-4f);
    // Only y is stretched, so (0, 2, 0) lands on (100, 6, 0); the sphere must still hold every
    // moved vertex.
    Mat4 model = glm::translate(Mat4(1.0f), Vec3(100, 0, 0)) * glm::scale(Mat4(1.0f), Vec3(1, 3, 1));
    const Sphere w = transformed(s, model);
    for (const Vec3& p : m.positions)
        EXPECT_LE(glm::length(Vec3(model * Vec4(p, 1)) - w.center), w.radius + 1e-4f);
    // A negative radius marks a mesh without vertices, as distinct from a single point.
    EXPECT_LT(boundingSphere(Mesh{}).radius, 0.0f);
}

TEST(FrustumTest, KeepsWhatTheCameraSeesAndDropsTheRest) {
    World world;
    auto& cam = world.createObject("cam").addComponent<Camera>();
    cam.farClipPlane = 1000.0f;
    const Frustum f(cam.projectionMatrix() * cam.worldToCameraMatrix());
    struct Case {
        Vec3 center;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, 50}, 1, true},       // straight ahead
        {{0, 0, -50}, 1, false},     // behind
        {{0, 0, -50}, 60, true},     // behind, but big enough to reach in front
        {{500, 0, 100}, 5, false},   // far off to the side
        {{0, 0, 1200}, 10, false},   // past the far plane
        {{0, 0, 1005}, 10, true},    // straddling it
        {{0, 400, 100}, 5, false},   // high above the view
    };
    // Touching is enough: at z = 1005 a radius of 10 reaches back to 995, inside the far plane at
    // 1000.
    for (const Case& c : cases)
        EXPECT_EQ(f.intersects({c.center, c.radius}), c.seen) << c.center.x << "," << c.center.y << "," << c.center.z;
}

} // namespace
} // namespace eng
