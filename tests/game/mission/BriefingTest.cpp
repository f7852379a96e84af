/*
 * Runs the briefing screen from the first typed letter to the loaded level. The fixture links a
 * type writer to a Mission2, so the end of typing closes the canopy there, and the closed canopy
 * leads on to the loading panel, the ads and the scene load. The stored "level" setting ties the
 * steps together, since it selects the text and names the scene to load. The tests advance
 * simulated time and measure each step from the one before. The last test drives the older Mission
 * component, which has its own timing and shows no ads.
 */
#include <gtest/gtest.h>

#include "../frontend/FrontEndFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/Briefings.h"
#include "game/mission/Mission.h"
#include "game/mission/Mission2.h"
#include "game/mission/TypeWriter.h"

namespace {

// The pointers refer to objects built in the fixture's world. Once a scene has been switched, the
// tests read just the world and leave these pointers alone.
struct Briefing : FrontEndFixture {
    game::TypeWriter* writer = nullptr;
    game::Mission2* mission = nullptr;
    eng::Text* text = nullptr;
    eng::GameObject* loadingCanvas = nullptr;
    eng::Image* bar = nullptr;
    eng::Animator* canopy = nullptr;

    // No level leaves the setting unset, which is a different case from a stored empty string. The
    // scene message is what gets typed when the level has no briefing.
    explicit Briefing(std::optional<std::string> level, std::string sceneMessage = "scene text") {
        if (level) world.settings().setString("level", *level);
        // The scope lives until the constructor ends, so the references between writer, mission
        // and canopy are all set while it is still open.
        eng::BuildScope scope(world);
        auto& cockpit = world.createObject("cockpit");
        canopy = &cockpit.addComponent<eng::Animator>();
        auto controller = std::make_shared<eng::AnimatorController>();
        // This parameter is how the tests see the canopy: it reads 0 while open and 1 once closed.
        controller->parameters = {{"CockpitDown", eng::AnimatorParameterType::Int}};
        controller->states = {{"Open", {}, 1.0f}};
        canopy->controller = controller;
        loadingCanvas = &world.createObject("loading");
        loadingCanvas->setActive(false);
        bar = &world.createObject("bar").addComponent<eng::Image>();
        // The bar starts empty, so a positive fill later shows that load progress reached it.
        bar->setFillAmount(0);
        text = &world.createObject("text").addComponent<eng::Text>();
        auto& m = world.createObject("mission2").addComponent<game::Mission2>();
        m.loadingCanvas = loadingCanvas;
        m.Canopy = canopy;
        m.bar = bar;
        m.ButtonClick = silentClip("click");
        m.CanopyDownSound = silentClip("canopy");
        mission = &m;
        auto& w = world.createObject("writer").addComponent<game::TypeWriter>();
        w.message = std::move(sceneMessage);
        w.textComp = text;
        w.m2 = &m;
        w.typeSound1 = silentClip("tick", 0.5f);
        writer = &w;
    }
    int canopyParameter() const { return canopy->getInteger("CockpitDown"); }
};

TEST(Briefings, EachLevelHasItsTextAndTheTwinLevelsShareOne) {
    EXPECT_EQ(game::briefingFor("Scene2d 1"), game::briefingFor("Scene2d"));
    EXPECT_EQ(game::briefingFor("Scene1d 1"), game::briefingFor("Scene1d"));
    EXPECT_EQ(game::briefingFor("Scene1d")->size(), 239u);
    EXPECT_EQ(game::briefingFor("Scene0d a")->substr(0, 12), "Runway Test:");
    EXPECT_EQ(game::briefingFor("Scene6d")->substr(0, 2), "2 ");
    EXPECT_EQ(game::briefingFor("Scene5d")->substr(0, 2), "5 ");
    // The leading blank belongs to the text, so a trimmed briefing would fail here.
    EXPECT_EQ(game::briefingFor("Scene2d")->front(), ' ');
    // "Scene1" is just the start of a known name, so the lookup has to compare whole names.
    EXPECT_FALSE(game::briefingFor("Scene1"));
    EXPECT_FALSE(game::briefingFor(""));
}

TEST(Briefing, TheWholeSequenceRunsOnItsTimings) {
    Briefing f("Scene3d");
    const std::string brief(*game::briefingFor("Scene3d"));
    // Letters come 0.2 s apart with the first at the start, so the last one appears one pause
    // before this total: ten letters would give 2.0 s here and a last letter at 1.8 s.
    const double typed = static_cast<double>(brief.size()) * 0.2;
    f.frames();
    EXPECT_EQ(f.ads.count("hideBanner"), 1);
    EXPECT_EQ(f.ads.count("rectBanner"), 1);
    f.run(typed / 2);
    EXPECT_GT(f.text->text.size(), brief.size() / 2 - 3);
    EXPECT_LT(f.text->text.size(), brief.size() / 2 + 3);
    // A search from the back limited to position 0 can match at the very start alone, which makes
    // this a prefix test.
    EXPECT_EQ(brief.rfind(f.text->text, 0), 0u) << "typed from the start";
    EXPECT_GE(f.oneShotClips().size(), 1u) << "the letters tick";
    // runUntil returns the moment at which the condition held, so the differences below are
    // durations.
    const double lastLetter = f.runUntil([&] { return f.text->text == brief; });
    EXPECT_NEAR(lastLetter, typed - 0.2, 0.1);
    // A second after the last letter the canopy closes with its sound.
    const double closed = f.runUntil([&] { return f.canopyParameter() == 1; });
    EXPECT_NEAR(closed - lastLetter, 0.2 + 1.0, 0.05); // the last letter's pause, then a second
    const auto clips = f.oneShotClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "canopy"), 1);
    const double panel = f.runUntil([&] { return f.loadingCanvas->activeSelf(); });
    EXPECT_NEAR(panel - closed, 2.5, 0.05);
    f.runUntil([&] { return f.ads.count("hideRectBanner") > 0; });
    // These times all count from the closing of the canopy, so an error in one step does not shift
    // the expected value of the next.
    EXPECT_NEAR(f.ads.firstAt("interstitial") - closed, 3.5, 0.05);
    EXPECT_NEAR(f.ads.firstAt("hideRectBanner") - closed, 6.5, 0.05);
    ASSERT_TRUE(f.mission->asyncvar);
    // With activation held back the loaded scene cannot take over, which leaves time to watch the
    // bar fill.
    f.mission->asyncvar->allowSceneActivation = false;
    f.frames();
    EXPECT_GT(f.bar->fillAmount(), 0.0f);
    EXPECT_LT(f.bar->fillAmount(), 1.0f);
    f.frames(5); // held at 0.9: full from a progress of 0.5 on
    EXPECT_EQ(f.bar->fillAmount(), 1.0f);
    f.mission->asyncvar->allowSceneActivation = true;
    f.frames(4);
    EXPECT_EQ(f.world.activeSceneName(), "Scene3d");
}

TEST(Briefing, ALevelWithoutABriefingKeepsTheScenesText) {
    Briefing f("menu2", "Fly safe");
    // The second letter is due at 0.2 s, so after 0.05 s exactly one is out.
    f.run(0.05);
    EXPECT_EQ(f.text->text, "F");
    EXPECT_EQ(f.writer->message, "Fly safe");
}

TEST(Briefing, AnEmptyMessageClosesTheCanopyASecondAfterStart) {
    Briefing f("nowhere", "");
    // With nothing to type just the one-second wait remains, and the checks at 0.95 s and 1.05 s
    // enclose it.
    f.run(0.95);
    EXPECT_EQ(f.canopyParameter(), 0);
    f.run(0.1);
    EXPECT_EQ(f.canopyParameter(), 1);
}

TEST(Briefing, ClosingEarlyStartsLoadingAtOnceAndTheEndOfTypingChangesNothing) {
    Briefing f("Scene1d");
    f.run(2.0);
    // The 239 letters would need 47.8 s to type, so a scene loaded within the next 6.6 s can only
    // come from this call.
    f.mission->canopyDown();
    EXPECT_EQ(f.canopyParameter(), 1);
    const auto clicks = f.oneShotClips();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "canopy"), 1);
    f.run(6.6);
    EXPECT_EQ(f.world.activeSceneName(), "Scene1d");
}

TEST(Briefing, AnEmptyOrUnknownLevelLoadsNothingAndSaysSo) {
    for (std::optional<std::string> level : {std::optional<std::string>{}, std::optional<std::string>{""},
                                             std::optional<std::string>{"Scene9z"}}) {
        Briefing f(level, "");
        eng::LogCapture log;
        // The first part covers the one-second wait after an empty message, the second the 6.5 s
        // from the closed canopy to the end of the ads.
        f.run(1.2 + 6.6);
        EXPECT_EQ(f.mission->asyncvar, nullptr);
        EXPECT_TRUE(f.mission->chk1);
        EXPECT_EQ(f.world.activeSceneName(), "");
        EXPECT_EQ(log.texts(eng::LogLevel::Error).size(), 0u);
        EXPECT_EQ(log.texts(eng::LogLevel::Warning).size(), 1u);
    }
}

TEST(Briefing, LevelButtonsStoreTheLevelAndOpenTheBriefing) {
    Briefing f("Scene1d");
    f.mission->LoadLevel("Scene4d");
    // The setting is written within the call, while the scene changes in the frames that follow.
    EXPECT_EQ(f.world.settings().getString("level"), "Scene4d");
    f.frames();
    EXPECT_EQ(f.world.activeSceneName(), "mission2");
}

TEST(Mission, TheOlderBriefingLoadsFiveSecondsAfterTheCanopyWithoutAds) {
    FrontEndFixture f;
    f.world.settings().setString("level", "Scene2d");
    auto& bar = f.world.createObject("bar");
    // An x scale of 0 is the empty bar. The other two axes differ from it and from each other, so
    // a write to the wrong axis would show.
    bar.transform().setLocalScale({0, 2, 3});
    auto& m = f.world.createObject("mission").addComponent<game::Mission>();
    m.bar = &bar;
    f.frames();
    m.canopyDown();
    EXPECT_TRUE(m.chk);
    f.run(4.9);
    EXPECT_FALSE(m.asyncvar);
    f.frames(7);
    ASSERT_TRUE(m.asyncvar);
    m.asyncvar->allowSceneActivation = false;
    f.frames(5);
    // The x scale is twice the load progress: held at 0.9 it gives 1.8.
    EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1.8f);
    EXPECT_EQ(bar.transform().localScale().y, 2);
    EXPECT_TRUE(f.ads.calls.empty());
    m.asyncvar->allowSceneActivation = true;
    f.frames(2);
    EXPECT_EQ(f.world.activeSceneName(), "Scene2d");
}

} // namespace
