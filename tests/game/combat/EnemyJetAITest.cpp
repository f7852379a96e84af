#include "game/combat/EnemyJetAI.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace game {
namespace {

using eng::Vec3;

std::shared_ptr<eng::AnimatorController> rollParameters() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"Multiroling"}, {"MultirolingN"}};
    c->states = {{"Level", {}, 1.0f}};
    return c;
}

struct EnemyFixture {
    eng::World world;
    eng::GameObject* carrier = nullptr;
    eng::GameObject* jet = nullptr;
    EnemyJetAI* ai = nullptr;
    eng::Animator* roll = nullptr;

    explicit EnemyFixture(std::uint64_t seed = 1, float fixedTime = 1000, float randomTime = 0)
        : world({}, eng::WorldOptions{seed}) {
        eng::BuildScope scope(world);
        carrier = &world.createObject("carrier");
        carrier->transform().setPosition({100, 300, 40});
        carrier->transform().setEulerAngles({0, 30, 0}); // the box lives in the carrier's space
        jet = &world.createObject("jet", &carrier->transform());
        roll = &jet->addComponent<eng::Animator>();
        roll->controller = rollParameters();
        ai = &jet->addComponent<EnemyJetAI>();
        ai->jet = roll;
        ai->LowerX = -50;
        ai->UpperX = 50;
        ai->LowerY = -20;
        ai->UpperY = 20;
        ai->FixedTime = fixedTime;
        ai->RandomTime = randomTime;
    }
    void run(double seconds) { world.run(static_cast<int>(std::lround(seconds * 50)), 0.02); }
    Vec3 local() const { return jet->transform().localPosition(); }
    bool* flagOf(int d) const {
        bool* flags[8] = {&ai->LD, &ai->R, &ai->L, &ai->U, &ai->D, &ai->RU, &ai->RD, &ai->LU};
        return flags[d];
    }
    int setFlags() const {
        int n = 0;
        for (int d = 0; d < 8; ++d) n += *flagOf(d);
        return n;
    }
};

// Which way each decision moves sideways: -1 left, +1 right, 0 straight up or down.
constexpr int kSide[8] = {-1, +1, -1, 0, 0, +1, +1, -1};

// Every decision is drawn from the World's generator, sets exactly its own flag and plays a
// roll only when it reverses the sideways direction of the one before.
TEST(EnemyJetAI, DecisionsFollowTheSeededDrawAndRollOnlyOnReversal) {
    EnemyFixture f(7);
    f.world.frame(0.02); // start
    std::set<int> seen;
    int rollsRight = 0, rollsLeft = 0;
    for (int i = 0; i < 80; ++i) {
        f.roll->setBool("Multiroling", false);
        f.roll->setBool("MultirolingN", false);
        const int previous = f.ai->p;
        eng::Random preview = f.world.random();
        const int expected = preview.rangeInclusive(0, 7);
        f.ai->Decision();
        ASSERT_EQ(f.ai->p, expected);
        EXPECT_TRUE(*f.flagOf(expected));
        EXPECT_EQ(f.setFlags(), 1);
        const bool right = kSide[expected] > 0 && kSide[previous] < 0;
        const bool left = kSide[expected] < 0 && kSide[previous] > 0;
        EXPECT_EQ(f.roll->getBool("Multiroling"), right) << previous << "->" << expected;
        EXPECT_EQ(f.roll->getBool("MultirolingN"), left) << previous << "->" << expected;
        EXPECT_EQ(f.ai->isInvoking("reset"), right || left);
        f.ai->cancelInvoke("reset");
        rollsRight += right;
        rollsLeft += left;
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_GT(rollsRight, 0);
    EXPECT_GT(rollsLeft, 0);
}

TEST(EnemyJetAI, TheFirstDecisionComesWithinRandomTimeAndCountsThePreviousAsLeftward) {
    // Seeds whose first draw is rightward must roll right at once; the roll clears 0.78 s later.
    int checked = 0;
    for (std::uint64_t seed = 1; seed < 40 && checked < 3; ++seed) {
        EnemyFixture f(seed, 1000, 0.5f);
        EXPECT_EQ(f.setFlags(), 0);
        f.run(0.52);
        ASSERT_EQ(f.setFlags(), 1) << seed;
        if (kSide[f.ai->p] <= 0) continue;
        ++checked;
        EXPECT_TRUE(f.roll->getBool("Multiroling")) << seed;
        f.run(0.7);
        EXPECT_FALSE(f.roll->getBool("Multiroling")) << seed;
        EXPECT_TRUE(f.ai->isInvoking("stopFlares"));
    }
    EXPECT_EQ(checked, 3);
}

TEST(EnemyJetAI, DecidesOncePerPeriod) {
    EnemyFixture f(3, 2.0f, 1.5f);
    f.run(0.01);
    int decisions = 0;
    // Clear the flags each period and see that exactly one decision set them again.
    for (int period = 0; period < 5; ++period) {
        f.ai->R = f.ai->L = f.ai->U = f.ai->D = f.ai->RU = f.ai->RD = f.ai->LU = f.ai->LD = false;
        f.run(2.0);
        decisions += f.setFlags();
    }
    EXPECT_EQ(decisions, 5);
}

// Each manoeuvre eases the model toward its bank, yaw and pitch; "unchanged" keeps the start.
TEST(EnemyJetAI, ManoeuvresEaseTowardTheirAttitudes) {
    const float keep = 7; // start value of every angle
    struct Case {
        int d;
        float pitch, yaw, roll;
    } cases[] = {
        {0, 20, -20, 60},   {1, keep, 20, -60},   {2, keep, -20, 60},  {3, -20, keep, keep},
        {4, 20, keep, keep}, {5, -20, 20, -60},   {6, 20, 20, -60},    {7, -20, -20, 60},
    };
    for (const Case& c : cases) {
        EnemyFixture f;
        f.run(0.1); // past the first decision
        f.ai->R = f.ai->L = f.ai->U = f.ai->D = f.ai->RU = f.ai->RD = f.ai->LU = f.ai->LD = false;
        f.ai->Erot = Vec3(keep);
        *f.flagOf(c.d) = true;
        f.run(8);
        const Vec3 e = f.jet->transform().localEulerAngles();
        EXPECT_NEAR(eng::math::deltaAngle(e.x, c.pitch), 0, 0.05f) << c.d;
        EXPECT_NEAR(eng::math::deltaAngle(e.y, c.yaw), 0, 0.05f) << c.d;
        EXPECT_NEAR(eng::math::deltaAngle(e.z, c.roll), 0, 0.05f) << c.d;
    }
}

// The moves go the flag's way; each keeps the other box coordinate and z stays 0.
TEST(EnemyJetAI, MovesStayOnTheirAxes) {
    struct Case {
        int d;
        int dx, dy;
    } cases[] = {{1, +1, 0}, {2, -1, 0}, {3, 0, +1}, {4, 0, -1}, {5, +1, +1}, {0, -1, -1}};
    for (const Case& c : cases) {
        EnemyFixture f;
        f.run(0.1); // past the first decision
        *f.flagOf(f.ai->p) = false;
        *f.flagOf(c.d) = true;
        f.run(0.1);
        const Vec3 before = f.local();
        f.world.frame(0.02);
        const Vec3 step = f.local() - before;
        auto sign = [](float v) { return std::fabs(v) < 1e-4f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(step.x), c.dx) << c.d;
        EXPECT_EQ(sign(step.y), c.dy) << c.d;
        EXPECT_EQ(f.local().z, 0) << c.d;
        // Sideways runs at 50 units/s along the banked wing, vertical at 25 along the canopy.
        if (c.dy == 0) {
            EXPECT_LE(std::fabs(step.x), 50 * 0.02f + 1e-4f) << c.d;
        }
        if (c.dx == 0) {
            EXPECT_LE(std::fabs(step.y), 25 * 0.02f + 1e-4f) << c.d;
        }
    }
}

TEST(EnemyJetAI, BoxClampsPutTheJetBackInside) {
    struct Case {
        const char* name;
        Vec3 start;
        int flag; // -1 none
        Vec3 expected;
    } cases[] = {
        {"right of the box", {80, 0, 5}, -1, {50, 0, 0}},
        {"left of the box", {-90, 3, 0}, -1, {-50, 3, 0}},
        {"below", {0, -40, 0}, -1, {0, -19.9f, 0}},
        {"above", {10, 25, 0}, -1, {10, 19.9f, 0}},
        {"on the left bound moving left", {-50, 0, 0}, 2, {-50, 0, 0}},
        {"on the floor", {0, -20, 0}, -1, {0, -19.9f, 0}},
    };
    for (const Case& c : cases) {
        EnemyFixture f;
        f.jet->transform().setLocalPosition(c.start);
        f.world.frame(0.02); // start: before any decision (delay runs with the due calls)
        for (int d = 0; d < 8; ++d) *f.flagOf(d) = (d == c.flag);
        f.ai->update();
        EXPECT_NEAR(f.local().x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(f.local().y, c.expected.y, 1e-4f) << c.name;
        EXPECT_EQ(f.local().z, 0) << c.name;
    }
}

TEST(EnemyJetAI, WithoutAnyFlagTheStartAttitudeHolds) {
    EnemyFixture f(1, 1000, 1000); // the first decision is far away
    f.jet->transform().setLocalEulerAngles({0, 10, 15});
    f.run(3);
    ASSERT_EQ(f.setFlags(), 0);
    const Vec3 e = f.jet->transform().localEulerAngles();
    EXPECT_NEAR(e.y, 10, 1e-3f);
    EXPECT_NEAR(e.z, 15, 1e-3f);
}

} // namespace
} // namespace game
