/*
 * Checks the radio that speaks the mission calls: which clip a call selects, when it stays silent,
 * and what happens when calls overlap. A remark that arrives during another call is dropped, while
 * an outcome waits for a running warning and is then heard in full. The decided state sits in
 * static MissionState flags that outlive a world, so the tests set them for each case. The
 * completion call also pays the level's reward into the stored cash.
 */
#include "game/mission/CommandSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/mission/RadioFixture.h"
#include "game/mission/Timer.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"

namespace {

using game::CommandSounds;
using Call = void (CommandSounds::*)();

// A guarded call makes no sound once the mission is complete or failed. The name serves failure
// messages, and the clip is compared with what the source reports.
struct CallCase {
    const char* name;
    Call call;
    const char* clip;
    bool guarded;
};

// Clip names are spelled differently from the calls in places and must match the radio's clips
// letter for letter.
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
            // A fresh world for each call keeps the radio idle, since a call still playing could
            // swallow the next one.
            eng::World world;
            TestRadio radio(world);
            // Both static flags are written for each case, so no outcome carries over from the
            // round before.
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
    // Thirty frames are half a second, well inside the clip and enough to tell a continued clip
    // from a restarted one.
    world.run(30, 1.0 / 60);
    const float into = radio.source->time();
    ASSERT_GT(into, 0.3f);
    radio.radio->OneMinuteletf();
    // A restart would put the play position back to the beginning, below the value noted before.
    EXPECT_GE(radio.source->time(), into);
    EXPECT_EQ(radio.speaking(), "oneMinLeft");
}

// What the radio says over `frames` frames: each call heard, with how long it was heard.
std::vector<std::pair<std::string, int>> listen(eng::World& world, const TestRadio& radio,
                                                int frames) {
    // Neighbouring frames with the same clip add up in one entry. Silent frames are skipped
    // without closing it, so the same clip heard again after a pause still counts toward that
    // entry.
    std::vector<std::pair<std::string, int>> heard;
    for (int f = 0; f < frames; ++f) {
        world.frame(1.0 / 60);
        const std::string now = radio.speaking();
        if (now.empty()) continue;
        if (heard.empty() || heard.back().first != now) heard.emplace_back(now, 0);
        ++heard.back().second;
    }
    return heard;
}

TEST(CommandSounds, ACallInProgressFinishesAndRemarksArrivingMeanwhileAreDropped) {
    eng::World world;
    eng::Audio::install(world, {.device = false});
    TestRadio radio(world);
    radio.radio->TargetDestroyed();
    world.run(10, 1.0 / 60);
    radio.radio->NicShot();
    radio.radio->OneTargetRemaining();
    // Three seconds are long enough for a remark that had been queued to show up as a second
    // entry.
    const auto heard = listen(world, radio, 180);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "TargtDestroyed");
    // Ten frames had passed before listening began. Together with those the call must reach 58 of
    // its 60 frames, which leaves two frames of slack.
    EXPECT_GE(heard[0].second + 10, 58) << "the one-second call was heard to its end";
}

TEST(CommandSounds, AnOutcomeInsideAWarningWindowIsHeardWholeAfterTheWarning) {
    struct Case {
        Call call;
        const char* clip;
        bool declared; // a completion through the finish trigger declares nothing
    } cases[] = {{&CommandSounds::MissionFailed, "MissionFail", true},
                 {&CommandSounds::MissionComplete, "MissionAccomplished", false},
                 {&CommandSounds::MissionComplete, "MissionAccomplished", true}};
    for (const Case& c : cases) {
        eng::World world;
        eng::Audio::install(world, {.device = false});
        TestRadio radio(world);
        {
            eng::BuildScope scope(world);
            // The twenty frames below take a third of a second, so the timer falls from 10.2 to
            // about 9.9 and crosses the ten-second mark.
            world.createObject("HUD").addComponent<game::Timer>().gameTime = 10.2f;
        }
        world.run(20, 1.0 / 60); // 10 s left: the warning starts
        ASSERT_EQ(radio.speaking(), "tensecRemaining");
        // The clip is a plain character pointer, so one side has to be a std::string for the text
        // to be compared and not the address. An undeclared case leaves both flags false.
        game::MissionState::MFail = c.declared && c.clip == std::string("MissionFail");
        game::MissionState::MComp = c.declared && !game::MissionState::MFail;
        (radio.radio->*c.call)();
        // Four seconds leave room for the rest of the warning and the whole outcome after it.
        const auto heard = listen(world, radio, 240);
        ASSERT_EQ(heard.size(), 2u) << c.clip;
        EXPECT_EQ(heard[0].first, "tensecRemaining");
        EXPECT_EQ(heard[1].first, c.clip);
        EXPECT_GE(heard[1].second, 58) << c.clip << " was cut";
        // The flags survive this world. Left set, they would silence the guarded ten-second
        // warning that the next case starts from.
        game::MissionState::MFail = false;
        game::MissionState::MComp = false;
    }
}

TEST(CommandSounds, TheRadioIsFoundByItsTag) {
    eng::World world;
    // Looking up an absent radio gives null, and that result must not be remembered, as the same
    // lookup succeeds below.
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
        // The reward depends on the active scene, so the scene is loaded before the radio is built
        // and called.
        world.loadSceneNow(*world.scenes().find(scene));
        TestRadio radio(world);
        // Starting from 20 shows that the reward is added and not written over: Scene1d ends at
        // 1520.
        world.settings().setInt(game::keys::Cash, 20);
        // Paid even when the radio is busy with another call.
        radio.radio->TargetDestroyed();

        radio.radio->MissionComplete();

        EXPECT_EQ(world.settings().getInt(game::keys::Cash), 20 + reward) << scene;
    }
}

} // namespace
