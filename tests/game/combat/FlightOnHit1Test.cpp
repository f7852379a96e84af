/*
 * Checks how a jet's touch on another collider turns into a landing, harm or nothing. The fixture
 * builds a jet with separate body and wheel colliders and hands handmade collisions straight to
 * the component's handler, so no physics simulation is involved. The touching collider, the other
 * object's tag, the jet's speed and chk are what the cases vary. Results are read from the hit
 * points, the log, the effects and JetFlags::Landed; that flag is static and outlives each
 * fixture, so a test that reads it sets it first.
 */
#include "game/combat/FlightOnHit1.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/combat/DamageManager.h"
#include "game/flight/JetController.h"
#include "game/mission/RadioFixture.h"

namespace {

using game::FlightOnHit1;
using game::JetFlags;

// The player jet with its body and wheel colliders. The flight controller is there only for
// its speed, so it is switched off and does not fly the jet.
struct Jet {
    eng::World world;
    eng::GameObject* root = nullptr;
    eng::BoxCollider* body = nullptr;
    eng::BoxCollider* tyres = nullptr;
    game::JetController* controller = nullptr;
    game::DamageManager* damage = nullptr;
    FlightOnHit1* onHit = nullptr;
    eng::ParticleSystem *smokeL = nullptr, *smokeR = nullptr;
    eng::AudioSource* screech = nullptr;

    Jet() {
        // The whole jet is built inside one scope, because settings such as playOnAwake are made
        // after addComponent and must be in place before the components start.
        eng::BuildScope scope(world);
        root = &world.createObject("jet");
        root->setTag("Player");
        auto collider = [&](const char* name, const char* tag) {
            auto& go = world.createObject(name, &root->transform());
            go.setTag(tag);
            return &go.addComponent<eng::BoxCollider>();
        };
        body = collider("fuselage", "Player");
        tyres = collider("wheels", "Tires");
        auto smoke = [&](const char* name) {
            auto& p = world.createObject(name, &root->transform()).addComponent<eng::ParticleSystem>();
            p.playOnAwake = false;
            return &p;
        };
        smokeL = smoke("smoke L");
        smokeR = smoke("smoke R");
        screech = &root->addComponent<eng::AudioSource>();
        screech->playOnAwake = false;
        screech->setClip(testClip("screech"));
        controller = &root->addComponent<game::JetController>();
        controller->setEnabled(false);
        damage = &root->addComponent<game::DamageManager>();
        onHit = &root->addComponent<FlightOnHit1>();
        // A fresh jet has 100 hit points, so with 30 a single hit leaves 70 and a double one would
        // show as 40.
        onHit->Damage = 30;
        onHit->f1 = smokeL;
        onHit->f2 = smokeR;
        onHit->TyreCreekSound = screech;
    }

    eng::Collider& ground(const char* name, const char* tag) {
        eng::BuildScope scope(world);
        auto& go = world.createObject(name);
        go.setTag(tag);
        return go.addComponent<eng::BoxCollider>();
    }

    // A new collision with `other`, touching it with the given colliders of the jet.
    void touch(eng::Collider& other, std::initializer_list<eng::Collider*> own) {
        eng::Collision c;
        c.collider = &other;
        c.gameObject = &other.gameObject();
        // Each contact names the jet's own collider ahead of the other one, which lets the handler
        // tell a wheel from the fuselage within one collision.
        for (eng::Collider* mine : own) c.contacts.push_back({{}, {0, 1, 0}, mine, &other, 0});
        onHit->onCollisionEnter(c);
    }
};

struct ContactCase {
    const char* name;
    bool tyres; // which of the jet's colliders touches
    const char* otherTag;
    float speed;
    bool settled; // chk before the contact
    bool hurts;
    // The flag starts as true, so false means the contact cleared it, while true can also mean
    // that it was left alone.
    bool landed;
    // Null where the row makes no claim about the log.
    const char* logLine;
};

TEST(FlightOnHit1, ContactCases) {
    // Touchdown speed is 300, so 299, 300 and 301 on the runway test both sides of it and the
    // limit itself. At 301 the same wheel contact harms the jet, unless chk says it was already
    // down.
    const ContactCase cases[] = {
        {"body into scenery", false, "Scene", 200, false, true, false, "BodyTouch"},
        {"body on the runway", false, "runway", 200, false, false, true, nullptr},
        {"slow on the runway", true, "runway", 299, false, false, true, nullptr},
        {"exactly touchdown speed", true, "runway", 300, false, false, true, nullptr},
        {"fast on the runway", true, "runway", 301, false, true, false, nullptr},
        {"fast, already rolling", true, "runway", 301, true, false, true, nullptr},
        {"slow off the runway", true, "Scene", 200, false, true, true, "notrunway"},
        {"fast off the runway", true, "ground", 400, false, true, false, "notrunway"},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Jet jet;
        eng::LogCapture log;
        JetFlags::Landed = true; // so that "does nothing" and "lands" can be told apart below
        jet.controller->sp = c.speed;
        jet.onHit->chk = c.settled;

        jet.touch(jet.ground("other", c.otherTag), {c.tyres ? jet.tyres : jet.body});

        EXPECT_EQ(jet.damage->HP, c.hurts ? 70 : 100);
        EXPECT_EQ(static_cast<bool>(JetFlags::Landed), c.landed);
        if (c.logLine) {
            EXPECT_EQ(log.count(c.logLine), 1);
        }
        // Harm is logged with the other object's name, so this line must appear exactly when hit
        // points were lost.
        EXPECT_EQ(log.count("in flightonhit1 other game object: other"), c.hurts ? 1 : 0);
    }
}

TEST(FlightOnHit1, ExactlyTouchdownSpeedNeitherLandsNorHarms) {
    Jet jet;
    // Starting from false shows what the table cannot: there the flag starts as true, and a
    // contact at exactly 300 leaves it true whether it lands the jet or does nothing.
    JetFlags::Landed = false;
    jet.controller->sp = 300;
    jet.touch(jet.ground("strip", "runway"), {jet.tyres});
    EXPECT_FALSE(JetFlags::Landed);
    EXPECT_FALSE(jet.onHit->chk);
    EXPECT_EQ(jet.damage->HP, 100);
}

TEST(FlightOnHit1, OneCollisionHurtsOnceHoweverManyPointsTouch) {
    Jet jet;
    eng::LogCapture log;
    jet.controller->sp = 500;
    jet.touch(jet.ground("rock", "Scene"), {jet.tyres, jet.body, jet.tyres, jet.body});
    EXPECT_EQ(jet.damage->HP, 70);
    EXPECT_EQ(log.count("in flightonhit1 other game object: rock"), 1);
    // Both fuselage contacts are still looked at and logged; it is the damage that is limited to
    // one per collision, not the loop over the points.
    EXPECT_EQ(log.count("BodyTouch"), 2);
}

TEST(FlightOnHit1, TheDefaultDamageDestroysAFreshJetInOneCrash) {
    Jet jet;
    // The fixture lowered the damage to 30, so the default is read from a newly made component.
    jet.onHit->Damage = FlightOnHit1{}.Damage;
    jet.touch(jet.ground("rock", "Scene"), {jet.body});
    // No frame runs after the touch, so the jet must be marked for destruction within the handler
    // itself.
    EXPECT_TRUE(jet.root->destroying());
}

TEST(FlightOnHit1, TouchdownEffectsPlayOncePerLandingAndScreechOnlyAfterTwoSeconds) {
    Jet jet;
    eng::Collider& strip = jet.ground("strip", "runway");
    jet.controller->sp = 150;

    jet.world.run(60, 1.0 / 60); // one second: the screech is not armed yet
    jet.touch(strip, {jet.tyres});
    EXPECT_TRUE(jet.smokeL->isPlaying());
    EXPECT_TRUE(jet.smokeR->isPlaying());
    EXPECT_FALSE(jet.screech->isPlaying());

    // 60 + 66 frames are 2.1 s. The jet stayed at height 0 meanwhile, so chk is still set from the
    // first touch and the next contact belongs to the same landing.
    jet.world.run(66, 1.0 / 60); // past two seconds
    ASSERT_TRUE(jet.onHit->standChk);
    // The smoke from the first touch is cleared here, otherwise it could not be told from smoke
    // started by the bounce.
    jet.smokeL->stop(eng::ParticleStopBehavior::StopEmittingAndClear);
    jet.touch(strip, {jet.tyres}); // a bounce of the same landing plays nothing
    EXPECT_FALSE(jet.smokeL->isPlaying());
    EXPECT_FALSE(jet.screech->isPlaying());

    jet.root->transform().setPosition({0, 11, 0}); // airborne again
    // The height is looked at during a frame, so one has to pass before chk is cleared.
    jet.world.frame(1.0 / 60);
    EXPECT_FALSE(jet.onHit->chk);
    // No frame runs between the descent and the touch, so the contact meets chk as the climb left
    // it. The screech is armed by now and joins the smoke.
    jet.root->transform().setPosition({0, 0, 0});
    jet.touch(strip, {jet.tyres});
    EXPECT_TRUE(jet.smokeL->isPlaying());
    EXPECT_TRUE(jet.screech->isPlaying());
}

} // namespace
