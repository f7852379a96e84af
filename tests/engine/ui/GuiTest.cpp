/*
 * Checks the immediate-mode Gui calls and the sprites drawn in code. A probe behaviour runs a
 * test's lambda in its GUI pass, a frame collects the result, and the test reads positions,
 * colours and textures back from the draw list. GUI coordinates have y pointing down from the top,
 * while pointers are given in screen coordinates with y upward, so button tests have to flip y.
 * The sprite tests need no world and look straight at the texture bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Sprites.h"

using namespace eng;

namespace {

// Runs a function in its GUI pass.
struct GuiProbe : Behaviour {
    // May be empty, since the component exists before its function is set; calling an empty
    // std::function would throw.
    std::function<void()> draw;
    void onGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public uitest::UiWorld {
protected:
    // The function runs later, during frames, so whatever it captures by reference must still be
    // alive then.
    GuiProbe& probe(std::function<void()> fn) {
        auto& p = world.createObject("gui").addComponent<GuiProbe>();
        p.draw = std::move(fn);
        return p;
    }
    TexturePtr tex = Sprites::circle().texture;
};

TEST_F(GuiTest, RotateAroundPivotTurnsClockwiseOnScreenAndColourTints) {
    probe([&] {
        Gui::setColor({1, 0, 0, 0.5f});
        // A quarter turn takes the top-right corner (150, 100), which is 50 right of the pivot, to
        // 50 below it at (100, 150). The bottom-right (150, 120) goes to (80, 150).
        Gui::rotateAroundPivot(90, {100, 100});
        Gui::drawTexture({100, 100, 50, 20}, tex);
    });
    frame();
    const auto& v = ui->drawList().vertices();
    ASSERT_EQ(v.size(), 4u);
    // Top-left stays on the pivot; the top-right corner swings down (y grows downward).
    EXPECT_NEAR(v[0].position.x, 100, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 100, 1e-3f);
    EXPECT_NEAR(v[1].position.x, 100, 1e-3f);
    EXPECT_NEAR(v[1].position.y, 150, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 80, 1e-3f);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(GuiTest, EachBehaviourStartsWithAPlainColourAndMatrix) {
    // Changes the colour and matrix but draws nothing, so the four vertices below belong to the
    // second probe. That one must come out white and unrotated, with neither setting carried over.
    probe([&] {
        Gui::setColor({0, 0, 0, 1});
        Gui::rotateAroundPivot(45, {0, 0});
    });
    probe([&] { Gui::drawTexture({10, 20, 30, 40}, tex); });
    frame();
    const auto& v = ui->drawList().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vec2(10, 20));
    EXPECT_EQ(v[2].position, Vec2(40, 60));
    EXPECT_EQ(v[0].color, Color{});
}

TEST_F(GuiTest, ScaleToFitKeepsTheTexturesShapeInsideTheRect) {
    // The circle's texture is square, so the largest fit in 200 x 100 is 100 x 100. The spare
    // width is shared, 50 on each side, giving x 50..150.
    probe([&] { Gui::drawTexture({0, 0, 200, 100}, tex, ScaleMode::ScaleToFit); });
    frame();
    const auto& v = ui->drawList().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vec2(50, 0));
    EXPECT_EQ(v[2].position, Vec2(150, 100));
}

TEST_F(GuiTest, LabelDrawsItsTextInsideTheRectInTheStylesColour) {
    GuiStyle style = GuiStyle::label();
    style.textColor = {1, 1, 0, 1};
    style.fontSize = 24;
    probe([&] { Gui::label({300, 40, 200, 30}, "12 m.", style); });
    frame();
    const auto& v = ui->drawList().vertices();
    // The space in the text moves the pen on but adds no quad.
    ASSERT_EQ(v.size(), 4u * 4); // four visible glyphs
    for (const UiVertex& p : v) {
        EXPECT_GE(p.position.x, 300);
        EXPECT_GE(p.position.y, 40);
        EXPECT_EQ(p.color, style.textColor);
    }
    // The glyphs must come from the shared atlas of the style's own size, not from another size
    // scaled to fit.
    EXPECT_EQ(ui->drawList().batches().back().texture, Font::get(FontStyle::Normal)->atlas(24).texture);
}

// Press inside and release inside clicks once, in the release frame; where two buttons
// overlap, the one drawn first takes the click.
TEST_F(GuiTest, ButtonClicksOnReleaseInsideAndOnlyOneButtonTakesIt) {
    // The frames counter goes up once per GUI pass, so clickFrame tells in which pass the button
    // returned true: 1 for the press, 2 for the release.
    int first = 0, second = 0, frames = 0, clickFrame = -1;
    probe([&] {
        ++frames;
        if (Gui::button({100, 100, 200, 50}, "reset")) {
            ++first;
            clickFrame = frames;
        }
        if (Gui::button({150, 100, 200, 50}, "other")) ++second;
    });
    // GUI (160, 120) is screen (160, 1080 - 120).
    const Vec2 inside{160, 960};
    // The point lies in the overlap of the two buttons, x 150..300. The extra frame after the
    // release shows that the click is not reported again.
    ui->setPointer(1, inside, true);
    frame();
    ui->setPointer(1, inside, false);
    frame();
    frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(clickFrame, 2);

    ui->setPointer(1, {160, 500}, true); // pressed outside, released inside: no click
    frame();
    // Slides onto the button with the press still held. The press began elsewhere, so the button
    // does not own it.
    ui->setPointer(1, inside, true);
    frame();
    ui->setPointer(1, inside, false);
    frame();
    EXPECT_EQ(first, 1);
}

TEST(GuiOutsideAWorld, CallsDoNothing) {
    // No World with a UI: nothing to draw into, no crash, no click.
    EXPECT_FALSE(Gui::button({0, 0, 10, 10}, "x"));
    // The rotation has nowhere to be kept, so the matrix read next is still the identity.
    Gui::rotateAroundPivot(30, {1, 1});
    EXPECT_EQ(Gui::matrix(), ui::Mat3(1.0f));
}

// ---- procedural sprites ------------------------------------------------------------------

struct SpriteCase {
    const char* name;
    // Called twice by the test: once for the sprite and once more to see that the same texture
    // comes back.
    Sprite (*make)();
};

class ProceduralSprite : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(ProceduralSprite, HasSoftEdgesClearCornersAndIsMadeOnce) {
    const Sprite s = GetParam().make();
    ASSERT_TRUE(s.texture);
    const Texture& t = *s.texture;
    ASSERT_EQ(t.rgba.size(), static_cast<std::size_t>(t.width * t.height * 4));
    int partial = 0, solid = 0;
    // Walks the alpha bytes, the fourth of each texel. Partly clear texels show a soft edge, and
    // those of 200 or more show a body; an alpha of 220 counts as both.
    for (std::size_t i = 3; i < t.rgba.size(); i += 4) {
        partial += t.rgba[i] > 0 && t.rgba[i] < 255;
        solid += t.rgba[i] >= 200;
    }
    EXPECT_GT(partial, 0);
    EXPECT_GT(solid, 0);
    // The rounded panel is left out of the corner check; the other shapes must be fully clear
    // there.
    if (std::string(GetParam().name) != "roundedPanel") {
        EXPECT_EQ(t.rgba[3], 0); // top-left corner
    }
    // Compares the texture handles, not their contents: a second call must hand back the texture
    // already made.
    EXPECT_EQ(GetParam().make().texture, s.texture);
}

INSTANTIATE_TEST_SUITE_P(
    All, ProceduralSprite,
    ::testing::Values(SpriteCase{"roundedPanel", &Sprites::roundedPanel},
                      SpriteCase{"circle", &Sprites::circle}, SpriteCase{"ring", &Sprites::ring},
                      SpriteCase{"arrow", &Sprites::arrow}, SpriteCase{"star", &Sprites::star},
                      SpriteCase{"lock", &Sprites::lock},
                      SpriteCase{"crosshair", &Sprites::crosshair},
                      SpriteCase{"radarDisc", &Sprites::radarDisc},
                      SpriteCase{"radarBeam", &Sprites::radarBeam},
                      SpriteCase{"joystickBase", &Sprites::joystickBase},
                      SpriteCase{"joystickKnob", &Sprites::joystickKnob}),
    [](const ::testing::TestParamInfo<SpriteCase>& p) { return std::string(p.param.name); });

} // namespace
