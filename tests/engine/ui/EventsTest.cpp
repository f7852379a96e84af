#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

using namespace eng;
using uitest::UiWorld;

namespace {

// ---- routing to the top-most widget ------------------------------------------------------

struct ClickCase {
    // Becomes the last part of the generated test's name, so it must be unique in its list and
    // hold only letters, digits and underscores.
    const char* name;
    Vec2 press, release;
    // Clicks expected on each button after the whole press, move and release.
    int clicksA, clicksB;
};

// A at x 100..300, B at x 200..400 over it (created later, so drawn on top); both y 100..200.
class OverlappingButtons : public UiWorld, public ::testing::WithParamInterface<ClickCase> {
protected:
    // The listener keeps a reference to the counter, so pass one that lives as long as the button
    // can still be clicked. Creation order matters to callers: of two overlapping buttons on one
    // canvas, the later one is on top.
    Button& button(const char* name, Vec4 r, int& clicks) {
        Image& img = box(name, r);
        Button& b = img.gameObject().addComponent<Button>();
        b.onClick.addListener([&clicks] { ++clicks; });
        return b;
    }
    // Takes three frames: press, move with the button still held, then release on the spot moved
    // to. Keeping the move apart from the release lets a case drag off a button before letting go.
    // When press and release are equal, the middle frame is simply a held pointer.
    void click(Vec2 press, Vec2 release) {
        ui->setPointer(7, press, true);
        frame();
        ui->setPointer(7, release, true);
        frame();
        ui->setPointer(7, release, false);
        frame();
    }
    // GoogleTest builds a new fixture for each test, so the counts start from zero in every case.
    int clicksA = 0, clicksB = 0;
};

// At (250, 150) both rectangles contain the point and only B may count. In releaseOverAnother the
// press at x 150 belongs to A and the release at x 350 lies over B, so neither clicks: a click
// needs both ends on the same widget.
TEST_P(OverlappingButtons, ClickGoesToTheTopMostWidgetUnderThePress) {
    const ClickCase c = GetParam();
    button("A", {100, 100, 200, 100}, clicksA);
    button("B", {200, 100, 200, 100}, clicksB);
    click(c.press, c.release);
    EXPECT_EQ(clicksA, c.clicksA);
    EXPECT_EQ(clicksB, c.clicksB);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, OverlappingButtons,
    ::testing::Values(ClickCase{"overlap", {250, 150}, {250, 150}, 0, 1},
                      ClickCase{"onlyA", {150, 150}, {150, 150}, 1, 0},
                      ClickCase{"onlyB", {350, 150}, {350, 150}, 0, 1},
                      ClickCase{"dragOffBeforeRelease", {350, 150}, {600, 150}, 0, 0},
                      ClickCase{"releaseOverAnother", {150, 150}, {350, 150}, 0, 0},
                      ClickCase{"nothingThere", {700, 700}, {700, 700}, 0, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& p) { return std::string(p.param.name); });

TEST_F(OverlappingButtons, NonTargetGraphicsAndDisabledButtonsLetPressesThrough) {
    // Both buttons fill the same rectangle, so B, made second, would normally take the press.
    Button& lower = button("A", {100, 100, 200, 100}, clicksA);
    Button& upper = button("B", {100, 100, 200, 100}, clicksB);
    // Takes B's image out of hit testing, and with it the button, since the pointer finds a button
    // through the graphic on its object. The press then reaches A underneath.
    upper.getComponent<Image>()->raycastTarget = false;
    click({150, 150}, {150, 150});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    lower.interactable = false; // still hit, but does not click
    click({150, 150}, {150, 150});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(OverlappingButtons, AWidgetMovedAfterItsSiblingsIsOnTopOfThem) {
    Button& lower = button("A", {100, 100, 200, 100}, clicksA);
    button("B", {200, 100, 200, 100}, clicksB);
    lower.transform().setAsLastSibling();
    EXPECT_EQ(lower.transform().siblingIndex(), canvas->transform().childCount() - 1);
    click({250, 150}, {250, 150});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(OverlappingButtons, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
    Canvas& front = createCanvas(world, "front");
    // F is made before A, so on creation order alone A would be on top. The higher sort order of
    // F's canvas has to outweigh that.
    front.sortOrder = 1;
    // Covers the whole reference layout, so a press anywhere on the screen lands on F first.
    Image& img = box("F", {0, 0, 1920, 1080}, &front.transform());
    int f = 0;
    img.gameObject().addComponent<Button>().onClick.addListener([&f] { ++f; });
    button("A", {100, 100, 200, 100}, clicksA);
    click({150, 150}, {150, 150});
    EXPECT_EQ(f, 1);
    EXPECT_EQ(clicksA, 0);
}

// ---- hover, press, tint ------------------------------------------------------------------

TEST_F(UiWorld, ButtonReportsEnterDownUpExitAndTintsItsGraphic) {
    Image& img = box("fire", {100, 100, 200, 100});
    Button& b = img.gameObject().addComponent<Button>();
    std::vector<std::string> seen;
    b.onEnter.addListener([&] { seen.push_back("enter"); });
    b.onDown.addListener([&] { seen.push_back("down"); });
    b.onUp.addListener([&] { seen.push_back("up"); });
    b.onExit.addListener([&] { seen.push_back("exit"); });
    b.onClick.addListener([&] { seen.push_back("click"); });

    // Hovering without a press comes first, so that the highlighted colour can be seen before the
    // pressed one replaces it.
    ui->setPointer(1, {150, 150}, false);
    frame();
    EXPECT_EQ(img.tint, b.highlightedColor);
    ui->setPointer(1, {160, 150}, true);
    frame();
    EXPECT_EQ(img.tint, b.pressedColor);
    // No release is sent before the removal. Removing a held pointer must itself act as a release
    // where the pointer last was, otherwise a finger lifted from a touch screen would never click.
    ui->removePointer(1); // a lifted finger: released over the button, then gone
    frame();
    EXPECT_EQ(img.tint, b.normalColor);
    // The last three entries come from the single frame after the removal: up goes before click,
    // and exit closes the sequence.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UiWorld, AFingerPutDownAgainRightAfterItWasLiftedStillClicks) {
    Image& img = box("close", {100, 100, 200, 100});
    int clicks = 0;
    img.gameObject().addComponent<Button>().onClick.addListener([&clicks] { ++clicks; });
    ui->setPointer(7, {150, 150}, true);
    frame();
    ui->setPointer(7, {150, 150}, false);
    frame();
    EXPECT_EQ(clicks, 1);
    // The removal and the new press share id 7 and are queued with no frame between them. The
    // press must not overwrite the removal, so they are taken in one after the other.
    ui->removePointer(7);
    ui->setPointer(7, {150, 150}, true); // the next tap, queued behind the lift
    // Two frames, one for the lift and one for the press queued behind it. Only then is the
    // release sent, which makes the second click.
    frame();
    frame();
    ui->setPointer(7, {150, 150}, false);
    frame();
    EXPECT_EQ(clicks, 2);
}

// A quick click, as a touchpad tap or a fast finger gives: pressed and released before the
// frame takes its input in. Every kind of pointer must still click.
struct QuickClickCase {
    const char* name;
    // Queues a press and its release without running a frame. The mouse and finger cases go in
    // through Input, while the injected case talks to UiSystem directly, hence both arguments.
    std::function<void(Input&, UiSystem&)> tap;
};

// Builds its own world because the mouse and finger cases need an Input subsystem beside the UI.
// The world owns both subsystems, and the raw pointers are only for the tests to reach them.
class QuickClicks : public ::testing::TestWithParam<QuickClickCase> {
protected:
    QuickClicks() : world({}, uitest::screen(1920, 1080)) {
        input = &world.addSubsystem(std::make_unique<Input>(world));
        ui = &world.addSubsystem(std::make_unique<UiSystem>());
        Canvas& canvas = createCanvas(world);
        GameObject& go = createUiObject(world, "VIEW", &canvas.transform());
        auto* rt = go.getComponent<RectTransform>();
        // With the anchors and pivot at the parent's bottom-left, the anchored position below is
        // the button's own bottom-left corner. It covers x 100..300 and y 100..200, which contains
        // the points used by the three kinds of tap.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {200, 100};
        rt->setAnchoredPosition({100, 100});
        go.addComponent<Image>();
        Button& b = go.addComponent<Button>();
        b.onDown.addListener([this] { seen.push_back("down"); });
        b.onUp.addListener([this] { seen.push_back("up"); });
        b.onClick.addListener([this] { seen.push_back("click"); });
        // Rests the mouse on the button and lets one frame see it there, so the mouse case only
        // has to press and release.
        input->setMousePosition({150, 150});
        world.frame(1.0 / 60);
    }
    World world;
    Input* input = nullptr;
    UiSystem* ui = nullptr;
    std::vector<std::string> seen;
};

TEST_P(QuickClicks, APressAndReleaseInsideOneFrameClicks) {
    const std::vector<std::string> once{"down", "up", "click"};
    for (int taps = 1; taps <= 2; ++taps) { // a second tap in the very next frame counts too
        // The same world serves both rounds, so the events of the single tap must be dropped
        // before the double one is counted.
        seen.clear();
        // One frame follows each tap, so the second tap is queued right after the frame that first
        // saw the first one.
        for (int f = 0; f < taps; ++f) {
            GetParam().tap(*input, *ui);
            world.frame(1.0 / 60);
        }
        // Spare frames let events that were spread over several frames arrive, and would also show
        // a click reported twice.
        for (int f = 0; f < 3; ++f) world.frame(1.0 / 60);
        std::vector<std::string> expected;
        // Two taps expect down, up, click, down, up, click: the taps may neither merge nor
        // interleave.
        for (int i = 0; i < taps; ++i) expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_EQ(seen, expected) << taps << " taps";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, QuickClicks,
    ::testing::Values(QuickClickCase{"mouse",
                                     [](Input& in, UiSystem&) {
                                         in.setMouseButton(0, true);
                                         in.setMouseButton(0, false);
                                     }},
                      QuickClickCase{"finger",
                                     [](Input& in, UiSystem&) {
                                         in.beginTouch(3, {160, 150});
                                         in.endTouch(3);
                                     }},
                      QuickClickCase{"injected",
                                     [](Input&, UiSystem& ui) {
                                         ui.setPointer(9, {170, 150}, true);
                                         ui.setPointer(9, {170, 150}, false);
                                     }}),
    [](const ::testing::TestParamInfo<QuickClickCase>& p) { return std::string(p.param.name); });

// Handlers on the hit graphic and its parents hear enter and exit; the nearest takes the press.
TEST_F(UiWorld, AnyComponentCanHandlePointerEventsAndTheNearestTakesThePress) {
    // Logs what it hears, to show that a component other than the built-in widgets gets pointer
    // events by implementing PointerHandler.
    struct Recorder : Behaviour, PointerHandler {
        std::vector<std::string> log;
        void onPointerEnter(const PointerEventData&) override { log.push_back("enter"); }
        void onPointerExit(const PointerEventData&) override { log.push_back("exit"); }
        void onPointerDown(const PointerEventData&) override { log.push_back("down"); }
        void onPointerUp(const PointerEventData&) override { log.push_back("up"); }
    };
    GameObject& dial = place("dial", {100, 100, 200, 200});
    auto& outer = dial.addComponent<Recorder>();
    // Child positions count from the parent's corner, so the knob covers 150..250 on both axes and
    // the pointer at (200, 200) hits it in the middle of the dial.
    Image& knob = box("knob", {50, 50, 100, 100}, &dial.transform());
    auto& inner = knob.gameObject().addComponent<Recorder>();

    ui->setPointer(3, {200, 200}, true);
    frame();
    ui->setPointer(3, {200, 200}, false);
    frame();
    // Moves off both objects with nothing held, which gives each of them its exit.
    ui->setPointer(3, {900, 900}, false);
    frame();
    EXPECT_EQ(inner.log, (std::vector<std::string>{"enter", "down", "up", "exit"}));
    // The dial hears the pointer come and go through its child, but no down or up, because the
    // knob's own handler has already taken the press.
    EXPECT_EQ(outer.log, (std::vector<std::string>{"enter", "exit"}));
}

// ---- slider ------------------------------------------------------------------------------

struct DragCase {
    const char* name;
    SliderDirection direction;
    bool whole;
    Vec2 press, drag;        // fractions of the track
    // Values expected in the range 10..20 after the press and after the drag.
    float pressValue, dragValue;
};

class SliderDrag : public UiWorld, public ::testing::WithParamInterface<DragCase> {};

// A track at (100, 100) of 400 x 40 with a fill child; range 10..20.
TEST_P(SliderDrag, PointerPositionMapsToValue) {
    const DragCase c = GetParam();
    Image& track = box("track", {100, 100, 400, 40});
    Slider& s = track.gameObject().addComponent<Slider>();
    // Starts with no size, so the extent checked at the end can only come from the slider, which
    // lays out its fillRect itself.
    Image& fill = box("fill", {0, 0, 0, 0}, &track.transform());
    // Keeps the fill from being hit in place of the track it lies over.
    fill.raycastTarget = false;
    s.fillRect = fill.getComponent<RectTransform>();
    s.direction = c.direction;
    // The range is set before the listener is added, so the changes recorded are those made by the
    // pointer.
    s.setMinValue(10);
    s.setMaxValue(20);
    s.setWholeNumbers(c.whole);
    std::vector<float> changes;
    s.onValueChanged.addListener([&](float v) { changes.push_back(v); });

    // Turns a fraction of the track into a screen point: (0.25, 0.5) becomes (200, 120).
    auto at = [](Vec2 f) { return Vec2(100 + 400 * f.x, 100 + 40 * f.y); };
    ui->setPointer(1, at(c.press), true);
    frame();
    EXPECT_NEAR(s.value(), c.pressValue, 1e-4f);
    // The pointer is still held, so the slider keeps following it even outside the track. In
    // beyondTheEnd it goes to (700, 220) and the value stops at 20.
    ui->setPointer(1, at(c.drag), true);
    frame();
    EXPECT_NEAR(s.value(), c.dragValue, 1e-4f);
    EXPECT_EQ(changes.back(), s.value());

    // The fill covers the track from the start edge up to the value.
    Vec2 corners[4];
    fill.getComponent<RectTransform>()->screenCorners(corners);
    // For leftToRight the value 17.5 gives t = 0.75 and a right edge at 400. For rightToLeft the
    // value 11 gives t = 0.1 and a left edge at 460.
    const float t = s.normalizedValue();
    if (c.direction == SliderDirection::LeftToRight) {
        EXPECT_NEAR(corners[2].x, 100 + 400 * t, 1e-3f);
    } else if (c.direction == SliderDirection::RightToLeft) {
        EXPECT_NEAR(corners[0].x, 500 - 400 * t, 1e-3f);
    }
}

// Left to right, 0.25 of the track gives 10 + 10 * 0.25 = 12.5; right to left it gives 20 - 2.5 =
// 17.5. The vertical case reads only y. With whole numbers, 13.3 rounds to 13 and 16.6 to 17.
INSTANTIATE_TEST_SUITE_P(
    Directions, SliderDrag,
    ::testing::Values(
        DragCase{"leftToRight", SliderDirection::LeftToRight, false, {0.25f, 0.5f}, {0.75f, 0.5f}, 12.5f, 17.5f},
        DragCase{"beyondTheEnd", SliderDirection::LeftToRight, false, {0.5f, 0.5f}, {1.5f, 3}, 15, 20},
        DragCase{"rightToLeft", SliderDirection::RightToLeft, false, {0.25f, 0.5f}, {0.9f, 0.5f}, 17.5f, 11},
        DragCase{"bottomToTop", SliderDirection::BottomToTop, false, {0.1f, 0.25f}, {0.9f, 1}, 12.5f, 20},
        DragCase{"wholeNumbers", SliderDirection::LeftToRight, true, {0.33f, 0.5f}, {0.66f, 0.5f}, 13, 17}),
    [](const ::testing::TestParamInfo<DragCase>& p) { return std::string(p.param.name); });

// Setting 3 is clamped to 1 and notifies once. Setting 1 again changes nothing, and the silent
// setter moves the value without a call, so the count stays at one.
TEST(SliderValue, ClampsAndNotifiesOnlyOnChange) {
    World world;
    Slider& s = createUiObject(world, "s").addComponent<Slider>();
    int calls = 0;
    s.onValueChanged.addListener([&](float) { ++calls; });
    s.setValue(3); // max 1
    s.setValue(1);
    s.setValueWithoutNotify(0.5f);
    EXPECT_EQ(s.value(), 0.5f);
    EXPECT_EQ(calls, 1);
}

// ---- joystick ----------------------------------------------------------------------------

class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() : world({}, uitest::screen(1920, 1080)) {
        input = &world.addSubsystem(std::make_unique<Input>(world));
        ui = &world.addSubsystem(std::make_unique<UiSystem>());
        Canvas& canvas = createCanvas(world);
        GameObject& base = createUiObject(world, "joystick", &canvas.transform());
        auto* rt = base.getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {200, 200};
        rt->setAnchoredPosition({100, 100}); // centre at screen (200, 200)
        base.addComponent<Image>();
        stick = &base.addComponent<Joystick>();
        GameObject& k = createUiObject(world, "knob", &base.transform());
        // Lets presses on the knob fall through to the base, which carries the Joystick.
        k.addComponent<Image>().raycastTarget = false;
        stick->knob = k.getComponent<RectTransform>();
    }
    void frame() { world.frame(1.0 / 60); }
    // Reads the axes by name through Input, as game code would, and not from the stick itself.
    Vec2 axes() const { return {input->getAxis("Horizontal"), input->getAxis("Vertical")}; }

    World world;
    Input* input = nullptr;
    UiSystem* ui = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DragWritesAxesWithinTheRadiusAndReleaseRecentres) {
    // The base is 200 wide, so its radius is 100, and 50 pixels right of the centre gives 0.5.
    ui->setPointer(1, {250, 200}, true); // half way right
    frame();
    EXPECT_NEAR(stick->value().x, 0.5f, 1e-4f);
    ui->setPointer(1, {200, 600}, true); // far above: clamped to the rim
    // The stick's own value is ready after one frame, as checked above. The second frame gives the
    // axes, read through Input, time to follow.
    frame();
    frame();
    EXPECT_NEAR(stick->value().x, 0, 1e-4f);
    EXPECT_NEAR(stick->value().y, 1, 1e-4f);
    EXPECT_NEAR(axes().y, 1, 1e-4f);
    // The pointer is 400 above the centre, but the knob stops at the radius of 100.
    EXPECT_NEAR(stick->knob->anchoredPosition().y, 100, 1e-3f);

    ui->setPointer(1, {200, 600}, false);
    frame();
    frame();
    EXPECT_EQ(stick->value(), Vec2(0));
    EXPECT_EQ(stick->knob->anchoredPosition(), Vec2(0));
    EXPECT_NEAR(axes().x, 0, 1e-4f);
    EXPECT_NEAR(axes().y, 0, 1e-4f);
}

TEST_F(JoystickTest, HidingTheStickReleasesTheAxes) {
    ui->setPointer(1, {150, 200}, true);
    frame();
    frame();
    EXPECT_NEAR(axes().x, -0.5f, 1e-4f);
    // The pointer is still down, so no release will come to recentre the stick. Deactivating it
    // has to clear the axis, or it would stay at -0.5.
    stick->gameObject().setActive(false);
    frame();
    EXPECT_NEAR(axes().x, 0, 1e-4f);
}

} // namespace
