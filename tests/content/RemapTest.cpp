// Remapped keys and pad buttons in the real scenes: a stored binding moves the action to the new
// key and away from the old one, the remapping lists change bindings as a player does (the
// prompt, the conflict question, cancel and reset), and the steering options reach the jet.

#include <gtest/gtest.h>

#include "HudLevel.h"
#include "game/flight/JetController1.h"
#include "content/screens/OptionScreens.h"
#include "engine/core/GameObject.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/JetController.h"
#include "game/frontend/BindingRemapper.h"
#include "game/frontend/OptionPages.h"
#include "game/mission/LevelHudController.h"

namespace {

using eng::GamepadButton;
using game::controls::Action;
constexpr auto Pad = game::BindingRemapper::Device::Pad;
using eng::KeyCode;

// For levels whose Player object carries a JetController, such as the flight test. The rail
// chase's jet is a JetController1 and is looked up by type instead.
game::JetController& jetOf(HudLevel& level) {
    return *level.world.findWithTag("Player")->getComponent<game::JetController>();
}

// Goes through the Button components, so another object of the same name is not picked up. Gives
// null when there is no match, which reach() uses to decide whether to page on.
eng::GameObject* button(HudLevel& level, const std::string& name) {
    for (auto* b : level.world.findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == name) return &b->gameObject();
    return nullptr;
}

void hold(HudLevel& level, KeyCode key, int frames) {
    level.input->pressKey(key);
    level.frames(frames);
    level.input->releaseKey(key);
    // One frame after the release, so the key reads as up before the caller presses the next one.
    level.frames(1);
}

TEST(Remap, AStoredKeyFiresTheActionAndTheOldKeyNoLongerDoes) {
    HudLevel runway("flighttest", [](eng::World& w) {
        w.settings().setString("opt.key.throttleUp", "I");
        w.settings().setString("opt.key.brake", "K");
        w.settings().setString("opt.key.stickLeft", "J");
    });
    runway.frames(5);
    game::JetController& jet = jetOf(runway);
    const float before = jet.throttle();
    hold(runway, KeyCode::W, 30);
    EXPECT_EQ(jet.throttle(), before) << "W no longer moves the throttle";
    hold(runway, KeyCode::I, 30);
    EXPECT_GT(jet.throttle(), before) << "I does";

    runway.input->pressKey(KeyCode::B);
    runway.frames(2);
    EXPECT_FALSE(jet.Brake);
    // B goes up before K goes down, so the brake seen next can come from K alone.
    runway.input->releaseKey(KeyCode::B);
    runway.input->pressKey(KeyCode::K);
    runway.frames(2);
    EXPECT_TRUE(jet.Brake);
    runway.input->releaseKey(KeyCode::K);
    runway.frames(2);
    // The brake works while its key is held and is not a toggle.
    EXPECT_FALSE(jet.Brake);

    runway.input->pressKey(KeyCode::LeftArrow);
    runway.frames(20);
    // The old key gets the same 20 frames as J below, so a zero here does not come from too short
    // a press.
    EXPECT_EQ(runway.input->getAxis("Horizontal"), 0);
    runway.input->releaseKey(KeyCode::LeftArrow);
    runway.input->pressKey(KeyCode::J);
    runway.frames(20);
    // J pushes the axis to the negative side, as the left arrow would by default; the margin to -1
    // allows for an axis that is still building up.
    EXPECT_LT(runway.input->getAxis("Horizontal"), -0.9f);
}

TEST(Remap, TheGuidedMissileRecentreAndPauseHaveKeysAndPadButtons) {
    HudLevel level("Scene1d", [](eng::World& w) { w.settings().setString("opt.key.guidedMissile", "U"); });
    level.frames(200); // past the guided missile's first cool-down
    auto* hud = level.world.findObjectOfType<game::LevelHudController>();
    game::WeaponLauncher* guided = hud->GuidedMissile.get();
    ASSERT_NE(guided, nullptr);
    const int ammo = guided->Ammo;
    level.tap(KeyCode::N);
    EXPECT_EQ(guided->Ammo, ammo) << "N is no longer the guided missile";
    level.tap(KeyCode::U);
    // Exactly one less, so a single tap fires a single missile.
    EXPECT_EQ(guided->Ammo, ammo - 1);
    // T takes the way the device is held now as neutral.
    level.input->setAcceleration({0.3f, 0.2f, -0.9f});
    // Lets the new reading reach the input before T takes it as the reference.
    level.frames(2);
    level.tap(KeyCode::T);
    // Compared exactly, so the reference is the reading itself, neither smoothed nor normalised.
    EXPECT_EQ(eng::TiltCalibrator::of(level.world)->reference(), eng::Vec3(0.3f, 0.2f, -0.9f));
    level.input->setGamepadButton(GamepadButton::Start, true);
    level.frames(1);
    level.input->setGamepadButton(GamepadButton::Start, false);
    level.frames(2);
    EXPECT_TRUE(hud->PauseMenu->activeSelf());
}

TEST(Remap, TheSteeringOptionsReachTheJet) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; what they
        // store must be written into them.
        void (*store)(eng::World&);
        // Down gives -1 by default. Inverting turns it into 1, and a sensitivity of 0.5 scales it
        // to -0.5.
        float pitch; // the jet's pitch input with the Down arrow held
    } cases[] = {
        {"defaults", [](eng::World&) {}, -1},
        {"inverted pitch", [](eng::World& w) { w.settings().setInt("opt.controls.invertPitch", 1); }, 1},
        {"half the stick sensitivity", [](eng::World& w) { w.settings().setFloat("opt.controls.stickSensitivity", 0.5f); }, -0.5f},
    };
    for (const auto& c : cases) {
        HudLevel runway("flighttest", c.store);
        runway.frames(5);
        runway.input->pressKey(KeyCode::DownArrow);
        // A full second's worth of frames at 60 a second, so the input has settled; the check
        // allows an error of just 0.001.
        runway.frames(60);
        EXPECT_NEAR(jetOf(runway).input.y, c.pitch, 1e-3f) << c.what;
        // The classic chases' rail jet steers by the same options.
        HudLevel chase("Scene1", c.store);
        chase.frames(5);
        chase.input->pressKey(KeyCode::DownArrow);
        chase.frames(60);
        auto* rail = chase.world.findObjectOfType<game::JetController1>();
        ASSERT_NE(rail, nullptr);
        EXPECT_NEAR(rail->input.y, c.pitch, 1e-3f) << c.what << " (rail)";
    }
}

// The menu with its Controls page open, reached by clicking through Settings as a player would, so
// the page stack is the real one. The two pointers belong to the menu's world and are good for as
// long as this struct lives.
struct RemapMenu {
    HudLevel menu{"menu2"};
    game::OptionPages* pages = nullptr;
    game::BindingRemapper* remapper = nullptr;

    RemapMenu() {
        menu.frames(2);
        menu.click(*menu.world.find("Settings"));
        menu.click(*menu.world.find("Controls"));
        pages = menu.world.findObjectOfType<game::OptionPages>();
        remapper = menu.world.findObjectOfType<game::BindingRemapper>();
    }
    // The button of that name on the open list, paging on with MORE until it shows.
    eng::GameObject& reach(const std::string& name) {
        // Tries at most four screens on. A list that does not show the button must have a MORE
        // button, since that one is dereferenced unchecked.
        for (int i = 0; i < 4 && !button(menu, name); ++i) menu.click(*button(menu, "More"));
        eng::GameObject* b = button(menu, name);
        EXPECT_NE(b, nullptr) << name;
        // ASSERT needs a function returning void, so a missing button is reported by EXPECT and
        // the canvas is returned to give the caller something valid to click.
        return b ? *b : *menu.world.find("Options Canvas");
    }
    eng::GameObject* keysPage() { return pages->pageView(game::options::Page::Keys)->panel.get(); }
    // Gives an empty string for a key that was not stored, which the tests use to show that a
    // binding is still the default.
    std::string stored(const char* key) { return menu.world.settings().getString(key); }
    // What the list shows for that action, on whichever screen its row is.
    std::string shown(game::controls::Action a, game::BindingRemapper::Device d = game::BindingRemapper::Device::Keyboard) {
        // An action can have a row for the keyboard and another for the pad, so both the action
        // and the device must match.
        for (const auto& r : remapper->rows)
            if (r.action == a && r.device == d) return r.value->text;
        return "(no row)";
    }
};

TEST(Remap, ThePromptTakesTheNextKeyAndAKeyInUseAsksFirst) {
    RemapMenu m;
    HudLevel& menu = m.menu;
    menu.click(*button(menu, "opt.controls.remapKeys"));
    // Asserted, because the clicks that follow make sense only with the key list on top.
    ASSERT_EQ(m.pages->top(), m.keysPage());
    EXPECT_EQ(m.shown(Action::Gun), "SPACE");

    menu.click(*button(menu, "opt.key.gun"));
    ASSERT_EQ(m.pages->top(), m.remapper->prompt.get());
    menu.tap(KeyCode::K);
    EXPECT_EQ(m.stored("opt.key.gun"), "K");
    EXPECT_EQ(m.shown(Action::Gun), "K");
    EXPECT_EQ(m.pages->top(), m.keysPage()) << "the prompt closed";

    // K is the gun's now: giving it to the missiles asks, and SWAP hands the gun M.
    menu.click(*button(menu, "opt.key.missile"));
    menu.tap(KeyCode::K);
    ASSERT_EQ(m.pages->top(), m.remapper->conflict.get());
    EXPECT_NE(m.remapper->conflictText->text.find("K IS ALREADY GUN"), std::string::npos) << m.remapper->conflictText->text;
    EXPECT_EQ(m.stored("opt.key.missile"), "") << "nothing changes before the answer";
    menu.click(*button(menu, "Swap"));
    // The missiles had no stored key, yet the gun receives M: the swap hands over the binding in
    // effect, default or not. Before it the gun has K and the missiles M; after it, the other way
    // round.
    EXPECT_EQ(m.stored("opt.key.missile"), "K");
    EXPECT_EQ(m.stored("opt.key.gun"), "M");
    EXPECT_EQ(m.shown(Action::Gun), "M");

    // Escape cancels the prompt, and only the prompt.
    menu.click(*button(menu, "opt.key.gun"));
    menu.tap(KeyCode::Escape);
    EXPECT_EQ(m.pages->top(), m.keysPage());
    // Still M, so the Escape that closed the prompt was not taken as the new key.
    EXPECT_EQ(m.stored("opt.key.gun"), "M");

    menu.click(m.reach("Reset Keys"));
    // Both actions are back at their defaults, though each had a stored key before the reset.
    EXPECT_EQ(m.shown(Action::Gun), "SPACE");
    EXPECT_EQ(m.shown(Action::Missile), "M");
}

TEST(Remap, PadButtonsRemapAndCancelKeepsBoth) {
    RemapMenu m;
    HudLevel& menu = m.menu;
    menu.click(*button(menu, "opt.controls.remapPad"));
    menu.click(*button(menu, "opt.pad.gun"));
    // Down for one frame and up for one, so each press is seen as new, even when the prompt has
    // just opened.
    auto press = [&](GamepadButton b) {
        menu.input->setGamepadButton(b, true);
        menu.frames(1);
        menu.input->setGamepadButton(b, false);
        menu.frames(1);
    };
    press(GamepadButton::X); // the guided missile's
    ASSERT_EQ(m.pages->top(), m.remapper->conflict.get());
    menu.click(*button(menu, "Keep"));
    // Keep writes nothing, so the list still shows the default A.
    EXPECT_EQ(m.stored("opt.pad.gun"), "");
    EXPECT_EQ(m.shown(Action::Gun, Pad), "A");
    menu.click(*button(menu, "opt.pad.gun"));
    press(GamepadButton::LeftStick);
    // LeftStick raises no question and is stored at once. The setting holds the button's plain
    // name, while the list shows a longer label.
    EXPECT_EQ(m.stored("opt.pad.gun"), "LeftStick");
    EXPECT_EQ(m.shown(Action::Gun, Pad), "LEFT STICK PRESS");
}

TEST(GamepadNotice, APadPluggedInOrOutIsNamedForAFewSeconds) {
    HudLevel menu("menu2");
    content::buildGamepadNotice(menu.world);
    menu.frames(2);
    eng::GameObject* notice = nullptr;
    // Announced straight to the input, so no real pad is needed.
    menu.input->announceGamepad(true, "Test Pad");
    menu.frames(2);
    notice = menu.world.find("Gamepad Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getComponentInChildren<eng::Text>()->text, "Controller connected: Test Pad");
    menu.frames(200);
    // Hidden and not destroyed: the pointer is still read here, and the same object must come back
    // for the next message.
    EXPECT_FALSE(notice->activeSelf());
    menu.input->announceGamepad(false, "");
    menu.frames(2);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(notice->getComponentInChildren<eng::Text>()->text, "Controller disconnected");
}

} // namespace
