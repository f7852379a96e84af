#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include "Signals.h"

using namespace eng;
using audiotest::peak;
using audiotest::render;
using audiotest::sine;

TEST(Mixer, SineAtHalfVolumePeaksAtHalfOnBothChannels) {
    Mixer m(48000);
    m.play({.clip = sine(0.5f), .volume = 0.5f});
    auto out = render(m, 4800);
    // A centred voice reaches both sides at its full volume, with no reduction for being split in
    // two.
    EXPECT_NEAR(peak(out, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(peak(out, 1), 0.5f, 1e-3f);
}

TEST(Mixer, VoicesAddUpAndMasterVolumeScalesTheSum) {
    Mixer two(48000), one(48000);
    auto clip = sine(0.5f);
    two.play({.clip = clip, .volume = 0.25f});
    two.play({.clip = clip, .volume = 0.25f});
    one.play({.clip = clip, .volume = 0.5f});
    auto a = render(two, 1000), b = render(one, 1000);
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], 1e-6f) << i;

    // The new volume has to hold from the first frame of the next block, as a louder start would
    // push the peak above 0.5 * 0.5 = 0.25.
    one.setMasterVolume(0.5f);
    EXPECT_NEAR(peak(render(one, 4800), 0), 0.25f, 1e-3f);
}

TEST(Mixer, HardPanSilencesTheOtherSide) {
    Mixer m(48000);
    m.play({.clip = sine(0.2f), .volume = 1, .pan = 1});
    auto out = render(m, 2400);
    EXPECT_EQ(peak(out, 0), 0.0f);
    EXPECT_NEAR(peak(out, 1), 1.0f, 1e-3f);
}

// How long a one-second clip lasts: pitch is playback rate, and a clip at another sample
// rate than the mixer still lasts its own length.
struct DurationCase {
    int clipRate;
    float pitch;
    double seconds;
};
class MixerDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(MixerDuration, ClipEndsAfterItsLengthOverPitch) {
    const auto c = GetParam();
    Mixer m(48000);
    const VoiceId v = m.play({.clip = sine(1.0f, c.clipRate), .pitch = c.pitch});
    int frames = 0;
    // The cap of four seconds turns a voice that never ends into a failed check instead of a hang.
    while (m.playing(v) && frames < 48000 * 4) {
        render(m, 480);
        frames += 480;
    }
    // The end is noticed at block borders, up to 480 frames or 0.01 s late, which the tolerance
    // covers.
    EXPECT_NEAR(frames / 48000.0, c.seconds, 0.011);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerDuration,
                         testing::Values(DurationCase{48000, 1, 1.0}, DurationCase{48000, 2, 0.5},
                                         DurationCase{48000, 0.5f, 2.0},
                                         DurationCase{22050, 1, 1.0}, DurationCase{44100, 2, 0.5}));

TEST(Mixer, LoopWrapsAndKeepsPlaying) {
    Mixer m(48000);
    const VoiceId v = m.play({.clip = sine(0.1f), .loop = true}); // 4800 frames
    render(m, 12000);
    EXPECT_TRUE(m.playing(v));
    // 12000 frames are two full rounds of 4800 and 2400 more.
    EXPECT_NEAR(m.position(v), 2400, 1e-6);
    EXPECT_GT(peak(render(m, 4800), 0), 0.99f);

    m.setLoop(v, false);
    // Another whole round has brought the voice back to 2400, so 2400 frames remain and this block
    // runs past the end.
    render(m, 4800);
    EXPECT_FALSE(m.playing(v));
}

TEST(Mixer, StopSilencesAndFreesTheVoice) {
    Mixer m(48000, 1);
    const VoiceId v = m.play({.clip = sine(1.0f)});
    EXPECT_EQ(m.play({.clip = sine(1.0f)}), 0u) << "only one voice";
    m.stop(v);
    EXPECT_FALSE(m.playing(v));
    EXPECT_EQ(peak(render(m, 480), 0), 0.0f);
    const VoiceId again = m.play({.clip = sine(1.0f)});
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, v) << "an old id never names the new voice";
    // Stopping with the outdated id must leave the voice that took over the slot alone.
    m.stop(v);
    EXPECT_TRUE(m.playing(again));
}

TEST(Mixer, PauseHoldsEveryVoiceInPlace) {
    Mixer m(48000);
    const VoiceId a = m.play({.clip = sine(1.0f)});
    const VoiceId b = m.play({.clip = sine(1.0f)});
    render(m, 1000);
    m.setPaused(true);
    EXPECT_EQ(peak(render(m, 5000), 0), 0.0f);
    EXPECT_EQ(m.position(a), 1000);
    m.setPaused(false);
    m.setVoicePaused(b, true);
    render(m, 500);
    EXPECT_EQ(m.position(a), 1500);
    EXPECT_EQ(m.position(b), 1000);
}

TEST(Mixer, VolumeChangesRampWithoutAJump) {
    Mixer m(48000);
    // A constant signal of 1 makes the output equal to the gain, so a jump in volume shows
    // directly as a jump between samples.
    auto dc = makeMonoClip("dc", 48000, std::vector<float>(48000, 1.0f));
    const VoiceId v = m.play({.clip = dc, .volume = 0});
    m.setGain(v, 1, 0);
    auto out = render(m, 480);
    // Steps of two compare neighbouring left samples. At 0.01 or less per frame, the rise to 1
    // takes about 100 frames or more and has to finish within the 480.
    for (std::size_t i = 2; i < out.size(); i += 2)
        ASSERT_LE(out[i] - out[i - 2], 0.01f);
    EXPECT_NEAR(out[out.size() - 2], 1.0f, 1e-5f);
}

// A clock nobody hears moves every voice as mixing would: one-shots end when they would, loops
// wrap to the same place, paused voices and pitch 0 hold, and a gain change lands at once.
TEST(Mixer, AdvancingMovesVoicesAsMixingDoes) {
    Mixer mixed(48000), moved(48000);
    const VoiceParams voices[] = {
        {.clip = sine(0.1f), .pitch = 1.0f},
        {.clip = sine(0.25f, 44100), .pitch = 1.3f},
        {.clip = sine(0.1f, 22050), .pitch = 0.7f, .loop = true},
        {.clip = sine(0.5f), .pitch = 0.0f},
        {.clip = sine(0.5f)},
    };
    std::vector<VoiceId> a, b;
    for (const VoiceParams& p : voices) {
        a.push_back(mixed.play(p));
        b.push_back(moved.play(p));
    }
    mixed.setVoicePaused(a.back(), true);
    moved.setVoicePaused(b.back(), true);
    for (int frame = 0; frame < 40; ++frame) {
        const int frames = 500 + 37 * frame;
        render(mixed, frames);
        moved.advance(frames);
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(mixed.playing(a[i]), moved.playing(b[i])) << i << " at " << frame;
            ASSERT_NEAR(mixed.position(a[i]), moved.position(b[i]), 1e-6) << i << " at " << frame;
        }
    }
    EXPECT_FALSE(moved.playing(b[0]));
    EXPECT_TRUE(moved.playing(b[2]));
    EXPECT_EQ(moved.position(b[3]), 0.0);

    // The gain reached by advancing is where the next mix starts: no ramp from the old one.
    Mixer m(48000);
    auto dc = makeMonoClip("dc", 48000, std::vector<float>(48000, 1.0f));
    const VoiceId v = m.play({.clip = dc, .volume = 0});
    m.setGain(v, 1, 0);
    m.advance(480);
    EXPECT_NEAR(render(m, 4)[0], 1.0f, 1e-6f);
}
