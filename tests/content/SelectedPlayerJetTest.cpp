/*
 * Builds the player's jets from a stored store choice and checks that exactly one of the eleven is
 * active and that it is the one found by the Player tag. Each case has a world of its own, with
 * the choice stored before the build that reads it.
 */
#include "content/prefabs/SelectedPlayerJet.h"

#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flight/JetController.h"
#include "game/frontend/heliselector.h"

namespace content {
namespace {

TEST(SelectedPlayerJet, TheLevelFliesTheJetLastShownInTheStore) {
    // -5 and 11 are what a damaged file could hold: the first jet flies then.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {10, 10}, {11, 0}, {-5, 0}};
    for (auto [stored, flies] : cases) {
        eng::World world;
        world.settings().setInt("helinum", stored);
        SelectedPlayerJet built;
        const auto t0 = std::chrono::steady_clock::now();
        {
            eng::BuildScope scope(world);
            built = buildSelectedPlayerJet(world);
        }
        // Just the first case stores 0, so the build time is printed once.
        if (stored == 0)
            std::printf("eleven player jets built in %.1f ms\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        auto& selector = *built.selector->getComponent<game::heliselector>();
        // Guards the indexed reads in the loop below.
        ASSERT_EQ(selector.helis.size(), 11u);
        EXPECT_EQ(selector.i, flies) << stored;
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(selector.helis[static_cast<std::size_t>(i)]->activeSelf(), i == flies)
                << "stored " << stored << " jet " << i;
        // The one found by tag is the one the level wires its HUD to.
        eng::GameObject* player = world.findWithTag("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player, built.jet.root);
        EXPECT_EQ(player->getComponent<game::JetController>(), built.jet.controller);
        world.run(3, 1.0 / 60);
        // All eleven jets exist at this point, so a count of two means the ten inactive ones add
        // none.
        EXPECT_EQ(world.findGameObjectsWithTag("Player").size(), 2u) << "the root and its hull";
    }
}

} // namespace
} // namespace content
