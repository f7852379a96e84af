/*
 * Checks two frame-driven components. DistanceManager measures how far a jet is ahead of the
 * player along z and sets the Speed of the FlightSystem on the same object; Spawner counts objects
 * tagged Enemy and adds copies at a frame interval until there are enough. The tests build a small
 * world inside a BuildScope, step it by 0.02 s frames and read the fields or the created objects.
 * Random placement is checked by drawing the same numbers first from a copy of the world's
 * generator.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/Spawner.h"

namespace game {
namespace {

using eng::Vec3;

// Below 140 the speed becomes 100, above 180 it becomes 10, and from 140 to 180 inclusive it is
// not touched. The cases at 139.5 and 180.5 pin both edges.
TEST(DistanceManager, HoldsTheJetBetween140And180AheadOfThePlayer) {
    struct Case {
        float ahead;
        float speed; // 50 = left as it was
        const char* log;
    } cases[] = {
        {100, 100, "zdiff100"}, {139.5f, 100, "zdiff139.5"}, {-20, 100, "zdiff-20"},
        {140, 50, nullptr},     {160, 50, nullptr},          {180, 50, nullptr},
        {180.5f, 10, nullptr},  {400, 10, nullptr},
    };
    for (const Case& c : cases) {
        eng::World world;
        eng::GameObject* player = nullptr;
        DistanceManager* keeper = nullptr;
        FlightSystem* flight = nullptr;
        {
            eng::BuildScope scope(world);
            player = &world.createObject("player");
            player->transform().setPosition({30, 200, 1000});
            auto& enemy = world.createObject("enemy");
            // The enemy is also 80 to the side and 60 higher, so only a pure z difference passes.
            // At 100 ahead the straight-line distance would be about 141, which lies inside the
            // band.
            enemy.transform().setPosition({-50, 260, 1000 + c.ahead});
            flight = &enemy.addComponent<FlightSystem>();
            keeper = &enemy.addComponent<DistanceManager>();
            keeper->player = player;
        }
        eng::LogCapture log;
        world.frame(0.02);
        EXPECT_FLOAT_EQ(keeper->zdiff, c.ahead);
        EXPECT_FLOAT_EQ(flight->Speed, c.speed) << c.ahead;
        // Only the too-close branch logs; the too-far one changes the speed silently.
        if (c.log)
            EXPECT_TRUE(log.contains(c.log)) << c.ahead;
        else
            EXPECT_EQ(log.count("zdiff"), 0) << c.ahead;
    }
}

TEST(DistanceManager, WithoutAPlayerNothingChanges) {
    eng::World world;
    FlightSystem* flight = nullptr;
    {
        eng::BuildScope scope(world);
        auto& enemy = world.createObject("enemy");
        flight = &enemy.addComponent<FlightSystem>();
        // The player field is left unset, and the jet must keep its starting Speed of 50.
        enemy.addComponent<DistanceManager>();
    }
    world.run(5, 0.02);
    EXPECT_FLOAT_EQ(flight->Speed, 50);
}

struct SpawnFixture {
    // A fixed seed makes the spawner's draws the same on every run.
    eng::World world{{}, eng::WorldOptions{11}};
    Spawner* spawner = nullptr;
    int built = 0;

    SpawnFixture(int framesBetween, float wanted, int alreadyThere) {
        eng::BuildScope scope(world);
        for (int i = 0; i < alreadyThere; ++i) world.createObject("old").setTag("Enemy");
        world.createObject("bystander").setTag("EnemyJet"); // another tag: not counted
        auto& go = world.createObject("spawner");
        go.transform().setPosition({500, 40, -300});
        spawner = &go.addComponent<Spawner>();
        spawner->timeSpawnMax = framesBetween;
        spawner->enemyCount = wanted;
        spawner->radiun = 30;
        // The builder captures this fixture by pointer, so a SpawnFixture must stay where it was
        // constructed.
        spawner->Objectman = {"drone", [this](eng::World& w) -> eng::GameObject& {
                                  ++built;
                                  auto& d = w.createObject("drone");
                                  d.setTag("Enemy");
                                  // These scales differ from the expected (s, 2, 2), which shows
                                  // that the spawner replaces the scale the copy was built with.
                                  d.transform().setLocalScale({2, 3, 4});
                                  return d;
                              }};
    }
    int enemies() const { return static_cast<int>(world.findGameObjectsWithTag("Enemy").size()); }
};

TEST(Spawner, DropsCopiesEveryFewFramesUntilEnoughEnemiesExist) {
    struct Case {
        // An interval of zero or less falls back to 10 frames.
        int framesBetween, gap;
    } cases[] = {{5, 5}, {0, 10}, {-3, 10}};
    for (const Case& c : cases) {
        // Two enemies exist and four are wanted, so exactly two copies are due. With an interval
        // of 5 they come on frames 5 and 10, and the 25 frames after that add none.
        SpawnFixture f(c.framesBetween, 4, 2);
        f.world.run(c.gap - 1, 0.02);
        EXPECT_EQ(f.built, 0) << c.framesBetween;
        f.world.frame(0.02);
        EXPECT_EQ(f.built, 1) << c.framesBetween;
        f.world.run(c.gap, 0.02);
        EXPECT_EQ(f.enemies(), 4) << c.framesBetween;
        f.world.run(5 * c.gap, 0.02); // four exist: no more copies
        EXPECT_EQ(f.built, 2) << c.framesBetween;
    }
}

TEST(Spawner, PlacesEachCopyInTheDropSquareWithADrawnScale) {
    SpawnFixture f(1, 50, 0);
    // Preview the copy's draws from the World's generator.
    eng::Random preview = f.world.random();
    // The draws must be made in the spawner's order: x offset, z offset, then scale. The upper
    // offset bound is excluded, so x runs from 470 to 529 around the spawner's 500.
    const int a = preview.rangeExclusive(-30, 30);
    const int b = preview.rangeExclusive(-30, 30);
    const int s = preview.rangeInclusive(5, 19);
    f.world.frame(0.02);
    auto copies = f.world.findGameObjectsWithTag("Enemy");
    ASSERT_EQ(copies.size(), 1u);
    const eng::Transform& t = copies[0]->transform();
    EXPECT_EQ(t.position(), Vec3(500.0f + static_cast<float>(a), 60, -300.0f + static_cast<float>(b)));
    EXPECT_EQ(t.localScale(), Vec3(static_cast<float>(s), 2, 2));
    EXPECT_EQ(t.rotation(), eng::math::identity());

    f.world.run(60, 0.02);
    std::set<int> scales;
    for (auto* c : f.world.findGameObjectsWithTag("Enemy")) {
        const Vec3 p = c->transform().position();
        EXPECT_GE(p.x, 470);
        EXPECT_LT(p.x, 530);
        EXPECT_GE(p.z, -330);
        EXPECT_LT(p.z, -270);
        scales.insert(static_cast<int>(c->transform().localScale().x));
    }
    // A std::set is sorted, so its first and last elements are the smallest and largest scale
    // seen.
    EXPECT_GE(*scales.begin(), 5);
    EXPECT_LE(*scales.rbegin(), 19);
}

} // namespace
} // namespace game
