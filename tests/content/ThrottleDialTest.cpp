// The runway test's throttle dial, as a player works it with a finger and with the keys.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HudLevel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/JetController.h"
#include "game/flight/RadialSlider.h"

namespace {

using game::RadialSlider;

struct DialLevel : HudLevel {
    RadialSlider* dial = nullptr;
    eng::Slider* throttle = nullptr;

    DialLevel() : HudLevel("Scene0d a") {
        frames(5);
        dial = world.findObjectOfType<RadialSlider>();
        auto* jet = world.findWithTag("Player")->getComponent<game::JetController>();
        throttle = jet->Throtle.get();
    }
    std::string reading() const { return dial->getComponentInChildren<eng::Text>()->text; }
    // A finger put down at `offset` screen pixels from the dial's centre and held a while.
    void hold(eng::Vec2 offset) {
        ui->setPointer(5, centreOf(dial->gameObject()) + offset, true);
        frames(10);
    }
    void lift() {
        ui->setPointer(5, centreOf(dial->gameObject()), false);
        frames(1);
        ui->removePointer(5);
        frames(2);
    }
};

TEST(ThrottleDial, TheRunwayTestShowsTheDialInPlaceOfTheLever) {
    DialLevel level;
    ASSERT_NE(level.dial, nullptr);
    ASSERT_NE(level.throttle, nullptr);
    EXPECT_TRUE(level.dial->gameObject().activeInHierarchy());
    EXPECT_FALSE(level.throttle->gameObject().activeInHierarchy());
    EXPECT_EQ(level.reading(), "0");
    // The engine switch above it shuts the engine down with the dial, and starts it again.
    eng::GameObject* engine = level.world.find("Engine");
    ASSERT_NE(engine, nullptr);
    auto* jet = level.world.findWithTag("Player")->getComponent<game::JetController>();
    level.click(*engine);
    EXPECT_FALSE(level.dial->gameObject().activeInHierarchy());
    EXPECT_FALSE(jet->enabled());
    EXPECT_FALSE(level.throttle->gameObject().activeInHierarchy()) << "the lever stays away";
    level.click(*engine);
    EXPECT_TRUE(level.dial->gameObject().activeInHierarchy());
    EXPECT_TRUE(jet->enabled());
    // The other levels keep the lever.
    HudLevel other("Scene1d");
    other.frames(2);
    EXPECT_EQ(other.world.findObjectOfType<RadialSlider>(), nullptr);
}

// A finger turns the dial and the throttle with it; down at 6 o'clock is full, back at
// 9 o'clock is idle; a lifted finger leaves the throttle where it was.
TEST(ThrottleDial, AFingerOnTheDialSetsTheThrottle) {
    DialLevel level;
    level.hold({0, -80}); // 6 o'clock: past the arc's end
    EXPECT_FLOAT_EQ(level.throttle->normalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(RadialSlider::RadialSliderValue, 1.0f);
    EXPECT_EQ(level.reading(), "59");
    level.lift();
    level.frames(30);
    EXPECT_FLOAT_EQ(level.throttle->normalizedValue(), 1.0f);
    level.hold({-80, -2}); // 9 o'clock, just below the middle
    EXPECT_LT(level.throttle->normalizedValue(), 0.03f) << "a hair below 9 o'clock";
    level.lift();
    // Halfway round the arc.
    const float a = RadialSlider::FullArc * 0.5f * 2 * 3.14159265f;
    level.hold({-80 * std::cos(a), -80 * std::sin(a)});
    EXPECT_NEAR(level.throttle->normalizedValue(), 0.5f, 0.02f);
}

// The keys move the throttle and the dial turns to match; the jet rolls.
TEST(ThrottleDial, TheKeysMoveTheThrottleAndTheDialFollows) {
    DialLevel level;
    eng::GameObject* jet = level.world.findWithTag("Player");
    const float startZ = jet->transform().position().z;
    level.input->pressKey(eng::KeyCode::W);
    level.frames(240);
    level.input->releaseKey(eng::KeyCode::W);
    level.frames(2);
    EXPECT_FLOAT_EQ(level.throttle->normalizedValue(), 1.0f);
    EXPECT_NEAR(level.dial->angle, RadialSlider::FullArc, 1e-4f);
    EXPECT_EQ(level.reading(), "59");
    EXPECT_GT(jet->transform().position().z, startZ + 20) << "the jet rolls down the runway";
}

} // namespace
