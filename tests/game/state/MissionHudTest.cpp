/*
 * Checks the static mission flags and the HUD instance handle, which belong to no single world and
 * so could carry over from one game to the next. Constructing an eng::World clears them, so a test
 * builds its world first and sets flags afterwards; the other order would lose them. Adding a gui1
 * component is what points the handle at a HUD.
 */
#include "game/state/MissionHud.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/mission/gui1.h"

namespace {

using game::MissionHud;
using game::MissionState;

TEST(MissionState, LevelStartClearsFlagsAndRunsTheGame) {
    eng::World world;
    MissionState::p = true;
    MissionState::MFail = true;
    world.time().timeScale = 0;

    MissionState::startLevel(world.time());

    EXPECT_FALSE(MissionState::p);
    EXPECT_FALSE(MissionState::MComp);
    EXPECT_FALSE(MissionState::MFail);
    EXPECT_FALSE(MissionState::outcomeDeclared());
    EXPECT_FALSE(game::gameFrozen(world.time()));
}

TEST(MissionState, EitherOutcomeCountsAsDeclared) {
    eng::World world;
    MissionState::MComp = true;
    EXPECT_TRUE(MissionState::outcomeDeclared());
    // Cleared so that the second check rests on MFail alone.
    MissionState::MComp = false;
    MissionState::MFail = true;
    EXPECT_TRUE(MissionState::outcomeDeclared());
}

TEST(MissionHud, InstanceNamesTheLastCreatedHudUntilItIsGone) {
    eng::World world;
    EXPECT_EQ(MissionHud::Instance->get(), nullptr);

    auto& first = world.createObject("HUD").addComponent<game::gui1>();
    EXPECT_EQ(MissionHud::Instance->get(), &first); // set on creation, before any frame
    auto& secondObject = world.createObject("HUD");
    auto& second = secondObject.addComponent<game::gui1>();
    EXPECT_EQ(MissionHud::Instance->get(), &second);

    world.destroy(secondObject);
    // The handle is read only after a frame has run, so this test does not settle whether destroy
    // takes effect at once or at the frame.
    world.frame(1 / 60.0);
    EXPECT_EQ(MissionHud::Instance->get(), nullptr); // never re-pointed at the older one
}

TEST(MissionHud, FreshWorldStartsFromACleanState) {
    eng::World earlier;
    earlier.createObject("HUD").addComponent<game::gui1>();
    MissionState::p = true;
    MissionState::MComp = true;
    MissionState::MFail = true;

    eng::World world; // the earlier HUD still lives, but belongs to another game
    EXPECT_FALSE(MissionState::p);
    EXPECT_FALSE(MissionState::MComp);
    EXPECT_FALSE(MissionState::MFail);
    EXPECT_EQ(MissionHud::Instance->get(), nullptr);
}

} // namespace
