#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Billboards.h"

using namespace eng;

namespace {
// Looking along +z from the origin.
const BillboardView kView{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

Particle at(const Vec3& p, float size = 1, float rotation = 0) {
    Particle q;
    q.position = p;
    q.size = size;
    q.rotation = rotation;
    return q;
}

Vec3 centreOfQuad(const BillboardMesh& m, std::size_t quad) {
    Vec3 c(0.0f);
    for (std::size_t k = 0; k < 4; ++k)
        c += m.vertices[quad * 4 + k].position;
    return c / 4.0f;
}
} // namespace

TEST(Billboards, ParticlesBecomeQuadsFacingTheViewer) {
    ParticleData d;
    d.particles = {at({0, 0, 10}, 2), at({5, 0, 20}, 1, 90)};
    BillboardMesh m;
    appendParticles(d, Mat4(1.0f), kView, m);
    ASSERT_EQ(m.vertices.size(), 8u);
    ASSERT_EQ(m.indices.size(), 12u);
    // The first quad lies in the plane z = 10 with the particle's size as its side.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(m.vertices[k].position.z, 10);
    EXPECT_NEAR(glm::distance(m.vertices[0].position, m.vertices[1].position), 2, 1e-5);
    EXPECT_NEAR(glm::distance(m.vertices[1].position, m.vertices[2].position), 2, 1e-5);
    // Spun a quarter turn, its first edge runs along the view's up axis.
    const Vec3 edge = m.vertices[5].position - m.vertices[4].position;
    EXPECT_NEAR(std::abs(edge.y), 1, 1e-5);
    EXPECT_NEAR(edge.x, 0, 1e-5);
}

TEST(Billboards, SmokeSortsFarToNearAndLocalParticlesFollowTheSystem) {
    ParticleData d;
    d.particles = {at({0, 0, 5}), at({0, 0, 30}), at({0, 0, 15})};
    struct Case {
        BlendMode blend;
        bool worldSpace;
        std::vector<float> zs;
    };
    const Case cases[] = {
        {BlendMode::Alpha, true, {30, 15, 5}},      // layered back to front
        {BlendMode::Additive, true, {5, 30, 15}},   // order does not matter for a sum
        {BlendMode::Alpha, false, {130, 115, 105}}, // system moved 100 ahead
    };
    for (const auto& c : cases) {
        d.blend = c.blend;
        d.worldSpace = c.worldSpace;
        BillboardMesh m;
        appendParticles(d, glm::translate(Mat4(1.0f), Vec3(0, 0, 100)), kView, m);
        ASSERT_EQ(m.vertices.size(), 12u);
        for (std::size_t q = 0; q < 3; ++q)
            EXPECT_NEAR(centreOfQuad(m, q).z, c.zs[q], 1e-4);
    }
}

TEST(Billboards, RibbonTurnsToTheViewerAndTapersFromStartToEnd) {
    LineData line;
    line.positions = {{0, -5, 10}, {0, 0, 10}, {0, 5, 10}};
    line.startWidth = 2;
    line.endWidth = 0;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 0};
    BillboardMesh m;
    appendRibbon(line, Mat4(1.0f), kView, m);
    ASSERT_EQ(m.vertices.size(), 6u);
    EXPECT_EQ(m.indices.size(), 12u);
    // A vertical line seen from the front spreads sideways, in the view plane.
    const float widths[] = {2, 1, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 across = m.vertices[2 * i + 1].position - m.vertices[2 * i].position;
        EXPECT_NEAR(glm::length(across), widths[i], 1e-5);
        EXPECT_NEAR(across.y, 0, 1e-5);
        EXPECT_NEAR(across.z, 0, 1e-5);
    }
    EXPECT_FLOAT_EQ(m.vertices[2].color.r, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[5].color.a, 0.0f);

    BillboardMesh none;
    line.positions.resize(1);
    appendRibbon(line, Mat4(1.0f), kView, none);
    EXPECT_TRUE(none.vertices.empty());
}
