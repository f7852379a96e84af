/*
 * Drives Animator state machines through their parameters and checks which state they reach and
 * what that does to transforms. A test builds a controller from parameters, states and
 * transitions, attaches it, sets a parameter and then runs frames. The frame that takes a
 * transition only enters the new state, and motion starts with the next one, so n frames of 0.1 s
 * give (n - 1) * 0.1 s of motion. Expected poses are worked out from that count.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

using Cond = AnimatorCondition;

// The jet model's roll machine: a full turn either way while its bool is set, always finished.
std::shared_ptr<AnimatorController> rollController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Multiroling", AnimatorParameterType::Bool, 0},
                     {"MultirolingN", AnimatorParameterType::Bool, 0}};
    c->states = {{"Idle", {}, 1},
                 {"RollRight", motion::barrelRoll({0, 0, 1}, -360, 1.0f), 1},
                 {"RollLeft", motion::barrelRoll({0, 0, 1}, 360, 1.0f), 1}};
    // The way into a roll needs only its bool. The way out needs the bool cleared and also the
    // exit time of 1.0, a full play of the motion, so an early reset cannot cut the turn short.
    c->transitions = {{"Idle", "RollRight", {Cond::isTrue("Multiroling")}},
                      {"Idle", "RollLeft", {Cond::isTrue("MultirolingN")}},
                      {"RollRight", "Idle", {Cond::isFalse("Multiroling")}, true, 1.0f},
                      {"RollLeft", "Idle", {Cond::isFalse("MultirolingN")}, true, 1.0f}};
    return c;
}

// The angle between two attitudes cannot tell a full turn from none, so it serves for mid-roll and
// end checks but not for counting turns.
float degreesFromRest(const Transform& t, const Quat& rest) {
    return math::angle(t.localRotation(), rest);
}

} // namespace

TEST(AnimatorParameters, RoundTripByTypeAndUnknownNamesReadAsDefault) {
    World world;
    auto c = rollController();
    c->parameters.push_back({"CockpitDown", AnimatorParameterType::Int, 0});
    c->parameters.push_back({"blend", AnimatorParameterType::Float, 0.25f});
    auto& a = world.createObject("jet").addComponent<Animator>();
    a.controller = c;

    EXPECT_FALSE(a.getBool("Multiroling"));
    EXPECT_FLOAT_EQ(a.getFloat("blend"), 0.25f);
    a.setBool("Multiroling", true);
    a.setInteger("CockpitDown", 1);
    a.setFloat("blend", 0.75f);
    EXPECT_TRUE(a.getBool("Multiroling"));
    EXPECT_FALSE(a.getBool("MultirolingN"));
    EXPECT_EQ(a.getInteger("CockpitDown"), 1);
    EXPECT_FLOAT_EQ(a.getFloat("blend"), 0.75f);

    // Opened after the valid calls, so the count below covers only what follows.
    LogCapture log;
    a.setBool("Missing", true);
    a.setInteger("Multiroling", 0); // right name, wrong type: nothing changes
    EXPECT_FALSE(a.getBool("Missing"));
    EXPECT_TRUE(a.getBool("Multiroling"));
    // The two refused writes and the read of Missing log one line each; reading Multiroling adds
    // none.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines().front().level, LogLevel::Warning);
}

// The roll runs its full turn and ends level whether the bool is cleared early (an enemy's
// 0.78 s reset) or late (the player's 1.5 s reset).
class RollReset : public ::testing::TestWithParam<float> {};

// The parameter is the time in seconds at which the bool is cleared: 0.5 falls inside the
// one-second roll and 1.5 falls after it. The 25 frames cover 2.5 s, long enough for either case
// to be back in Idle.
TEST_P(RollReset, RollTurnsOnceThroughAFullCircleAndEndsLevel) {
    const float resetAfter = GetParam();
    World world;
    auto& jet = world.createObject("jet");
    jet.transform().setLocalEulerAngles({0, 30, 0}); // the model's rest attitude is kept
    const Quat rest = jet.transform().localRotation();
    auto& a = jet.addComponent<Animator>();
    a.controller = rollController();
    world.frame(0.1);
    EXPECT_EQ(a.currentState(), "Idle");

    a.setBool("Multiroling", true);
    // The end attitude equals the rest attitude after no turn as well as after a full one, so the
    // signed steps are added up to prove that the turn happened.
    float turned = 0;
    float biggestStep = 0;
    float lastRoll = jet.transform().localEulerAngles().z;
    float clock = 0;
    for (int i = 0; i < 25; ++i) {
        if (clock >= resetAfter) a.setBool("Multiroling", false);
        world.frame(0.1);
        clock += 0.1f;
        const float roll = jet.transform().localEulerAngles().z;
        // deltaAngle takes the short way round, so a roll passing from 0 to 324 counts as -36 and
        // not as +324. This holds only while a frame turns less than 180 degrees.
        const float step = math::deltaAngle(lastRoll, roll);
        turned += step;
        biggestStep = std::max(biggestStep, std::abs(step));
        lastRoll = roll;
        // The sixth frame is 0.5 s into the motion, half way round, where the jet is furthest from
        // rest.
        if (i == 5) {
            EXPECT_GT(degreesFromRest(jet.transform(), rest), 90.0f);
        }
    }
    EXPECT_NEAR(turned, -360.0f, 0.1f); // rolling right: right wing down, exactly one turn
    EXPECT_LT(biggestStep, 90.0f);      // a continuous turn, not a jump
    EXPECT_LT(degreesFromRest(jet.transform(), rest), 0.01f);
    EXPECT_EQ(a.currentState(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Animator, RollReset, ::testing::Values(0.5f, 1.5f));

// The canopy track reaches -60 degrees in 2 s, so one second of motion gives -30. With the time
// scale at 0, only the unscaled mode gets there.
TEST(Animator, IntConditionStartsStateAndTimeModeDecidesWhetherItRunsWhileFrozen) {
    struct Case {
        Animator::UpdateMode mode;
        float timeScale;
        float expectedPitch;
    };
    const Case cases[] = {{Animator::UpdateMode::Normal, 1, -30},
                          {Animator::UpdateMode::Normal, 0, 0},
                          {Animator::UpdateMode::UnscaledTime, 0, -30}};
    for (const Case& k : cases) {
        World world;
        auto& root = world.createObject("cockpit");
        auto& canopy = world.createObject("Canopy", &root.transform());
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"CockpitDown", AnimatorParameterType::Int, 0}};
        c->states = {
            {"Open", {}, 1},
            {"Closing",
             Motion::fromTracks({motion::rotation("Canopy", {{0, {0, 0, 0}}, {2, {-60, 0, 0}}})}),
             1}};
        c->transitions = {{"", "Closing", {Cond::equals("CockpitDown", 1)}}};
        auto& a = root.addComponent<Animator>();
        a.controller = c;
        a.updateMode = k.mode;
        world.time().timeScale = k.timeScale;

        a.setInteger("CockpitDown", 1);
        world.run(11, 0.1); // enters on the first frame, then 1 s of motion
        // Expected in all three cases: a time scale of 0 holds back the motion, but not the change
        // of state.
        EXPECT_EQ(a.currentState(), "Closing");
        const float pitch = math::deltaAngle(0, canopy.transform().localEulerAngles().x);
        EXPECT_NEAR(pitch, k.expectedPitch, 0.01f)
            << "mode " << static_cast<int>(k.mode) << " scale " << k.timeScale;
    }
}

TEST(Animator, LeavingAStatePutsItsTransformChannelsBackToRestAndValueTracksReachSetters) {
    World world;
    auto& button = world.createObject("button");
    auto& label = world.createObject("Label", &button.transform());
    // A rest scale other than 1 shows later that the channel returns to the object's own rest and
    // not to a default.
    label.transform().setLocalScale({2, 2, 2});
    // Starts outside the track's 0 to 1 range, so a setter that was never called would show.
    float fill = -1;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"open", AnimatorParameterType::Bool, 0}};
    c->states = {{"Closed", {}, 1},
                 {"Open",
                  Motion::fromTracks({motion::scale("Label", {{0, {2, 2, 2}}, {1, {3, 3, 3}}}),
                                      motion::value("", {{0, 0}, {1, 1}},
                                                    [&](GameObject&, float v) { fill = v; })},
                                     true),
                  1}};
    c->transitions = {{"Closed", "Open", {Cond::isTrue("open")}},
                      {"Open", "Closed", {Cond::isFalse("open")}}};
    auto& a = button.addComponent<Animator>();
    a.controller = c;

    a.setBool("open", true);
    world.run(6, 0.1);
    // Six frames give 0.5 s of motion, half way from scale 2 to 3 and from fill 0 to 1.
    EXPECT_NEAR(label.transform().localScale().x, 2.5f, 1e-4f);
    EXPECT_NEAR(fill, 0.5f, 1e-4f);

    a.setBool("open", false);
    // One frame is enough because the transition to Closed has no exit time.
    world.frame(0.1);
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_EQ(label.transform().localScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(fill, 0.5f, 1e-4f); // values have no rest to go back to
}

TEST(Animator, TriggerIsUsedUpByTheTransitionItFires) {
    World world;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"hit", AnimatorParameterType::Trigger, 0}};
    Motion flash = Motion::fromTracks({motion::scale("", {{0, {1, 1, 1}}, {0.2f, {2, 2, 2}}})});
    c->states = {{"Idle", {}, 1}, {"Flash", flash, 1}};
    // The way back has no condition and waits only for the 0.2 s flash to finish. If the trigger
    // were still set, Idle would go straight into Flash again.
    c->transitions = {{"Idle", "Flash", {Cond::isTrue("hit")}}, {"Flash", "Idle", {}, true, 1.0f}};
    auto& a = world.createObject("hud").addComponent<Animator>();
    a.controller = c;

    a.setTrigger("hit");
    world.frame(0.1);
    EXPECT_EQ(a.currentState(), "Flash");
    world.run(5, 0.1);
    EXPECT_EQ(a.currentState(), "Idle"); // stays: the trigger was spent on the way in
}

// The copy is taken in mid-roll, when the model's current attitude is not its rest. If the copy
// took that attitude as its rest, the rest of its roll would be offset by the part already turned.
TEST(Animator, CloneAnimatesItsOwnPartsFromTheOriginalsRestPose) {
    World world;
    auto& jet = world.createObject("jet");
    auto& model = world.createObject("Model", &jet.transform());
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Multiroling", AnimatorParameterType::Bool, 0}};
    c->states = {{"Idle", {}, 1}, {"Roll", motion::barrelRoll({0, 0, 1}, -360, 1, "Model"), 1}};
    c->transitions = {{"Idle", "Roll", {Cond::isTrue("Multiroling")}}};
    auto& a = jet.addComponent<Animator>();
    a.controller = c;
    a.setBool("Multiroling", true);
    world.run(3, 0.1); // mid-roll, 0.2 s in

    auto& copy = world.clone(jet);
    // Set after cloning, so it stops the original alone and the copy rolls on.
    a.speed = 0; // the original holds where it is
    const Quat held = model.transform().localRotation();
    // The copy carries on from 0.2 s, and three more frames bring it to 0.5 s of the one-second
    // roll.
    world.run(3, 0.1);
    EXPECT_EQ(model.transform().localRotation(), held);
    const Transform* copiedModel = copy.transform().find("Model");
    ASSERT_NE(copiedModel, nullptr);
    // Half way through the copy's roll: upside down relative to the true rest attitude.
    EXPECT_NEAR(math::angle(copiedModel->localRotation(), math::identity()), 180.0f, 0.01f);
}
