/*
 * Plays a half-second tyre clip through the Animation component and reads the result back as a
 * pitch angle. The clip turns 90 degrees in 0.5 s, so each frame of 0.1 s is worth 18 degrees, and
 * the expected angles follow from that. Direction comes from the state's speed and the starting
 * point from its normalized time, both set before play.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// A tyre whose clip swings its leg from down (0) to stowed (pitch 90) over half a second.
struct Tyre {
    GameObject& obj;
    Animation& anim;
    // Measured as a signed difference from 0, so the result does not depend on whether the Euler
    // angle is reported as -10 or 350.
    float pitch() const { return math::deltaAngle(0, obj.transform().localEulerAngles().x); }
};

Tyre makeTyre(World& world, const std::string& clipName, WrapMode wrap = WrapMode::Once) {
    auto& obj = world.createObject("tyre");
    auto& anim = obj.addComponent<Animation>();
    // Keeps the clip still until a test calls play, so that frames can be counted from there.
    anim.playAutomatically = false;
    anim.addClip({clipName,
                  Motion::fromTracks({motion::rotation("", {{0, {0, 0, 0}}, {0.5f, {90, 0, 0}}})}),
                  wrap});
    return {obj, anim};
}

} // namespace

TEST(Animation, GearRetractsForwardAndExtendsBackwardFromTheEnd) {
    World world;
    Tyre t = makeTyre(world, "FrontWheel");

    // Retract: speed 1, play forward.
    t.anim.state("FrontWheel")->speed = 1;
    t.anim.play();
    world.run(3, 0.1);
    EXPECT_NEAR(t.pitch(), 54, 0.01f);
    world.run(3, 0.1);
    EXPECT_NEAR(t.pitch(), 90, 0.01f);
    EXPECT_FALSE(t.anim.isPlaying("FrontWheel"));

    // Extend: to the end, speed -1, play that clip.
    AnimationState& s = *t.anim.state("FrontWheel");
    s.setNormalizedTime(1);
    s.speed = -1;
    t.anim.play("FrontWheel");
    world.run(2, 0.1);
    EXPECT_TRUE(t.anim.isPlaying());
    // Two frames back from 0.5 s leave 0.3 s, which is 0.6 of the clip and 54 degrees.
    EXPECT_NEAR(s.normalizedTime(), 0.6f, 1e-4f);
    EXPECT_NEAR(t.pitch(), 54, 0.01f);
    world.run(4, 0.1);
    EXPECT_NEAR(t.pitch(), 0, 0.01f);
    EXPECT_FALSE(t.anim.isPlaying());

    // Lowered again before the retraction finished: it jumps to the stowed end and comes down.
    s.speed = 1;
    t.anim.play();
    world.run(2, 0.1);
    s.setNormalizedTime(1);
    s.speed = -1;
    t.anim.play("FrontWheel");
    world.frame(0.1);
    // The two forward frames had only reached 36 degrees. From the stowed end, one frame back
    // gives 90 - 18 = 72.
    EXPECT_NEAR(t.pitch(), 72, 0.01f);
}

TEST(Animation, WrapModesAtTheEndOfTheClip) {
    struct Case {
        WrapMode wrap;
        bool playing;
        float normalized;
    };
    const Case cases[] = {{WrapMode::Once, false, 1.0f},
                          {WrapMode::Loop, true, 0.4f},
                          {WrapMode::ClampForever, true, 1.0f}};
    for (const Case& k : cases) {
        World world;
        Tyre t = makeTyre(world, "LeftWheel", k.wrap);
        t.anim.play("LeftWheel");
        // 0.7 s is 1.4 clip lengths: Loop wraps to 0.4, while the other two hold at 1 and differ
        // only in whether they still count as playing.
        world.run(7, 0.1);
        const AnimationState& s = *t.anim.state("LeftWheel");
        EXPECT_EQ(s.playing(), k.playing) << static_cast<int>(k.wrap);
        EXPECT_NEAR(s.normalizedTime(), k.normalized, 1e-4f) << static_cast<int>(k.wrap);
    }
}

TEST(Animation, ClipThatRanOutStartsOverAndUnknownClipIsRefused) {
    World world;
    Tyre t = makeTyre(world, "Rightwheel");
    t.anim.play("Rightwheel");
    world.run(6, 0.1);
    ASSERT_FALSE(t.anim.isPlaying());
    EXPECT_TRUE(t.anim.play("Rightwheel"));
    world.frame(0.1);
    EXPECT_NEAR(t.pitch(), 18, 0.01f);
    EXPECT_FALSE(t.anim.play("NoSuchClip"));
}
