#include "content/hud/FlightHud.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "HudLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/flight/Booster1.h"
#include "game/flight/JetController.h"
#include "game/flight/SteeringModeSwitch.h"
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

// The steering switch names the mode that steers; a press flips the stored mode, the label
// and the on-screen joystick. The keys steer the jet in both modes on a machine with no tilt.
TEST(FlightHud, TheSteeringSwitchShowsTheActiveModeAndTheKeysSteerInBoth) {
    HudLevel level("combattest");
    level.frames(5);
    eng::GameObject* hud = level.world.find("HUD");
    auto* mode = hud->getComponent<game::SteeringModeSwitch>();
    ASSERT_NE(mode, nullptr);
    auto label = [](eng::GameObject* button) {
        return button->transform().find("Label")->gameObject().getComponent<eng::Text>()->text;
    };
    // What shows: the visible button's label, and whether the joystick is up.
    auto shown = [&] {
        eng::GameObject* tiltShown = mode->JoyStickControlButton.get();
        eng::GameObject* stickShown = mode->tiltControlButton.get();
        EXPECT_NE(tiltShown->activeSelf(), stickShown->activeSelf());
        return std::pair(label(tiltShown->activeSelf() ? tiltShown : stickShown),
                         mode->joystick->activeSelf());
    };
    auto* jet = level.world.findWithTag("Player")->getComponent<game::JetController>();
    auto pitchWithDownArrow = [&] {
        level.input->pressKey(KeyCode::DownArrow);
        level.frames(60);
        const float pitch = jet->input.y;
        level.input->releaseKey(KeyCode::DownArrow);
        level.frames(60);
        return pitch;
    };

    EXPECT_EQ(shown(), std::pair(std::string("STEER: TILT"), false)) << "tilt on a fresh install";
    EXPECT_LT(pitchWithDownArrow(), -0.9f) << "the Down arrow raises the nose";

    eng::GameObject* button = mode->JoyStickControlButton.get();
    level.click(*button);
    EXPECT_EQ(level.world.settings().getInt(game::keys::TiltControlOn, 1), 0);
    EXPECT_FALSE(game::JetFlags::tiltControl);
    EXPECT_EQ(shown(), std::pair(std::string("STEER: STICK"), true));
    EXPECT_LT(pitchWithDownArrow(), -0.9f);

    level.click(*mode->tiltControlButton.get());
    EXPECT_EQ(level.world.settings().getInt(game::keys::TiltControlOn, 0), 1);
    EXPECT_EQ(shown(), std::pair(std::string("STEER: TILT"), false));
}

} // namespace
