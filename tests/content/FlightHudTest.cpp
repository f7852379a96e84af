#include "content/hud/FlightHud.h"

#include <gtest/gtest.h>

#include "HudLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flight/Booster1.h"
#include "game/state/Keys.h"

namespace {

using eng::KeyCode;

// An offer freezes the game; the player always has a way back: its close button or the back
// key. Both test levels carry the same HUD.
TEST(FlightHud, TheBoostOfferShowsItsPanelAndTheBackKeyOrItsCloseButtonResumes) {
    for (const char* scene : {"combattest", "flighttest"}) {
        for (const bool backKey : {true, false}) {
            SCOPED_TRACE(std::string(scene) + (backKey ? " back key" : " close button"));
            HudLevel level(scene, [](eng::World& w) { w.settings().setInt(game::keys::Boosts, 0); });
            level.frames(30);
            auto* boost = level.world.find("HUD")->getComponent<game::Booster1>();
            ASSERT_NE(boost, nullptr);
            eng::GameObject* panel = boost->BoosterBundle.get();
            eng::GameObject* topBar = boost->topBar.get();
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(topBar, nullptr);

            level.tap(KeyCode::LeftShift); // boost with no charge left
            EXPECT_EQ(level.world.time().timeScale, 0.0f);
            EXPECT_TRUE(panel->activeSelf());
            EXPECT_FALSE(topBar->activeSelf());
            level.frames(30);
            EXPECT_EQ(level.world.time().timeScale, 0.0f) << "frozen until the player acts";

            if (backKey)
                level.tap(KeyCode::Escape);
            else
                level.click(panel->transform().find("Close")->gameObject());
            EXPECT_EQ(level.world.time().timeScale, 1.0f);
            EXPECT_FALSE(panel->activeSelf());
            EXPECT_TRUE(topBar->activeSelf());
        }
    }
}

} // namespace
