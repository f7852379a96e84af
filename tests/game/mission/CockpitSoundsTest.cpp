/*
 * Covers the cockpit's sound and trace components: stored volumes applied to audio sources, audio
 * held while a dialog is open, a trace that moves with the radio's voice, and a generator of
 * short-lived pulses. Each test builds its own world, steps it in frames of a sixtieth of a second
 * and reads the result from the sources or transforms. Nothing waits for real time.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/mission/DialogSounds.h"
#include "game/mission/ECG.h"
#include "game/mission/EcgGenerator.h"
#include "game/mission/LevelSoundmanger.h"
#include "game/mission/RadioFixture.h"
#include "game/mission/soundpulse.h"
#include "game/state/Keys.h"

namespace {

// Start-up playback is off, so a source made here stays silent unless a test plays it.
eng::AudioSource& sourceOn(eng::World& world, const char* name, float volume) {
    auto& s = world.createObject(name).addComponent<eng::AudioSource>();
    s.playOnAwake = false;
    s.volume = volume;
    return s;
}

TEST(LevelSoundmanger, ScalesMusicAndListedSoundsByTheStoredVolumes) {
    eng::World world;
    world.settings().setFloat(game::keys::Music, 0.25f);
    world.settings().setFloat(game::keys::Sound, 0.0f);
    TestRadio radio(world); // not listed: keeps its volume
    eng::AudioSource *music = nullptr, *engine = nullptr, *gun = nullptr;
    game::LevelSoundmanger* manager = nullptr;
    {
        eng::BuildScope scope(world);
        auto& cam = world.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<eng::Camera>();
        music = &cam.addComponent<eng::AudioSource>();
        music->volume = 0.8f;
        engine = &sourceOn(world, "engine", 0.5f);
        gun = &sourceOn(world, "gun", 1.0f);
        manager = &world.createObject("sounds").addComponent<game::LevelSoundmanger>();
        // The order of this list is the order in which the original volumes are kept in Soun.
        manager->Soundaudio = {&engine->gameObject(), &gun->gameObject()};
        manager->Soun = {}; // too short: grows to fit
    }
    world.frame(1.0 / 60);

    EXPECT_FLOAT_EQ(manager->musicVolumeTemp, 0.8f);
    // The stored music setting multiplies the volume the source was built with: 0.8 times 0.25 is
    // 0.2.
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    EXPECT_EQ(engine->volume, 0.0f);
    EXPECT_EQ(gun->volume, 0.0f);
    // Soun holds the volumes from before scaling. With the sound setting at 0 the sources
    // themselves have lost them.
    EXPECT_EQ(manager->Soun, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(radio.source->volume, 1.0f);
}

TEST(DialogSounds, HoldsAllAudioExactlyWhileItsPanelIsOpen) {
    eng::World world;
    eng::Audio& audio = eng::Audio::install(world, {.device = false});
    auto& panel = world.createObject("dialog");
    panel.setActive(false);
    // The component joins a panel that is already inactive, so audio must keep running until the
    // panel opens.
    panel.addComponent<game::DialogSounds>();
    EXPECT_FALSE(audio.paused());
    panel.setActive(true);
    EXPECT_TRUE(audio.paused());
    panel.setActive(false);
    EXPECT_FALSE(audio.paused());
}

// Heights the trace point visits over `seconds`.
template <class Trace> std::pair<float, float> heightRange(eng::World& world, Trace& trace, double seconds) {
    // The bounds start out reversed, so the first frame sets both of them. The seconds are cut to
    // whole frames, and with no frame at all these starting values would come back.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        world.frame(1.0 / 60);
        const float y = trace.transform().position().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, hi};
}

TEST(VoiceTrace, RunsAlongItsRightAxisFlatUntilTheRadioSpeaksThenJitters) {
    eng::World world;
    world.addSubsystem(std::make_unique<eng::Input>(world));
    TestRadio radio(world);
    auto& go = world.createObject("pulse");
    go.transform().setPosition({0, 1, 0});
    go.transform().setRotation(eng::math::euler(0, 90, 0)); // right axis is world -z
    auto& pulse = go.addComponent<game::soundpulse>();
    pulse.delay = 0.05f;
    pulse.Commands = radio.source;

    auto [lo, hi] = heightRange(world, pulse, 1.0);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f); // the first frames before the first jump
    // One second of running covers about 5 units along the rotated right axis, which is why z
    // falls while x stays at 0.
    EXPECT_NEAR(go.transform().position().z, -5.0f, 0.2f);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-3f);

    // The radio's source was handed to the trace as Commands, so this call is what ends the flat
    // line.
    radio.radio->NicShot();
    std::tie(lo, hi) = heightRange(world, pulse, 2.0);
    EXPECT_GE(lo, -3.0f);
    EXPECT_LE(hi, 3.0f);
    // Heights stay within 3 either side of zero, and a spread above 3 shows real jitter, not one
    // small step.
    EXPECT_GT(hi - lo, 3.0f);
}

TEST(EcgGenerator, SpawnsAStretchAtOnceAndEverySixSecondsEachLivingTen) {
    eng::World world;
    world.addSubsystem(std::make_unique<eng::Input>(world));
    auto& gen = world.createObject("ecg").addComponent<game::EcgGenerator>();
    gen.transform().setPosition({4, 2, 0});
    // The prefab is a function that builds the object, so each spawned pulse gets its delay before
    // the generator receives it.
    gen.EcgPulse = {"pulse", [](eng::World& w) -> eng::GameObject& {
                        auto& go = w.createObject("pulse");
                        go.addComponent<game::ECG>().delay = 1;
                        return go;
                    }};
    const auto live = [&] { return world.findObjectsOfType<game::ECG>().size(); };
    world.frame(1.0 / 60);
    EXPECT_EQ(live(), 1u);
    world.run(6 * 60, 1.0 / 60);
    // Pulses appear at 0, 6 and 12 s and last ten seconds. At 6 s the first two live, and at 12 s
    // the second and third do.
    EXPECT_EQ(live(), 2u);
    world.run(6 * 60, 1.0 / 60); // 12 s: the first is gone, the third has come
    EXPECT_EQ(live(), 2u);
}

} // namespace
