/*
 * Checks the event names built from a scene name and a level moment or from a level number, and
 * which FirebaseManager the static Instance refers to.
 */
#include "game/ads/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/World.h"
#include "game/ads/FirebaseManager.h"

namespace {

using game::events::LevelMoment;

// The level number is not simply the digit in the scene name: "Scene2d 1" gives 5 and "Scene1d 1"
// gives 6, while three different scenes all give 7.
TEST(AnalyticsEvents, LevelEventsNameTheLevelNumberOfTheScene) {
    const std::tuple<const char*, LevelMoment, const char*> cases[] = {
        {"Scene1d", LevelMoment::Started, "level_1_started"},
        {"Scene4d", LevelMoment::Paused, "level_4_paused"},
        {"Scene2d 1", LevelMoment::Failed, "level_5_failed"},
        {"Scene1d 1", LevelMoment::Completed, "level_6_completed"},
        {"Scene5d", LevelMoment::Started, "level_7_started"},
        {"Scene6d", LevelMoment::Completed, "level_7_completed"},
        {"Scene0d a", LevelMoment::Failed, "level_7_failed"},
    };
    for (auto [scene, moment, event] : cases)
        EXPECT_EQ(game::events::levelEvent(scene, moment), event) << scene;
}

TEST(AnalyticsEvents, SelectedLevelEvent) {
    EXPECT_EQ(game::events::userSelectedLevel(1), "user_selected_level_1");
    EXPECT_EQ(game::events::userSelectedLevel(7), "user_selected_level_7");
}

// Instance is null in a fresh world, and each new manager replaces the one before, so the second
// of the two is found.
TEST(FirebaseManager, LastCreatedIsTheInstance) {
    eng::World world;
    EXPECT_EQ(game::FirebaseManager::Instance->get(), nullptr);
    world.createObject("Analytics").addComponent<game::FirebaseManager>();
    auto& last = world.createObject("Analytics").addComponent<game::FirebaseManager>();
    EXPECT_EQ(game::FirebaseManager::Instance->get(), &last);
}

} // namespace
