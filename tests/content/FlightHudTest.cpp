#include "content/hud/FlightHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "HudLevel.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/flight/Booster1.h"
#include "game/flight/JetController.h"
#include "game/flight/RadialSlider.h"
#include "game/flight/SteeringModeSwitch.h"
#include "game/mission/gui1.h"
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

// The landing hint stays up until the player first works the gear. The gear key is the GEAR
// button on a keyboard: going round the button, it left the hint over the view for good.
TEST(FlightHud, TheGearKeyTakesTheLandingHintAwayAsTheGearButtonDoes) {
    HudLevel level("flighttest");
    level.frames(5);
    eng::GameObject* hint = level.world.find("Landing Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy()) << "a fresh install shows the hint";
    level.tap(KeyCode::L);
    EXPECT_FALSE(hint->activeSelf());
}

// A lost level's panel works from the keyboard and the pad as the pause panel does: the first
// key shows the focus on its first button, the next moves it along the row.
TEST(FlightHud, TheFailedPanelsButtonsTakeTheKeyboardFocus) {
    HudLevel level("Scene1d");
    level.frames(30);
    content::startAutopilot(level.world, "dive"); // straight into the ground
    auto* hud = level.world.findObjectOfType<game::gui1>();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 120 && !hud->MF->activeSelf(); ++i) level.frames(30);
    ASSERT_TRUE(hud->MF->activeSelf());
    auto focused = [&]() -> std::string {
        for (eng::UiNavigator* nav : level.world.findObjectsOfType<eng::UiNavigator>())
            if (nav->showing() && nav->focused()) return nav->focused()->gameObject().name();
        return "";
    };
    level.tap(KeyCode::RightArrow);
    EXPECT_EQ(focused(), "Replay");
    level.tap(KeyCode::RightArrow);
    EXPECT_EQ(focused(), "Menu");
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

// Where the HUD's words and controls land on the screen, as drawn.
struct ScreenBox {
    std::string name;
    eng::Vec4 box; // x0, y0, x1, y1 in screen pixels
    const eng::GameObject* object;
};

bool overlap(const eng::Vec4& a, const eng::Vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// The extent of what a text draws: the union of its glyphs.
std::optional<eng::Vec4> inkOf(const eng::Text& text) {
    const auto* rt = text.getComponent<eng::RectTransform>();
    eng::DrawList list;
    eng::UiPainter painter(list, rt->localToScreen());
    text.populate(painter, rt->rect());
    if (list.vertices().empty()) return std::nullopt;
    eng::Vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::UiVertex& v : list.vertices())
        box = {std::min(box.x, v.position.x), std::min(box.y, v.position.y),
               std::max(box.z, v.position.x), std::max(box.w, v.position.y)};
    return box;
}

bool isAncestor(const eng::GameObject& maybeParent, const eng::GameObject& child) {
    for (const eng::Transform* t = &child.transform(); t; t = t->parent())
        if (&t->gameObject() == &maybeParent) return true;
    return false;
}

std::string describe(const ScreenBox& b) {
    return b.name + " (" + std::to_string(int(b.box.x)) + "," + std::to_string(int(b.box.y)) +
           ".." + std::to_string(int(b.box.z)) + "," + std::to_string(int(b.box.w)) + ")";
}

// What must stay clear of everything it does not belong to: the drawn words and the buttons'
// icons; and the controls, by their rectangles.
struct HudLayout {
    std::vector<ScreenBox> marks, controls;
};

HudLayout layoutOf(const eng::World& world) {
    HudLayout out;
    for (eng::Text* t : world.findObjectsOfType<eng::Text>())
        if (t->isActiveAndEnabled())
            if (auto ink = inkOf(*t)) out.marks.push_back({t->gameObject().name(), *ink, &t->gameObject()});
    auto boxOf = [](const eng::GameObject& go) {
        eng::Vec2 k[4];
        go.getComponent<eng::RectTransform>()->screenCorners(k);
        return eng::Vec4{k[0].x, k[0].y, k[2].x, k[2].y};
    };
    for (eng::Image* i : world.findObjectsOfType<eng::Image>())
        if (i->isActiveAndEnabled() && i->gameObject().name() == "Icon")
            out.marks.push_back({"Icon of " + i->transform().parent()->gameObject().name(),
                                 boxOf(i->gameObject()), &i->gameObject()});
    auto addControl = [&](eng::Component* control) {
        const eng::GameObject& go = control->gameObject();
        if (go.activeInHierarchy()) out.controls.push_back({go.name(), boxOf(go), &go});
    };
    for (auto* b : world.findObjectsOfType<eng::Button>()) addControl(b);
    for (auto* s : world.findObjectsOfType<eng::Slider>()) addControl(s);
    for (auto* j : world.findObjectsOfType<eng::Joystick>()) addControl(j);
    for (auto* d : world.findObjectsOfType<game::RadialSlider>()) addControl(d);
    return out;
}

// No word or icon of the HUD is drawn over another, nor over a control it does not belong to,
// on the reference screen, the smallest landscape phone, a wide one and a 4:3 tablet.
TEST(FlightHud, NoTextOrIconOverlapsAnotherOrAControl) {
    struct Case {
        const char* scene;
        int frames;
        int width, height;
    } cases[] = {{"flighttest", 60, 1280, 720},  {"combattest", 300, 1280, 720},
                 {"Scene1d", 300, 1280, 720},    {"Scene1d", 300, 640, 360},
                 {"Scene1d", 300, 2400, 1080},   {"Scene0d a", 60, 1280, 720},
                 {"Scene0d a", 60, 640, 360},    {"Scene0d a", 60, 2400, 1080},
                 // A 4:3 tablet.
                 {"Scene1d", 300, 1024, 768},
                 // The older rail HUD is built from the same pieces.
                 {"Scene2", 120, 640, 360},      {"Scene2", 120, 2400, 1080},
                 {"Scene5", 120, 1280, 720},     {"Scene2", 120, 1024, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        HudLevel level(c.scene, [](eng::World&) {}, c.width, c.height);
        level.frames(c.frames);
        const HudLayout layout = layoutOf(level.world);
        const std::vector<ScreenBox>& marks = layout.marks;
        ASSERT_GE(marks.size(), 6u);

        for (std::size_t i = 0; i < marks.size(); ++i) {
            for (std::size_t j = i + 1; j < marks.size(); ++j) {
                // A button's icon and its own label sit side by side, never over each other.
                EXPECT_FALSE(overlap(marks[i].box, marks[j].box))
                    << describe(marks[i]) << " over " << describe(marks[j]);
            }
            // The control a mark belongs to, if any: controls stacked on that one (a filler
            // over a button) carry the same mark.
            const ScreenBox* owner = nullptr;
            for (const ScreenBox& control : layout.controls)
                if (isAncestor(*control.object, *marks[i].object)) owner = &control;
            for (const ScreenBox& control : layout.controls) {
                if (isAncestor(*control.object, *marks[i].object)) continue;
                if (owner && overlap(owner->box, control.box)) continue;
                EXPECT_FALSE(overlap(marks[i].box, control.box))
                    << describe(marks[i]) << " over " << describe(control);
            }
        }
    }
}

// The panels and offers that hold the game are drawn over the rest of the HUD and take its
// presses first: the sight, the hit picture, the radio's line and the buttons of both HUDs come
// before them; only the panels' keyboard focus frames sit among them.
TEST(FlightHud, ThePanelsAndOffersThatHoldTheGameComeAfterTheRestOfTheHud) {
    const std::set<std::string> holding = {"MC",           "MF",           "Pause Menu",
                                           "Missile Bundle", "Boost Bundle", "Guided Missile Bundle"};
    for (const char* scene : {"Scene1d", "Scene2"}) {
        SCOPED_TRACE(scene);
        HudLevel level(scene);
        level.frames(120);
        const eng::GameObject* hud = level.world.find("HUD");
        ASSERT_NE(hud, nullptr);
        std::size_t held = 0;
        for (const eng::Transform* child : hud->transform().children()) {
            const std::string& name = child->gameObject().name();
            if (holding.contains(name)) {
                ++held;
            } else if (name != "Focus") {
                EXPECT_EQ(held, 0u) << name << " comes after a panel or an offer";
            }
        }
        EXPECT_EQ(held, holding.size());
    }
}

// Every button of both jet HUDs that the player works in flight shows its picture, inside the
// button and big enough to make out on the smallest phone; the ones whose picture says it all
// carry no words.
TEST(FlightHud, TheButtonsShowTheirIconsReadablyOnTheSmallestPhone) {
    struct Case {
        const char* scene;
        std::vector<std::string> iconOnly, iconAndLabel;
    } cases[] = {
        {"Scene1d",
         {"Pause", "Missile Fire", "Gun Fire", "Boost"},
         {"View", "JoyStick Control Button", "Guided Fire"}},
        {"Scene0d a", {"Pause"}, {"Brake"}},
        {"Scene2", {"Pause", "Boost", "Gun Select", "Missile Select"}, {"View", "Guided Fire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        HudLevel level(c.scene, [](eng::World&) {}, 640, 360);
        level.frames(2);
        auto check = [&](const std::string& name, bool labelled) {
            SCOPED_TRACE(name);
            eng::GameObject* button = nullptr;
            for (eng::Button* b : level.world.findObjectsOfType<eng::Button>())
                if (b->gameObject().name() == name) button = &b->gameObject();
            ASSERT_NE(button, nullptr);
            eng::Transform* icon = button->transform().find("Icon");
            ASSERT_NE(icon, nullptr);
            auto* image = icon->gameObject().getComponent<eng::Image>();
            EXPECT_TRUE(image->sprite);
            eng::Vec2 b[4], i[4];
            button->getComponent<eng::RectTransform>()->screenCorners(b);
            icon->gameObject().getComponent<eng::RectTransform>()->screenCorners(i);
            EXPECT_GE(i[0].x, b[0].x - 0.5f);
            EXPECT_GE(i[0].y, b[0].y - 0.5f);
            EXPECT_LE(i[2].x, b[2].x + 0.5f);
            EXPECT_LE(i[2].y, b[2].y + 0.5f);
            EXPECT_GE(std::min(i[2].x - i[0].x, i[2].y - i[0].y), 14.0f) << "pixels on a 640x360 screen";
            eng::Transform* label = button->transform().find("Label");
            const bool words = label && label->gameObject().activeSelf() &&
                               !label->gameObject().getComponent<eng::Text>()->text.empty();
            EXPECT_EQ(words, labelled);
        };
        for (const std::string& name : c.iconOnly) check(name, false);
        for (const std::string& name : c.iconAndLabel) check(name, true);
    }
}

// The speed read-out keeps one gap between number and unit at one digit and at four.
TEST(FlightHud, TheSpeedReadOutKeepsTheSameGapAtAnyNumberOfDigits) {
    for (const char* scene : {"combattest", "Scene2"}) {
        SCOPED_TRACE(scene);
        HudLevel level(scene);
        level.frames(2);
        eng::GameObject* speedObject = level.world.find("Speed");
        ASSERT_NE(speedObject, nullptr);
        eng::Text* speed = speedObject->getComponent<eng::Text>();
        ASSERT_NE(speed, nullptr);
        EXPECT_NE(speed->text.find("\tKN"), std::string::npos) << speed->text;
        auto gap = [&](const char* text) {
            speed->text = text;
            const auto* rt = speed->getComponent<eng::RectTransform>();
            eng::DrawList list;
            eng::UiPainter painter(list, rt->localToScreen());
            speed->populate(painter, rt->rect());
            // Glyph quads in order: digits, then K and N (four vertices each).
            const auto& v = list.vertices();
            const std::size_t digits = std::string(text).find('\t');
            const float lastDigitRight =
                std::max(v[4 * (digits - 1) + 1].position.x, v[4 * (digits - 1) + 2].position.x);
            const float kLeft = std::min(v[4 * digits].position.x, v[4 * digits + 3].position.x);
            return kLeft - lastDigitRight;
        };
        const float one = gap("0\tKN"), four = gap("1301\tKN");
        EXPECT_GT(one, 2.0f);
        EXPECT_NEAR(one, four, 3.0f);
    }
}

} // namespace
