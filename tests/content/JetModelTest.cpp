#include "content/prefabs/JetModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "content/prefabs/JetCatalogue.h"
#include "engine/core/World.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// Starts inside out, so the first point added sets both corners. With no points, min stays at 1e9
// and max at -1e9, giving a hugely negative extent rather than a plausible zero size.
struct Box {
    eng::Vec3 min{1e9f}, max{-1e9f};
    void add(const eng::Vec3& p) { min = glm::min(min, p); max = glm::max(max, p); }
};

// Each vertex goes through its own renderer's transform, so the offsets and rotations of parts
// count towards the size of the whole jet.
Box worldBounds(eng::GameObject& root) {
    Box box;
    for (auto* r : root.getComponentsInChildren<eng::MeshRenderer>())
        for (auto& p : r->mesh->positions) box.add(r->transform().transformPoint(p));
    return box;
}

// Vertices stay in the part's own space, where the origin is the pivot. That lets the hinge test
// compare coordinates directly with zero.
Box localBounds(const eng::Transform& t) {
    Box box;
    for (auto& p : t.gameObject().getComponent<eng::MeshRenderer>()->mesh->positions) box.add(p);
    return box;
}

// The enum values index these arrays, so their order must match the enumerators, and a new kind or
// livery needs an entry here. GoogleTest requires the resulting names to be unique and free of
// spaces and punctuation.
std::string caseName(JetKind k, Livery l) {
    const char* kinds[] = {"Delta", "SweptWing", "TwinTail"};
    const char* liveries[] = {"GreyCamo", "LightBlueGrey", "DesertEnemy"};
    return std::string(kinds[static_cast<int>(k)]) + liveries[static_cast<int>(l)];
}

std::string paramName(const ::testing::TestParamInfo<std::tuple<JetKind, Livery>>& p) {
    return caseName(std::get<0>(p.param), std::get<1>(p.param));
}

class JetModelTest : public ::testing::TestWithParam<std::tuple<JetKind, Livery>> {
protected:
    JetKind kind() const { return std::get<0>(GetParam()); }
    // Must stay declared before jet: members initialise in declaration order, and the jet is built
    // into this world.
    eng::World world;
    eng::GameObject& jet = buildJetModel(world, std::get<0>(GetParam()), std::get<1>(GetParam()));
    eng::Transform& part(const char* name) {
        eng::Transform* t = findPart(jet.transform(), name);
        // ADD_FAILURE records the failure without leaving the function, so the jet's root stands
        // in for the missing part and the caller still gets a valid reference.
        if (!t) ADD_FAILURE() << "no part " << name;
        return t ? *t : jet.transform();
    }
};

TEST_P(JetModelTest, HasEveryNamedPart) {
    std::vector<std::string> names = {"Canopy", "Stabilizer_L", "Stabilizer_R", "Aileron_L",
                                      "Aileron_R", "Gear_Front", "Gear_L", "Gear_R", "Exhaust",
                                      "Gun", "Missile_L", "Missile_R"};
    if (kind() == JetKind::TwinTail) names.insert(names.end(), {"Rudder_L", "Rudder_R"});
    else names.push_back("Rudder");
    for (auto& n : names) EXPECT_NE(findPart(jet.transform(), n), nullptr) << n;
    for (auto [gear, tyre] : {std::pair{"Gear_Front", "Tyre_Front"}, {"Gear_L", "Tyre_L"}, {"Gear_R", "Tyre_R"}})
        EXPECT_NE(part(gear).find(tyre), nullptr) << tyre << " under " << gear;
    const auto* glass = part("Canopy").gameObject().getComponent<eng::MeshRenderer>();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->material.blend, eng::BlendMode::Alpha);
}

TEST_P(JetModelTest, IsAboutFifteenLongSymmetricAndStandsOnItsTyres) {
    const Box b = worldBounds(jet);
    EXPECT_NEAR(b.max.z - b.min.z, 15.0f, 0.6f);
    // The sum of the two extremes is zero when the wings reach equally far on both sides, for
    // example 4.5 and -4.5.
    EXPECT_NEAR(b.max.x + b.min.x, 0.0f, 0.02f);
    EXPECT_GT(b.max.x - b.min.x, 7.0f); // wingspan
    // The model's origin sits wheelDrop above the lowest point of the tyres. The grey blueprint
    // serves for every livery, so paint must not alter that height.
    EXPECT_NEAR(b.min.y, -jetBlueprint(kind(), Livery::GreyCamo).wheelDrop, 0.02f);
    // Nose forward: the nose tip is the foremost point, the nozzle at the back.
    EXPECT_GT(b.max.z, 7.0f);
    EXPECT_LT(part("Exhaust").position().z, -7.0f);
}

TEST_P(JetModelTest, HingedSurfacesTrailFromTheirPivots) {
    // Flaps (ailerons, rudders; elevons on a delta) lie behind their hinge line through the pivot.
    std::vector<const char*> flaps = {"Aileron_L", "Aileron_R"};
    if (kind() == JetKind::Delta) flaps.insert(flaps.end(), {"Stabilizer_L", "Stabilizer_R"});
    flaps.insert(flaps.end(), kind() == JetKind::TwinTail ? std::initializer_list<const char*>{"Rudder_L", "Rudder_R"}
                                                         : std::initializer_list<const char*>{"Rudder"});
    for (const char* name : flaps) {
        const Box b = localBounds(part(name));
        // Z points forward, so a maximum of zero puts the front edge on the hinge, and the
        // negative minimum below puts the rest behind it.
        EXPECT_NEAR(b.max.z, 0.0f, 0.01f) << name;
        EXPECT_LT(b.min.z, -0.4f) << name;
    }
    // Rudders are thin across local x, so yawing them about local y swings the trailing edge.
    const char* rudder = kind() == JetKind::TwinTail ? "Rudder_R" : "Rudder";
    EXPECT_LT(localBounds(part(rudder)).max.x, 0.1f);
    EXPECT_GT(localBounds(part(rudder)).max.y, 0.5f);
    // Left and right surfaces mirror each other.
    for (auto [l, r] : {std::pair{"Aileron_L", "Aileron_R"}, {"Stabilizer_L", "Stabilizer_R"}, {"Gear_L", "Gear_R"}}) {
        const eng::Vec3 pl = part(l).position(), pr = part(r).position();
        EXPECT_NEAR(pl.x, -pr.x, 1e-4f) << l;
        EXPECT_LT(pl.x, 0.0f) << l;
        EXPECT_NEAR(pl.y, pr.y, 1e-4f) << l;
        EXPECT_NEAR(pl.z, pr.z, 1e-4f) << l;
    }
}

TEST_P(JetModelTest, MeshesAreWellFormed) {
    for (auto* r : jet.getComponentsInChildren<eng::MeshRenderer>())
        EXPECT_TRUE(testing::wellFormed(*r->mesh)) << r->name();
}

// A jet far away is drawn as a coarse stand-in of its airframe. Culling goes by the near
// mesh's outline, so a stand-in poking out of it could vanish at the edge of the view.
TEST_P(JetModelTest, FarStandInIsCheapAndFitsInsideTheAirframe) {
    eng::MeshRenderer* body = part("Body").gameObject().getComponent<eng::MeshRenderer>();
    ASSERT_TRUE(body);
    ASSERT_EQ(body->lods.size(), 1u);
    const eng::Mesh& far = *body->lods[0].mesh;
    EXPECT_TRUE(testing::wellFormed(far));
    // Doubling the count demands fewer than half the triangles: a 1000-triangle body allows at
    // most 499.
    EXPECT_LT(far.triangleCount() * 2, body->mesh->triangleCount());
    const eng::Sphere near = eng::boundingSphere(*body->mesh);
    for (const eng::Vec3& p : far.positions)
        EXPECT_LE(glm::length(p - near.center), near.radius + 1e-3f);
    EXPECT_EQ(body->meshAt(kFarJetDistance - 1).get(), body->mesh.get());
    EXPECT_EQ(body->meshAt(kFarJetDistance).get(), &far);
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndLiveries, JetModelTest,
                         ::testing::Combine(::testing::ValuesIn(kAllJetKinds), ::testing::ValuesIn(kAllLiveries)),
                         paramName);

TEST(JetCatalogueTest, ElevenJetsCoveringEverySilhouetteInFriendlyPaint) {
    const auto cat = jetCatalogue();
    ASSERT_EQ(cat.size(), 11u);
    for (JetKind k : kAllJetKinds)
        EXPECT_TRUE(std::any_of(cat.begin(), cat.end(), [k](auto& v) { return v.kind == k; }));
    for (auto& v : cat) EXPECT_NE(v.livery, Livery::DesertEnemy);
    eng::World world;
    EXPECT_EQ(buildJetVariant(world, 99).name(), "Jet"); // out of range: the last jet
}

// Jets of one kind and livery about at once draw the same meshes, stand-ins too; another
// livery has its own; once the last of them is gone, the next one builds its meshes anew.
TEST(JetModelSharingTest, JetsOfAKindAndLiveryShareTheirMeshesWhileAnyIsAbout) {
    auto meshes = [](eng::GameObject& jet) {
        std::vector<const eng::Mesh*> out;
        for (eng::MeshRenderer* r : jet.getComponentsInChildren<eng::MeshRenderer>()) {
            out.push_back(r->mesh.get());
            for (const eng::MeshRenderer::Lod& l : r->lods)
                out.push_back(l.mesh.get());
        }
        return out;
    };
    std::weak_ptr<eng::Mesh> body;
    {
        eng::World world;
        eng::GameObject& a = buildJetModel(world, JetKind::SweptWing, Livery::GreyCamo);
        eng::GameObject& b = buildJetModel(world, JetKind::SweptWing, Livery::GreyCamo);
        eng::GameObject& c = buildJetModel(world, JetKind::SweptWing, Livery::DesertEnemy);
        ASSERT_GT(meshes(a).size(), 5u);
        EXPECT_EQ(meshes(a), meshes(b));
        EXPECT_NE(meshes(a).front(), meshes(c).front());
        body =
            findPart(a.transform(), "Body")->gameObject().getComponent<eng::MeshRenderer>()->mesh;
    }
    EXPECT_TRUE(body.expired());
    eng::World world;
    eng::GameObject& d = buildJetModel(world, JetKind::SweptWing, Livery::GreyCamo);
    const eng::MeshPtr& again =
        findPart(d.transform(), "Body")->gameObject().getComponent<eng::MeshRenderer>()->mesh;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(testing::wellFormed(*again));
}

TEST(JetPaintTest, LiveriesColourTheSameShapeDifferently) {
    const auto grey = jetBlueprint(JetKind::SweptWing, Livery::GreyCamo).parts.front().mesh;
    const auto enemy = jetBlueprint(JetKind::SweptWing, Livery::DesertEnemy).parts.front().mesh;
    // Positions are compared in order, so a livery may change vertex colours but not move, add or
    // reorder vertices.
    EXPECT_EQ(grey->positions, enemy->positions);
    // Mean of red minus blue over the vertices: a neutral grey scores 0, while a colour with red
    // 0.8 and blue 0.4 scores 0.4.
    auto warmth = [](const eng::Mesh& m) {
        float w = 0;
        for (auto& c : m.colors) w += c.r - c.b;
        return w / static_cast<float>(m.colors.size());
    };
    EXPECT_GT(warmth(*enemy), warmth(*grey) + 0.1f); // sand and red against cool greys
}

} // namespace
} // namespace content
