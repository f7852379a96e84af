/*
 * Drives the runway controls the way HUD buttons would, by calling their methods, and checks what
 * happens to the jet. GroundFixture adds the brake and gear buttons and a landing hint to a jet
 * that starts on the ground. The engine test builds its own scene, because there the throttle,
 * brake button, exhaust, trails and jet must start switched off. State is read partly from the jet
 * and partly from the static JetFlags.
 */
#include <gtest/gtest.h>

#include "JetFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/flight/EngineController.h"
#include "game/flight/brakeLanding.h"

using namespace eng;
using game::JetFlags;

namespace {

struct GroundFixture : JetFixture {
    game::brakeLanding* buttons = nullptr;
    GameObject* hint = nullptr;

    explicit GroundFixture(int tutorialMarker) : JetFixture(false) {
        // Stored before the buttons exist, so that the marker is already there when they start.
        world.settings().setInt("st", tutorialMarker);
        BuildScope build(world);
        hint = &world.createObject("landing hint");
        buttons = &world.createObject("HUD").addComponent<game::brakeLanding>();
        buttons->landingText = hint;
    }
};

} // namespace

TEST(brakeLanding, LandingHintShowsOnlyBeforeTheDialWasSeenAndGoesAtTheFirstGearPress) {
    for (int marker : {0, 1}) {
        SCOPED_TRACE(marker);
        GroundFixture f(marker);
        f.run(0.1);
        EXPECT_EQ(f.hint->activeSelf(), marker == 0);
        f.buttons->LandingMechanism(); // on the ground: the gear stays down
        // The press counts even though the gear does not move.
        EXPECT_EQ(JetFlags::counter, 1);
        EXPECT_FALSE(f.jet->LandngGearup);
        EXPECT_TRUE(f.gear->activeSelf());
        EXPECT_FALSE(f.hint->activeSelf());
    }
}

TEST(brakeLanding, HeldBrakeKeepsTheJetOnTheRunwayUntilReleased) {
    GroundFixture f(1);
    f.throttle->setValue(1);
    f.run(0.1);
    f.buttons->StartBrake();
    f.run(30);
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_LT(f.jet->sp, 1.0f);
    f.buttons->StopBrake();
    // Twenty seconds at full throttle are enough to leave the runway, so in the 30 before it was
    // the brake that held the jet.
    f.run(20);
    EXPECT_FALSE(JetFlags::Landed);
}

TEST(brakeLanding, WithoutAPlayerJetThePressesDoNothing) {
    GroundFixture f(0);
    // The tag goes before the first frame, so the buttons find no jet; f.jet still points at it,
    // to show it was left alone.
    f.jetObject->setTag("Untagged");
    f.run(0.1);
    f.buttons->StartBrake();
    f.buttons->LandingMechanism();
    EXPECT_FALSE(f.jet->Brake);
    EXPECT_EQ(JetFlags::counter, 0);
    EXPECT_FALSE(f.hint->activeSelf()); // the hint still goes
}

TEST(EngineController, SwitchesThrottleBrakeExhaustTrailsAndTheJetTogether) {
    JetFixture f(false);
    game::EngineController* engine = nullptr;
    std::vector<GameObject*> parts;
    {
        BuildScope build(f.world);
        // The order of the names matters: parts[0] to parts[3] are handed over by index below, and
        // the throttle joins the list last.
        for (const char* name : {"brake button", "exhaust", "trail L", "trail R"})
            parts.push_back(&f.world.createObject(name));
        engine = &f.world.createObject("engine button").addComponent<game::EngineController>();
        engine->slider = &f.throttle->gameObject();
        engine->Brake = parts[0];
        engine->EngineThrust = parts[1];
        engine->WingLine1 = parts[2];
        engine->WingLine2 = parts[3];
        engine->jc = f.jet;
        parts.push_back(&f.throttle->gameObject());
        for (auto* p : parts) p->setActive(false); // the scene starts with the engine off
    }
    // The engine's hum, playing as the level opens, then the engine is off.
    auto& hum = f.jet->gameObject().addComponent<AudioSource>();
    hum.setClip(std::make_shared<AudioClip>("hum", 1, 8000, std::vector<float>(800, 0.1f)));
    // Looping keeps the hum from ending by itself, so a stop can only come from the jet being
    // switched off.
    hum.loop = true;
    hum.play();
    f.jet->setEnabled(false);
    EXPECT_FALSE(hum.isPlaying());
    f.throttle->setValue(1);
    f.run(0.1);

    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Engine() is a toggle: the first call switches on, the second off, so the loop must run
        // true before false.
        engine->Engine();
        for (auto* p : parts) EXPECT_EQ(p->activeSelf(), on) << p->name();
        EXPECT_EQ(f.jet->enabled(), on);
        EXPECT_EQ(hum.isPlaying(), on);
        const Vec3 before = f.position();
        f.run(2);
        EXPECT_EQ(f.position() != before, on); // off: the jet stands still
    }
}
