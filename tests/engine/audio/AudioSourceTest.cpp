/*
 * Drives audio sources through a World whose Audio has no device, so that sound time moves with
 * the frames a test runs. The fixture's source() builds a speaker, the tests step the world and
 * then read time() and isPlaying(), and loudness() mixes extra frames to measure what would be
 * heard. Because loudness() advances the playing voices too, the tests read time() before calling
 * it. The last test leaves out the fixture to show how sources behave in a world without Audio.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>

#include "Signals.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"

using namespace eng;
using audiotest::peak;
using audiotest::sine;

namespace {

// A World with headless audio: the mixer follows the frames' real time.
struct AudioWorld : testing::Test {
    // Declared before audio, whose initializer needs a constructed world.
    World world;
    Audio& audio = Audio::install(world, {.device = false});

    AudioSource& source(AudioClipPtr clip, bool playOnAwake = false, bool loop = false) {
        // Holds back awake until the scope closes on return, so a source with playOnAwake already
        // has its clip and flags when it wakes.
        BuildScope scope(world);
        auto& s = world.createObject("speaker").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        s.playOnAwake = playOnAwake;
        s.loop = loop;
        return s;
    }
    // Peak of the left channel over the next `frames` mixed frames.
    float loudness(int frames = 4800) {
        return audio.withMixer([&](Mixer& m) { return peak(audiotest::render(m, frames), 0); });
    }
};

} // namespace

TEST_F(AudioWorld, NonLoopingClipEndsAndLoopingClipWraps) {
    auto& once = source(sine(0.5f));
    auto& looping = source(sine(0.5f), false, true);
    once.play();
    looping.play();
    // Both steps of 0.3 s stay under the World's limit of a third of a second. Together they make
    // 0.6 s: past the end of the 0.5 s clip, and 0.1 s into the second round of the looping one.
    world.frame(0.3);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.3f, 1e-3f);
    world.frame(0.3);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 0.1f, 1e-3f);
}

TEST_F(AudioWorld, SilentClockAdvancesByTheWorldsClampedStep) {
    auto& s = source(sine(2.0f), false, true);
    s.play();
    // A step of a minute would mix a minute of sound (a huge one never ends); the World
    // clamps a frame's real step to a third of a second, and the silent clock follows it.
    world.frame(61.0);
    EXPECT_NEAR(s.time(), 1.0f / 3.0f, 1e-3f);
    world.frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(s.time(), 1.0f / 3.0f, 1e-3f) << "a step that is not a number mixes nothing";
}

TEST_F(AudioWorld, StopPauseAndUnPause) {
    auto& s = source(sine(2.0f));
    s.play();
    world.run(2, 0.25);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // Another half second of frames while paused must not count: the position stays at 0.5 and
    // reaches 0.75 after one more frame of 0.25.
    world.run(2, 0.25);
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    s.unPause();
    world.frame(0.25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.75f, 1e-3f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(loudness(), 0);
}

TEST_F(AudioWorld, GlobalPauseFreezesEverySoundAndResumesWhereItWas) {
    auto& s = source(sine(2.0f));
    s.play();
    world.run(2, 0.25);
    audio.setPaused(true);
    world.run(10, 0.1);
    // Unlike pause() on a single source, which makes isPlaying() false, the global pause leaves it
    // true.
    EXPECT_TRUE(s.isPlaying()) << "held, not stopped";
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    EXPECT_EQ(loudness(), 0);
    audio.setPaused(false);
    world.frame(0.25);
    EXPECT_NEAR(s.time(), 0.75f, 1e-3f);
}

TEST_F(AudioWorld, SourceSoundsOnlyWhileEnabledOnAnActiveObject) {
    auto& s = source(sine(2.0f), true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake";
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    // A play() on an inactive object has no effect; the source sounds again after reactivation
    // because playOnAwake is set.
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(loudness(), 0);
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake starts it again";
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(loudness(), 0);
}

TEST_F(AudioWorld, ChoosingAnotherClipStopsTheSoundButTheSameClipDoesNot) {
    // Two clips with equal samples but separate objects. Setting the second stops the sound, so
    // clips are told apart by identity and not by content.
    auto first = sine(2.0f), second = sine(2.0f);
    auto& s = source(first);
    s.play();
    world.run(2, 0.25);
    s.setClip(first);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
    s.setClip(second);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.clip(), second);
}

TEST_F(AudioWorld, ClipAtPointPlaysFromATemporaryObjectThatGoesAway) {
    const std::size_t before = world.objectCount();
    AudioSource* s = audio.playClipAtPoint(sine(0.2f), {0, 0, 0}, 0.5f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(loudness(480), 0.5f, 1e-2f);
    world.frame(0.1);
    EXPECT_EQ(world.objectCount(), before + 1);
    // With the frame above this makes 0.3 s, past the 0.2 s clip, and the temporary object has to
    // be gone by then.
    world.run(2, 0.1);
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(AudioWorld, FarSourcesAreQuieterAndThePlayOneShotFollowsItsSource) {
    {
        BuildScope scope(world);
        world.createObject("ears").addComponent<AudioListener>();
    }
    auto& s = source(sine(5.0f), false, true);
    s.spatialBlend = 1;
    s.minDistance = 1;
    s.play();
    // Above any gain the loop can measure, so the first comparison passes; later ones compare with
    // the distance before.
    float last = 2;
    for (float z : {0.5f, 2.0f, 8.0f, 40.0f}) {
        s.transform().setPosition({0, 0, z});
        // A frame has to run for the new position to reach the mixer.
        world.frame(0.01);
        loudness(480); // let the volume ramp settle
        const float now = loudness(480);
        EXPECT_LT(now, last) << z;
        last = now;
    }
    s.stop();
    s.transform().setPosition({0, 0, 4});
    s.playOneShot(sine(0.5f), 0.5f);
    // The one-shot takes the source's distance into account: 1/4 at distance 4 with minDistance 1,
    // times its own volume 0.5, gives 0.125. The looping sound was stopped first so that it does
    // not add to the peak.
    EXPECT_NEAR(loudness(480), 0.125f, 2e-3f);
}

TEST(AudioWithoutSystem, SourcesKeepTheirFlagsAndClipAtPointIsSilent) {
    World world;
    auto& s = world.createObject("speaker").addComponent<AudioSource>();
    s.setClip(sine(0.1f));
    s.play();
    world.run(5, 0.1);
    // The clip lasts 0.1 s and 0.5 s have passed, but with no mixer to play it to the end the flag
    // stays set.
    EXPECT_TRUE(s.isPlaying());
    const std::size_t before = world.objectCount();
    playClipAtPoint(world, sine(0.1f), {0, 0, 0});
    EXPECT_EQ(world.objectCount(), before);
}
