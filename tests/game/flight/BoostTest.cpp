#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "JetFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/Booster.h"
#include "game/flight/Booster1.h"
#include "game/state/MissionHud.h"

using namespace eng;
using game::MissionState;

namespace {

constexpr float Charge = 1.0f; // seconds of boost per charge in these scenes
constexpr Vec2 ButtonAt{1700, 200};

// The HUD of a level around a flying jet: the boost button, gauge, offer and top bar, and
// a boost controller of type B. "boosts" is stored before the level starts, unless absent.
template <class B> struct BoostFixture : JetFixture {
    UiSystem& ui = world.addSubsystem(std::make_unique<UiSystem>());
    B* booster = nullptr;
    Image* gauge = nullptr;
    GameObject *offer = nullptr, *topBar = nullptr;
    AudioSource* sound = nullptr;

    explicit BoostFixture(std::optional<int> boosts) : JetFixture(true, 300) {
        if (boosts) world.settings().setInt("boosts", *boosts);
        input.setMousePosition({0, 0});
        BuildScope build(world);
        Canvas& canvas = createCanvas(world);
        canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
        GameObject& button = createUiObject(world, "boost button", &canvas.transform());
        button.getComponent<RectTransform>()->anchorMin = {0, 0};
        button.getComponent<RectTransform>()->anchorMax = {0, 0};
        button.transform().setLocalPosition({ButtonAt.x, ButtonAt.y, 0});
        button.addComponent<Image>();
        auto& pressable = button.addComponent<Button>();
        gauge = &createUiObject(world, "gauge", &canvas.transform()).template addComponent<Image>();
        gauge->raycastTarget = false;
        offer = &createUiObject(world, "offer", &canvas.transform());
        offer->setActive(false);
        topBar = &createUiObject(world, "top bar", &canvas.transform());

        GameObject& hud = world.createObject("HUD");
        sound = &hud.addComponent<AudioSource>();
        sound->setEnabled(false);
        booster = &hud.addComponent<B>();
        booster->BoostTime = Charge;
        booster->BoosterImage = gauge;
        booster->BoosterBundle = offer;
        booster->topBar = topBar;
        booster->BoosterSound = sound;
        pressable.onDown.addListener([b = booster] { b->BoostStart(); });
        pressable.onUp.addListener([b = booster] { b->BoostStop(); });
    }

    int stored() { return world.settings().getInt("boosts"); }
    void press() {
        ui.setPointer(1, ButtonAt, true);
        world.frame(1.0 / 60);
    }
    void release() {
        ui.setPointer(1, ButtonAt, false);
        world.frame(1.0 / 60);
    }
    void hold(double seconds) {
        press();
        run(seconds);
        release();
    }
};

using Fixture1 = BoostFixture<game::Booster1>;

} // namespace

TEST(Booster1, StartsWithFourChargesOnTheFirstLevelAndShowsTheGauge) {
    struct Case {
        std::optional<int> stored;
        int charges;
        float fill;
    };
    for (const Case& c : {Case{std::nullopt, 4, 1}, Case{2, 2, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.charges);
        Fixture1 f(c.stored);
        f.run(0.1);
        EXPECT_EQ(f.stored(), c.charges);
        EXPECT_EQ(f.booster->BoosterCount, c.charges);
        EXPECT_FLOAT_EQ(f.gauge->fillAmount(), c.fill);
    }
}

TEST(Booster1, HoldingRunsIntoTheNextChargeWithoutAGapUntilTheLastIsSpent) {
    Fixture1 f(2);
    auto& nitroTut = f.world.createObject("nitro hint").addComponent<Animator>();
    f.booster->btnNitroTut = &nitroTut;
    f.throttle->setValue(1);
    f.jet->sp = 1000;
    f.run(0.1);
    LogCapture log;

    f.press();
    EXPECT_FALSE(nitroTut.enabled());
    EXPECT_TRUE(f.sound->enabled());
    float lowest = 1e9f, highest = 0;
    for (int frame = 0; frame < 110; ++frame) { // 1.8 s: across the end of the first charge
        f.world.frame(1.0 / 60);
        if (frame > 10) lowest = std::min(lowest, f.jet->sp);
        highest = std::max(highest, f.jet->sp);
        ASSERT_TRUE(f.booster->boost) << frame;
        ASSERT_GT(f.gauge->fillAmount(), 0) << frame;
    }
    EXPECT_EQ(f.stored(), 1);
    EXPECT_TRUE(log.contains("boosts_cycle1"));
    EXPECT_GT(lowest, 1.29f * f.jet->speedmax); // held at the top all the way through
    EXPECT_LT(highest, 1.43f * f.jet->speedmax);

    f.run(0.5); // the last charge runs out
    EXPECT_EQ(f.stored(), 0);
    EXPECT_TRUE(log.contains("boosts_cycle0"));
    EXPECT_FALSE(f.booster->boost);
    EXPECT_EQ(f.gauge->fillAmount(), 0.0f);
    const float top = f.jet->sp;
    f.run(1);
    EXPECT_LT(f.jet->sp, top); // no more boosting: the jet eases back toward its throttle
    f.release();
    EXPECT_FALSE(f.sound->enabled());
}

TEST(Booster1, TapsSpendOneChargePiecewise) {
    Fixture1 f(3);
    f.run(0.1);
    for (int tap = 0; tap < 3; ++tap) {
        f.hold(0.25);
        f.run(0.3); // the charge stands still between taps
    }
    EXPECT_EQ(f.stored(), 3);
    EXPECT_NEAR(f.gauge->fillAmount(), 0.2f, 0.05f);
    f.hold(0.3); // this one runs past the end of the charge
    EXPECT_EQ(f.stored(), 2);
    EXPECT_NEAR(f.gauge->fillAmount(), 0.92f, 0.07f); // a fresh charge, a little used
}

// A charge left with a tenth of a second or less counts as used up: the frame after the
// release pays for it and loads the next one.
TEST(Booster1, ReleasedWithATenthOfASecondLeftTheChargeIsPaidFor) {
    struct Case {
        double held;
        int stored;
        float gauge;
    };
    for (const Case& c : {Case{0.8, 4, 0.2f}, Case{0.95, 3, 1}}) {
        SCOPED_TRACE(c.held);
        Fixture1 f(4);
        f.run(0.1);
        f.hold(c.held);
        f.run(0.1);
        EXPECT_EQ(f.stored(), c.stored);
        EXPECT_NEAR(f.gauge->fillAmount(), c.gauge, 0.05f);
    }
}

TEST(Booster1, BoostMultipliesSpeedOnlyBelowThirtyPercentOverTop) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{1000, 1100}, Case{1250, 1375}, Case{1350, 1350}}) {
        SCOPED_TRACE(c.before);
        Fixture1 f(4);
        f.throttle->setValue(1);
        f.run(0.1);
        f.booster->BoostStart();
        f.jet->sp = c.before;
        f.world.frame(1.0 / 60);
        EXPECT_NEAR(f.jet->sp, c.after, 0.5f); // the jet's own easing moves it a hair
    }
}

TEST(Booster1, WithoutChargesAPressOpensTheOfferUnlessTheMissionIsOver) {
    struct Case {
        const char* state;
        bool complete, failed, offered;
    };
    for (const Case& c : {Case{"running", false, false, true}, Case{"complete", true, false, false},
                          Case{"failed", false, true, false}}) {
        SCOPED_TRACE(c.state);
        Fixture1 f(0);
        f.run(0.1);
        MissionState::MComp = c.complete;
        MissionState::MFail = c.failed;
        f.press();
        const Vec3 before = f.position();
        f.run(0.2);
        EXPECT_EQ(f.offer->activeSelf(), c.offered);
        EXPECT_EQ(f.topBar->activeSelf(), !c.offered);
        EXPECT_EQ(f.world.time().timeScale, c.offered ? 0.0f : 1.0f);
        EXPECT_EQ(f.position() == before, c.offered); // frozen: the jet stands still
        EXPECT_EQ(f.stored(), 0);
    }
}

TEST(Booster1, ClosingTheOfferWithNoChargesResumesAndLeavesTheGaugeEmpty) {
    Fixture1 f(0);
    f.run(0.1);
    LogCapture log;
    f.hold(0.1);
    f.booster->HideBoosterBundle();
    f.run(0.2);
    EXPECT_TRUE(log.contains("boosts_hide0"));
    EXPECT_EQ(f.world.time().timeScale, 1.0f);
    EXPECT_FALSE(f.offer->activeSelf());
    EXPECT_TRUE(f.topBar->activeSelf());
    EXPECT_EQ(f.gauge->fillAmount(), 0.0f);
}

// Charges that arrive while the offer is open are loaded as it closes; the first press boosts
// from a full charge instead of paying for the one that ran out before.
template <class B> void chargesGainedInTheOfferAreLoadedOnClose(float chargeLength) {
    BoostFixture<B> f(1);
    f.run(0.1);
    f.hold(1.2); // spends the only charge
    ASSERT_EQ(f.stored(), 0);
    f.hold(0.1); // no charge left: the offer opens
    ASSERT_TRUE(f.offer->activeSelf());
    f.world.settings().setInt("boosts", 3); // what the offer gave
    f.booster->HideBoosterBundle();
    f.run(1);
    EXPECT_EQ(f.stored(), 3); // nothing spent while idle
    EXPECT_FLOAT_EQ(f.gauge->fillAmount(), 1);
    EXPECT_FLOAT_EQ(f.booster->tt, chargeLength);
    f.hold(0.5);
    EXPECT_EQ(f.stored(), 3);
    EXPECT_NEAR(f.gauge->fillAmount(), 1 - 0.5f / chargeLength, 0.05f);
}

TEST(Booster1, AfterTheOfferTheFirstPressPaysOneChargeThenBoostsFiveSeconds) {
    BoostFixture<game::Booster1> f(1);
    f.run(0.1);
    f.hold(1.2); // spends the only charge
    f.hold(0.1); // the offer opens
    ASSERT_TRUE(f.offer->activeSelf());
    f.world.settings().setInt("boosts", 3);
    f.booster->HideBoosterBundle();
    f.run(1);
    EXPECT_EQ(f.stored(), 3); // nothing spent while idle
    EXPECT_FLOAT_EQ(f.booster->tt, 5);
    f.hold(0.5);
    EXPECT_EQ(f.stored(), 2); // the used-up remainder is paid for at the press
    EXPECT_NEAR(f.gauge->fillAmount(), 1 - 0.5f / 5, 0.05f);
}

TEST(Booster, ChargesGainedInTheOfferLoadAsTheScenesCharges) {
    chargesGainedInTheOfferAreLoadedOnClose<game::Booster>(Charge);
}

TEST(Booster, PushesTheJetForwardOnItsRigAndBringsItBack) {
    BoostFixture<game::Booster> f(4);
    GameObject& rig = f.world.createObject("rig");
    rig.transform().setPosition({0, 300, 500});
    f.jetObject->transform().setParent(&rig.transform(), false);
    f.jetObject->transform().setLocalPosition({0, 0, 0});
    f.jet->setEnabled(false); // the rail jet does not fly on its own
    f.booster->Forwarddeviation = 10;
    f.booster->forwardLimit = 6;
    f.run(0.1);

    f.press();
    f.run(0.1);
    const float early = f.jetObject->transform().localPosition().z;
    EXPECT_GT(early, 0);
    f.run(0.7);
    const float pushed = f.jetObject->transform().localPosition().z;
    EXPECT_GE(pushed, 6);
    EXPECT_LT(pushed, 6 + 10 * 2 / 60.0f + 1e-3f); // stops at the limit, one step past at most
    f.release();
    f.run(0.1);
    EXPECT_LT(f.jetObject->transform().localPosition().z, pushed);
    f.run(1);
    EXPECT_EQ(f.jetObject->transform().localPosition().z, 0.0f); // back in place, not behind
    EXPECT_EQ(f.stored(), 4);
}
