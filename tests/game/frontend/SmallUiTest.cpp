/*
 * Checks the small front-end components one at a time. Each test puts a component on a fresh
 * object in the fixture's world, then lets game time pass or switches the object off and on, and
 * reads the result from the object, its image or its line. Time moves in steps of a sixtieth of a
 * second, so the timed checks leave room for a few frames.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/anim/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include <set>
#include "game/frontend/Disable.h"
#include "game/frontend/Enableactive.h"
#include "game/frontend/Linesmovement.h"
#include "game/frontend/activator.h"
#include "game/frontend/animationHelper.h"
#include "game/frontend/hfhhf.h"
#include "game/frontend/test.h"

namespace {

TEST(SmallUi, ActivatorShowsItsObjectAfterItsTime) {
    FrontEndFixture f;
    auto& later = f.world.createObject("later");
    later.setActive(false);
    auto& a = f.world.createObject("a").addComponent<game::activator>();
    a.ToActive = &later;
    a.tim = 1.5f;
    f.run(1.45);
    EXPECT_FALSE(later.activeSelf());
    f.run(0.1);
    EXPECT_TRUE(later.activeSelf());
}

TEST(SmallUi, AnimationHelperFlipsTheFillOriginEachTimeItIsEnabled) {
    FrontEndFixture f;
    auto& go = f.world.createObject("wipe");
    auto& image = go.addComponent<eng::Image>();
    go.addComponent<game::animationHelper>();
    // Adding the component to an active object counts as the first enabling, so the origin has
    // already gone from 0 to 1. Only 0 and 1 are swapped; the 3 set below is left as it is.
    EXPECT_EQ(image.fillOrigin, 1);
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(image.fillOrigin, 0) << "enabled twice: back to the first value";
    image.fillOrigin = 3;
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(image.fillOrigin, 3);
}

TEST(SmallUi, DisableRefillsItsImage) {
    FrontEndFixture f;
    auto& go = f.world.createObject("ring");
    auto& image = go.addComponent<eng::Image>();
    go.addComponent<game::Disable>();
    image.setFillAmount(0.2f);
    go.setActive(false);
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST(SmallUi, EnableactiveTakesItsBackgroundAlongAndSurvivesItsLoss) {
    FrontEndFixture f;
    auto& bg = f.world.createObject("bg");
    bg.setActive(false);
    auto& panel = f.world.createObject("panel");
    panel.setActive(false);
    // Added while the panel is off, so Bg is set before the component is first enabled.
    panel.addComponent<game::Enableactive>().Bg = &bg;
    panel.setActive(true);
    EXPECT_TRUE(bg.activeSelf());
    panel.setActive(false);
    EXPECT_FALSE(bg.activeSelf());
    panel.setActive(true);
    f.world.destroy(bg);
    f.frames();
    panel.setActive(false); // nothing to hide any more
    EXPECT_FALSE(panel.activeSelf());
}

TEST(SmallUi, LinesmovementPicksTenthsUpToNineAndEasesTowardThem) {
    FrontEndFixture f;
    auto& go = eng::createUiObject(f.world, "pulse");
    go.addComponent<eng::Image>();
    auto& lines = go.addComponent<game::Linesmovement>();
    std::set<float> seen;
    // The value is random, so it is sampled 300 times, enough for all ten tenths from 0 to 0.9 to
    // turn up.
    for (int s = 0; s < 300; ++s) {
        f.run(1.0);
        seen.insert(lines.r);
        EXPECT_LE(go.transform().localScale().x, 1.0f);
    }
    EXPECT_EQ(*seen.rbegin(), 0.9f);
    EXPECT_EQ(*seen.begin(), 0.0f);
    EXPECT_EQ(seen.size(), 10u);
}

TEST(SmallUi, TheWavingLineRidesASine) {
    FrontEndFixture f;
    auto& go = f.world.createObject("wave");
    go.addComponent<game::test>();
    f.run(0.5);
    auto* line = go.getComponent<eng::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 20);
    // Taken one step back from the time after the run. A sine changes by at most 1/60 in a frame,
    // so the 0.02 below covers one frame more or less.
    const float t = static_cast<float>(f.world.time().time - FrontEndFixture::Step);
    EXPECT_NEAR(line->getPosition(3).x, 1.5f, 1e-5f);
    EXPECT_NEAR(line->getPosition(3).y, std::sin(t + 3), 0.02f);
    EXPECT_EQ(line->startWidth, 0.2f);
}

TEST(SmallUi, TheForwardMoverGoesTenUnitsASecondAlongItsNose) {
    FrontEndFixture f;
    auto& go = f.world.createObject("mover");
    go.transform().setEulerAngles({0, 90, 0});
    go.addComponent<game::hfhhf>();
    f.run(2.0);
    // The quarter turn points the nose along x, and 10 units a second for 2 s make 20. The
    // tolerance is about three frames of travel.
    EXPECT_NEAR(go.transform().position().x, 20.0f, 0.5f);
}

} // namespace
