/*
 * Drives the radial dial through real frames, with a simulated pointer passing through the UI
 * system, and checks its fill, value, label and knob. DialFixture loads a scene by name and builds
 * the dial in it; each test then runs one frame before it touches the pointer, so the dial has
 * started. RadialSliderValue is static and survives from one dial to the next, while the "st"
 * marker lives in the settings of each world. One test calls the pointer handlers directly,
 * because its canvas is built without a raycaster.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/RadialSlider.h"

using namespace eng;
using game::RadialSlider;

namespace {

// The scenes build nothing. Only their names matter, since the dial's starting level is checked
// under each of them.
SceneRegistry levelScenes() {
    SceneRegistry scenes;
    scenes.add("Scene2d", [](World&) {});
    scenes.add("Scene4d", [](World&) {});
    return scenes;
}

// A dial of 200 x 200 pixels in the middle of a 1920 x 1080 screen, with its label, knob,
// tutorial and hand, in a level scene.
struct DialFixture {
    static constexpr Vec2 centre{960, 540};
    World world;
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
    UiSystem& ui = world.addSubsystem(std::make_unique<UiSystem>());
    RadialSlider* dial = nullptr;
    Image* fill = nullptr;
    Text* label = nullptr;
    GameObject *knob = nullptr, *tut = nullptr, *hand = nullptr;

    explicit DialFixture(const char* scene, bool raycaster = true) : world(levelScenes()) {
        // The lookup result is used unchecked, so the name must be one of those registered in
        // levelScenes. Loading comes before building, so the dial is created in the scene it is
        // tested in.
        world.loadSceneNow(*world.scenes().find(scene));
        input.setMousePosition({0, 0}); // an unplaced mouse sits mid-screen, over the dial
        BuildScope build(world);
        // Without a raycaster the canvas is a bare component on a UI object, which skips whatever
        // createCanvas sets up for pointer hits.
        Canvas& canvas = raycaster ? createCanvas(world)
                                   : createUiObject(world, "Canvas").addComponent<Canvas>();
        GameObject& obj = createUiObject(world, "dial", &canvas.transform());
        obj.getComponent<RectTransform>()->sizeDelta = {200, 200};
        fill = &obj.addComponent<Image>();
        fill->type = ImageType::Filled;
        fill->setFillAmount(0);
        label = &createUiObject(world, "label", &obj.transform()).addComponent<Text>();
        knob = &createUiObject(world, "knob", &obj.transform());
        // The knob lies over the dial, so it is taken out of hit testing to leave the pointer to
        // the dial's own image.
        knob->addComponent<Image>().raycastTarget = false;
        tut = &createUiObject(world, "tut", &canvas.transform());
        hand = &createUiObject(world, "hand", &canvas.transform());
        // Only the knob, tutorial and hand are assigned below. The tests expect the dial to drive
        // the image on its own object and the child label without being given either.
        dial = &obj.addComponent<RadialSlider>();
        dial->Knob = knob->getComponent<Image>();
        dial->tut = tut;
        dial->Hand = hand;
    }

    void frames(int n) { world.run(n, 1.0 / 60); }
    // A finger pressed at `offset` from the dial's centre, held for a few frames.
    void press(Vec2 offset) {
        // The pointer stays down afterwards, so a second press at another offset acts as a drag
        // and not as a new touch.
        ui.setPointer(1, centre + offset, true);
        frames(3);
    }
};

} // namespace

TEST(RadialSlider, FirstRunWritesTheMarkerAndLevelFourStartsFull) {
    struct Case {
        const char* scene;
        bool seenBefore;
        bool tutShown;
        float value, angle;
    };
    for (const Case& c : {Case{"Scene4d", false, true, 1.0f, RadialSlider::FullArc},
                          Case{"Scene2d", true, false, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.scene);
        DialFixture f(c.scene);
        // The marker has to be stored before the first frame, because the dial acts on it when it
        // starts. Either way it reads 1 afterwards.
        if (c.seenBefore) f.world.settings().setInt("st", 1);
        RadialSlider::RadialSliderValue = 0.7f; // whatever an earlier dial left
        f.frames(1);
        EXPECT_EQ(f.world.settings().getInt("st"), 1);
        EXPECT_EQ(f.tut->activeSelf(), c.tutShown);
        EXPECT_FLOAT_EQ(RadialSlider::RadialSliderValue, c.value);
        EXPECT_FLOAT_EQ(f.dial->angle, c.angle);
        EXPECT_FLOAT_EQ(f.fill->fillAmount(), c.angle);
    }
}

// The angle is a fraction of a full turn, counted from 9 o'clock by way of 6 o'clock. For (-50,
// -30) it is atan(30/50) = 30.96 degrees, or 0.0860, and the label shows the whole degrees, 30.
// Anything beyond FullArc stays at FullArc up to 0.8 of a turn; past that the dial snaps to empty.
TEST(RadialSlider, FingerDirectionSetsFillValueLabelAndKnob) {
    struct Case {
        const char* where;
        Vec2 offset;
        float angle;
        const char* label;
    };
    const float full = RadialSlider::FullArc;
    const Case cases[] = {
        {"9 o'clock just below the centre line", {-60, -0.5f}, 0.0013f, "0"},
        {"a little below 9 o'clock", {-50, -30}, 0.0860f, "30"},
        {"6 o'clock", {0, -60}, full, "59"},
        {"3 o'clock", {60, 0}, full, "59"},
        {"12 o'clock", {0, 60}, full, "59"},
        {"upper left snaps to empty", {-50, 20}, 0.0f, "0"},
        {"just left of 12 o'clock (0.79) is still full", {-14.92f, 58.11f}, full, "59"},
        {"the empty sector starts past 0.8 (0.85)", {-35.27f, 48.54f}, 0.0f, "0"},
    };
    DialFixture f("Scene2d");
    f.frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        f.press(c.offset);
        EXPECT_NEAR(f.dial->angle, c.angle, 1e-4f);
        EXPECT_NEAR(f.fill->fillAmount(), c.angle, 1e-4f);
        EXPECT_NEAR(RadialSlider::RadialSliderValue, c.angle / full, 1e-3f);
        EXPECT_EQ(f.label->text, c.label);
        // The knob follows the whole degrees on the label, not the exact angle: 30 puts it at 1.25
        // and 0 at -28.75. deltaAngle accepts the latter when it is reported as 331.25.
        const float knobZ = std::stof(c.label) - 28.75f;
        EXPECT_NEAR(math::deltaAngle(f.knob->transform().localEulerAngles().z, knobZ), 0, 1e-3f);
    }
}

TEST(RadialSlider, OnlyAPressedPointerOverTheDialTurnsIt) {
    DialFixture f("Scene2d");
    f.frames(1);
    f.ui.setPointer(1, DialFixture::centre + Vec2{0, -60}, false); // hovering
    f.frames(3);
    EXPECT_EQ(f.dial->angle, 0.0f);

    f.press({0, -60});
    EXPECT_FLOAT_EQ(f.dial->angle, RadialSlider::FullArc);
    // This spot lies in the empty sector, so a dial still following the pointer would drop to 0. A
    // full arc afterwards shows that the release ended tracking. The slide to -300 further down
    // works the same way, and also lies outside the dial's half width of 100.
    f.ui.setPointer(1, DialFixture::centre + Vec2{-60, 20}, false); // released
    f.frames(3);
    EXPECT_FLOAT_EQ(f.dial->angle, RadialSlider::FullArc);

    // Pressed, then slid off the dial: tracking ends with the exit.
    f.press({0, -60});
    f.ui.setPointer(1, DialFixture::centre + Vec2{-300, 20}, true);
    f.frames(3);
    EXPECT_FLOAT_EQ(f.dial->angle, RadialSlider::FullArc);
}

TEST(RadialSlider, EnteringOnALaterRunHidesTheHandTwoSecondsLater) {
    DialFixture f("Scene2d");
    f.world.settings().setInt("st", 1);
    f.frames(1);
    EXPECT_FALSE(f.tut->activeSelf());
    // Hovering is enough to start the countdown. After 110 frames, 1.83 s, the hand is still
    // visible; 15 more make 2.08 s and it is gone.
    f.ui.setPointer(1, DialFixture::centre, false);
    f.frames(110);
    EXPECT_TRUE(f.hand->activeSelf());
    f.frames(15);
    EXPECT_FALSE(f.hand->activeSelf());
}

TEST(RadialSlider, WithoutARaycasterItWarnsOnEntryAndDoesNotTurn) {
    DialFixture f("Scene2d", false);
    f.frames(1);
    // The capture begins after the starting frame, so only messages from the calls below are
    // counted, and the two handlers together must give exactly one warning.
    LogCapture log;
    PointerEventData e;
    // 6 o'clock would fill the whole arc if the dial tracked it, so an angle of 0 proves that the
    // press was ignored.
    e.position = DialFixture::centre + Vec2{0, -60};
    f.dial->onPointerEnter(e);
    f.dial->onPointerDown(e);
    f.frames(3);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(f.dial->angle, 0.0f);
}
