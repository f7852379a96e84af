/*
 * Feeds Input with made-up device events and reads back keys, buttons and axes frame by frame.
 * Events for keys, buttons, touches and sticks take effect at the next frame, so each test
 * injects, steps, then reads; a virtual axis alone is shown to read at once. The fixture's step of
 * 0.1 s turns a ramp of 3 per second into 0.3 a frame. Edge states are compared as a whole, so a
 * stray down or up fails along with a wrong held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
struct Edges {
    bool held, down, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};
// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of Edges;
// without it a failure would print raw bytes.
void PrintTo(const Edges& e, std::ostream* os) {
    *os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
} // namespace

TEST_F(InputTest, KeyGoesDownForOneFrameIsHeldThenGoesUpForOneFrame) {
    // Reads the input afresh at each call, so one lambda serves every frame.
    auto edges = [&] {
        return Edges{input.getKey(KeyCode::G), input.getKeyDown(KeyCode::G),
                     input.getKeyUp(KeyCode::G)};
    };
    input.pressKey(KeyCode::G);
    EXPECT_EQ(edges(), (Edges{false, false, false})) << "injection waits for the next frame";
    frame();
    EXPECT_EQ(edges(), (Edges{true, true, false}));
    frame();
    EXPECT_EQ(edges(), (Edges{true, false, false}));
    input.releaseKey(KeyCode::G);
    frame();
    EXPECT_EQ(edges(), (Edges{false, false, true}));
    frame();
    EXPECT_EQ(edges(), (Edges{false, false, false}));
    // A tap inside one frame is still seen.
    input.pressKey(KeyCode::G);
    // For a key both edges land in the same frame and held is already false, unlike the mouse
    // button in the next test.
    input.releaseKey(KeyCode::G);
    frame();
    EXPECT_EQ(edges(), (Edges{false, true, true}));
}

// A release that arrives in the same frame as its press is put off to the next frame, so code that
// polls only the held state can't miss the click.
TEST_F(InputTest, MouseClickInsideOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    auto edges = [&] {
        return Edges{input.getMouseButton(0), input.getMouseButtonDown(0),
                     input.getMouseButtonUp(0)};
    };
    auto tap = [&] {
        input.setMouseButton(0, true);
        input.setMouseButton(0, false);
    };
    tap();
    frame();
    EXPECT_EQ(edges(), (Edges{true, true, false})) << "a touchpad tap is a press this frame";
    tap(); // the next tap comes one frame later
    frame();
    // The put-off release of the first tap meets the press of the second, so all three read true.
    // The second tap's own release then follows one frame later.
    EXPECT_EQ(edges(), (Edges{true, true, true})) << "released, then pressed again";
    frame();
    EXPECT_EQ(edges(), (Edges{false, false, true}));
    frame();
    EXPECT_EQ(edges(), (Edges{false, false, false}));
    // A long press is unchanged: down, held, up.
    input.setMouseButton(0, true);
    frame();
    // The press has already had a frame of its own, so this release is not put off.
    input.setMouseButton(0, false);
    frame();
    EXPECT_EQ(edges(), (Edges{false, false, true}));
}

TEST(KeyNames, PlainAndPrefixedNamesNameTheSameKey) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // Names are case-sensitive, and the bare prefix counts as no name, just like an empty string.
    const Case cases[] = {
        {"A", KeyCode::A},         {"KeyCode_A", KeyCode::A},   {"KeyCode_Escape", KeyCode::Escape},
        {"Space", KeyCode::Space}, {"Alpha7", KeyCode::Alpha7}, {"F11", KeyCode::F11},
        {"a", std::nullopt},       {"KeyCode_", std::nullopt},  {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(keyCodeFromName(c.name), c.key) << c.name;
    // The round trip needs a name of its own for every code from 1 up: if two keys shared one, the
    // look-up could return only one of them and the other would fail.
    for (int i = 1; i < keyCodeCount; ++i) {
        const auto k = static_cast<KeyCode>(i);
        EXPECT_EQ(keyCodeFromName(keyName(k)), k) << keyName(k);
    }
}

TEST_F(InputTest, KeyAxisRampsWithSensitivityFallsWithGravityAndSnapsOnReversal) {
    input.pressKey(KeyCode::D);
    std::vector<float> smooth, raw;
    for (int i = 0; i < 4; ++i) {
        frame();
        smooth.push_back(input.getAxis("Horizontal"));
        raw.push_back(input.getAxisRaw("Horizontal"));
    }
    // Each frame adds 3 × 0.1 = 0.3; the fourth would reach 1.2 and is capped at 1.
    EXPECT_THAT(smooth, testing::Pointwise(testing::FloatNear(1e-5f),
                                           std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
    // The raw reading skips the ramp and is full from the first frame.
    EXPECT_THAT(raw, testing::Each(1.0f));

    input.releaseKey(KeyCode::D);
    frame();
    // Gravity works at the same rate: 1.0 − 0.3 = 0.7, while raw drops to 0 at once.
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);

    // Reversal: jumps through zero instead of gliding back over it.
    input.pressKey(KeyCode::LeftArrow);
    frame();
    // From 0.7 the value is first set to 0, then moves one step to −0.3. A glide would still read
    // 0.4, pushing the player the wrong way.
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_EQ(input.getAxisRaw("Horizontal"), -1.0f);

    // Both directions held cancel out.
    input.pressKey(KeyCode::RightArrow);
    frame();
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, VerticalFollowsUpDownKeysAndTheBindingTableCanBeChanged) {
    input.pressKey(KeyCode::W);
    frame();
    EXPECT_EQ(input.getAxisRaw("Vertical"), 1.0f);
    input.releaseKey(KeyCode::W);
    // Release and press fall in the same frame, and both must count: a W still held would cancel
    // the arrow to 0.
    input.pressKey(KeyCode::DownArrow);
    frame();
    EXPECT_EQ(input.getAxisRaw("Vertical"), -1.0f);

    // W and S taken over by another control: the axis keeps only the arrows.
    AxisBinding arrowsOnly = *input.axisBinding("Vertical");
    // This edits a copy, so the live axis keeps its old keys until bindAxis puts the new binding
    // in place.
    arrowsOnly.negative = {KeyCode::DownArrow};
    arrowsOnly.positive = {KeyCode::UpArrow};
    input.bindAxis(arrowsOnly);
    input.releaseKey(KeyCode::DownArrow);
    // Only W is held now; under the old binding this would read 1.
    input.pressKey(KeyCode::W);
    frame();
    EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, VirtualAxisIsHeldUntilChangedAndTheStrongestSourceWins) {
    input.setVirtualAxis("Horizontal", 0.4f);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.4f) << "the widget's value reads at once";
    frame();
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.4f);

    input.pressKey(KeyCode::D);
    frame(); // keys at 0.3: the joystick is stronger
    // The sources don't add up: the one furthest from zero wins, 0.4 over 0.3. Raw counts the held
    // key as a full 1.0 and so already prefers it.
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.4f);
    EXPECT_FLOAT_EQ(input.getAxisRaw("Horizontal"), 1.0f);
    frame(); // keys at 0.6
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.6f, 1e-5f);

    input.setVirtualAxis("Horizontal", -3.0f); // clamped
    // Strength is measured without the sign: −1 beats the keys' 0.6 although it is the smaller
    // number.
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    input.setVirtualAxis("Horizontal", 0);
    // Zero hands the axis back to the keys, still at 0.6 because no frame has passed since.
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.6f, 1e-5f);
}

TEST_F(InputTest, StickDrivesAxesPastItsDeadZone) {
    // The 0.1 falls inside the dead zone and reads exactly 0. The expected 0.5 fits a dead zone of
    // 0.19 with the rest stretched to the full range: (0.595 − 0.19) / 0.81 = 0.5. The sign is
    // kept.
    input.setStick(GamepadStick::Left, {0.1f, -0.595f});
    frame();
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    EXPECT_NEAR(input.getAxis("Vertical"), -0.5f, 1e-5f);
    EXPECT_NEAR(input.getAxisRaw("Vertical"), -0.5f, 1e-5f);
}

TEST_F(InputTest, Fire1IsHeldByEachOfItsControls) {
    // Hides how each device is pressed and released, so one loop can put them all through the same
    // cycle.
    struct Source {
        const char* name;
        std::function<void(bool)> set;
    };
    const std::vector<Source> sources = {
        {"left mouse", [&](bool d) { input.setMouseButton(0, d); }},
        {"touch",
         [&](bool d) {
             // Begin and end must name the same finger, here 3, or the touch would stay down.
             d ? input.beginTouch(3, {10, 10}) : input.endTouch(3);
         }},
        {"pad A", [&](bool d) { input.setGamepadButton(GamepadButton::A, d); }},
        {"right trigger", [&](bool d) { input.setTrigger(GamepadTrigger::Right, d ? 0.7f : 0); }},
        {"injected", [&](bool d) { input.setButton("Fire1", d); }},
    };
    auto edges = [&] {
        return Edges{input.getButton("Fire1"), input.getButtonDown("Fire1"),
                     input.getButtonUp("Fire1")};
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.name);
        s.set(true);
        frame();
        EXPECT_EQ(edges(), (Edges{true, true, false}));
        frame();
        EXPECT_EQ(edges(), (Edges{true, false, false}));
        s.set(false);
        frame();
        EXPECT_EQ(edges(), (Edges{false, false, true}));
        // The idle frame at the end leaves nothing held, so the next source gets a clean down
        // edge.
        frame();
        EXPECT_EQ(edges(), (Edges{false, false, false}));
    }
    // The right mouse button is not a fire control.
    input.setMouseButton(1, true);
    frame();
    // All earlier sources have been released, so a true here could only come from the right
    // button.
    EXPECT_FALSE(input.getButton("Fire1"));
}

TEST_F(InputTest, UnknownNamesReadAsIdleAndWarnOnce) {
    LogCapture log;
    EXPECT_FALSE(input.getButton("Jump"));
    EXPECT_FALSE(input.getButtonDown("Jump"));
    EXPECT_EQ(input.getAxis("Throttle"), 0.0f);
    // Two reads of "Jump" through different calls give one warning, so polling a wrong name every
    // frame doesn't flood the log.
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{"Input: no button named \"Jump\"",
                                        "Input: no axis named \"Throttle\""}));
}

TEST_F(InputTest, MouseButtonsPositionAndScrollAreFrameState) {
    // Settles the pointer at the centre first, so the later delta has a known start.
    frame();
    EXPECT_EQ(input.mousePosition(), Vec2(width / 2, height / 2)) << "rests at the centre";
    input.setMousePosition({10, 20});
    input.setMouseButton(1, true);
    input.addScroll({0, 1});
    input.addScroll({0, 2});
    frame();
    EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
    // From the centre (400, 300) to (10, 20) is a move of (−390, −280).
    EXPECT_EQ(input.mouseDelta(), Vec2(10 - width / 2, 20 - height / 2));
    EXPECT_TRUE(input.getMouseButtonDown(1));
    EXPECT_FALSE(input.getMouseButton(0));
    // Scroll adds up within a frame, 1 + 2 = 3, and starts again from zero in the next.
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 3));
    frame();
    EXPECT_TRUE(input.getMouseButton(1));
    EXPECT_FALSE(input.getMouseButtonDown(1));
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(input.mouseDelta(), Vec2(0, 0));
}
