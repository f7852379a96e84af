#include "game/mission/CommandSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/mission/RadioFixture.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"

namespace {

using game::CommandSounds;
using Call = void (CommandSounds::*)();

struct CallCase {
    const char* name;
    Call call;
    const char* clip;
    bool guarded;
};

const CallCase Calls[] = {
    {"TargetDestroyed", &CommandSounds::TargetDestroyed, "TargtDestroyed", false},
    {"MissionComplete", &CommandSounds::MissionComplete, "MissionAccomplished", false},
    {"MissionFailed", &CommandSounds::MissionFailed, "MissionFail", false},
    {"targetEscapd", &CommandSounds::targetEscapd, "TargetEscaped", false},
    {"TensecsRemaning", &CommandSounds::TensecsRemaning, "tensecRemaining", true},
    {"OneMinuteletf", &CommandSounds::OneMinuteletf, "oneMinLeft", true},
    {"ThirtySecondsLeft", &CommandSounds::ThirtySecondsLeft, "ThirtySecleft", true},
    {"NicShot", &CommandSounds::NicShot, "NiceShot", false},
    {"OneTargetRemaining", &CommandSounds::OneTargetRemaining, "OnetrgtRemaining", false},
    {"CleaUpMindd", &CommandSounds::CleaUpMindd, "ClearupMind", true},
};

TEST(CommandSounds, EachCallSpeaksItsClipAndOnlyTheGuardedOnesFallSilentOnceDecided) {
    for (int outcome = 0; outcome < 3; ++outcome) { // undecided, complete, failed
        for (const CallCase& c : Calls) {
            eng::World world;
            TestRadio radio(world);
            game::MissionState::MComp = outcome == 1;
            game::MissionState::MFail = outcome == 2;
            (radio.radio->*c.call)();
            const bool heard = outcome == 0 || !c.guarded;
            EXPECT_EQ(radio.speaking(), heard ? c.clip : "") << c.name << " outcome " << outcome;
            // A silent call still selects its clip.
            EXPECT_EQ(radio.source->clip()->name(), c.clip) << c.name;
        }
    }
}

TEST(CommandSounds, ARepeatedCallDoesNotRestartItsClip) {
    eng::World world;
    eng::Audio::install(world, {.device = false});
    TestRadio radio(world);
    radio.radio->OneMinuteletf();
    world.run(30, 1.0 / 60);
    const float into = radio.source->time();
    ASSERT_GT(into, 0.3f);
    radio.radio->OneMinuteletf();
    EXPECT_GE(radio.source->time(), into);
    EXPECT_EQ(radio.speaking(), "oneMinLeft");
}

TEST(CommandSounds, TheRadioIsFoundByItsTag) {
    eng::World world;
    EXPECT_EQ(CommandSounds::find(world), nullptr);
    TestRadio radio(world);
    EXPECT_EQ(CommandSounds::find(world), radio.radio);
}

TEST(CommandSounds, MissionCompletePaysTheLevelsReward) {
    const std::pair<const char*, int> cases[] = {
        {"Scene1d", 1500},  {"Scene2d", 3500},   {"Scene3d", 5000},
        {"Scene4d", 7500},  {"Scene5d", 10000},  {"Scene6d", 15000},
        {"Scene2d 1", 0},   {"Scene1d 1", 0},    {"Scene0d a", 0},
        {"menu2", 0}};
    for (const auto& [scene, reward] : cases) {
        eng::SceneRegistry scenes;
        scenes.add(scene, [](eng::World&) {});
        eng::World world(scenes);
        world.loadSceneNow(*world.scenes().find(scene));
        TestRadio radio(world);
        world.settings().setInt(game::keys::Cash, 20);
        // Paid even when the radio is busy with another call.
        radio.radio->TargetDestroyed();

        radio.radio->MissionComplete();

        EXPECT_EQ(world.settings().getInt(game::keys::Cash), 20 + reward) << scene;
    }
}

} // namespace
